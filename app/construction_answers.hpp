// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's answers when one of the constructions' options is
// given (--afn, --expresion, --determinista, --minimo, --a-expresion,
// --jff): they go with each other, with --tabla, --traza, --lote and
// --grafo, which then use their result, and --determinista and --minimo
// with --pasos, which animates them.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/command_line_parser.hpp"
#include "app/option_table.hpp"
#include "app/printing/field_line.hpp"
#include "automaton/automaton_core.hpp"
#include "constructions/nfa_running.hpp"

namespace zorvelan {

// What the command line says of a LÍNEA the automaton cannot take.
using LineMessage = std::function<std::string(const FieldLine&, OptionId)>;

// None without a construction's option (or with --afn alone, which
// changes nothing without --automata); otherwise the decision, or none
// with `loaded` set to the deterministic automaton that the command
// line's other answers then run; for the interactive program with a
// nondeterministic automaton, `nondeterministic` is set too, and `loaded`
// is its subset automaton. `own` is the automaton used without
// --automata or --expresion; `given` are the options given that are not
// the automaton's, `answers` those of them that are no interactive mode.
[[nodiscard]] std::optional<CommandLineDecision> AnswerConstructions(
    ParsedArguments& parsed, const std::vector<OptionId>& given,
    const std::vector<OptionId>& answers, std::ostream& out, std::ostream& err,
    const AutomatonDefinition& own, const LineMessage& line_message,
    std::optional<AutomatonDefinition>& loaded,
    std::optional<NfaRunning>& nondeterministic);

}  // namespace zorvelan
