// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: help, version, the interactive modes (silent, step by
// step, fast), the automaton shown as a table, a trace and a graph, and a
// teacher's automaton loaded from a file for all of them. Everything but the
// interactive program itself is done here, on the streams given.
#pragma once

#include <exception>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "app/exit_codes.hpp"
#include "app/program.hpp"
#include "automaton/automaton_core.hpp"
#include "automaton/automaton_core_definition.hpp"

namespace zorvelan {

struct CommandLineDecision {
  // Start the interactive program; `exit_code` is then meaningless.
  bool run_interactive = false;
  // With run_interactive: every sound cue off, the waits kept.
  bool silent = false;
  // Without run_interactive: end the process with this code.
  int exit_code = kExitOk;
  // With run_interactive: its step-by-step and fast modes.
  ProgramOptions program;
  // With run_interactive: the automaton of --automata FICHERO, to run in
  // place of the program's own; none without it.
  std::optional<AutomatonDefinition> automaton;
};

// Parses `argv` (argv[0] is the program's name) and answers every option
// but the interactive program: normal output goes to `out`, errors and the
// usage after them to `err`, both UTF-8. `out` is flushed at the end, and a
// write to it that failed is reported (exit code 2); an exhausted heap is
// reported too (kExitHeapExhausted). `definition` is the automaton that
// --tabla, --traza, --grafo and --lote use unless --automata loads another.
CommandLineDecision HandleCommandLine(
    int argc, const char* const* argv, std::ostream& out, std::ostream& err,
    const AutomatonDefinition& definition = BuiltInDefinition());

// The same, with `in` as the standard input that --lote reads without a
// FICHERO (the overload above reads the process's own).
CommandLineDecision HandleCommandLine(
    int argc, const char* const* argv, std::istream& in, std::ostream& out,
    std::ostream& err,
    const AutomatonDefinition& definition = BuiltInDefinition());

// One error line on `err`: the program's name, then `message`. The message
// may echo what was given, which need not be UTF-8 and may hold control
// characters: they are shown as VisibleText shows them, so that standard
// error only ever gets UTF-8 that a terminal shows and does not obey, and
// each text quoted between « and » is cut as BoundedQuotes cuts it.
void ErrorLine(std::ostream& err, std::string_view message);

// A usage error: its line, then one that says where the whole usage is,
// not the usage itself, which would push the error off a small terminal.
void UsageError(std::ostream& err, std::string_view message);

// The error line for an exhausted heap, written without taking memory.
void HeapExhaustedLine(std::ostream& err);

// For the entry point's last catch: reports what escaped the program on
// `err` and gives the exit code, kExitHeapExhausted for std::bad_alloc and
// kExitInternalError for anything else.
[[nodiscard]] int ExitForEscapedException(const std::exception_ptr& escaped,
                                          std::ostream& err);

// The usage text that -h prints, in Spanish, one line per option.
std::string UsageText();

}  // namespace zorvelan
