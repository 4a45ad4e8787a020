// SPDX-License-Identifier: GPL-3.0-or-later
// A traced run of an NFA: the run's steps, each described once by the
// constructions, printed one per row.
#include "app/printing/nfa_trace.hpp"

#include <string>
#include <vector>

#include "app/printing/plain_verdict.hpp"
#include "app/printing/text_columns.hpp"
#include "constructions/nfa_machine.hpp"
#include "platform/cp437.hpp"

namespace zorvelan {
namespace {

// Prints a run of an NFA as a table and a verdict. The introduction goes out first, RunNfa then
// does the whole run, and its steps become rows that are gathered before FormatColumns lines them
// up together. The run's result decides the closing lines and the value returned to the caller.
constexpr std::size_t kGap = 2;

std::string NfaTraceCharacter(std::uint8_t character) {
  // Characters hard to make out in a cell get words: byte 32 is "blanco", byte 9 "código 9" and
  // byte 127 "código 127". The rest, from 128 up too, show their glyph.
  if (character == ' ') {
    return "blanco";
  }
  if (character < 0x20 || character == 0x7F) {
    return "código " + std::to_string(character);
  }
  const char byte = static_cast<char>(character);
  return Utf8FromCp437(std::string_view(&byte, 1));
}

// The final states of `set`, by name, split by commas.
std::string FinalNames(const Nfa& nfa, const StateSet& set) {
  std::string names;
  set.ForEach([&](std::size_t state) {
    if (nfa.states[state].accepting) {
      names +=
          (names.empty() ? "" : ", ") + Utf8FromCp437(nfa.states[state].name);
    }
  });
  return names;
}

}  // namespace

TraceOutcome TraceNfaLine(std::string_view line, std::ostream& out,
                          const Nfa& nfa) {
  const auto set_name = [&](const StateSet& set) {
    return Utf8FromCp437(StateSetName(nfa, set));
  };
  out << "Traza del autómata no determinista sobre \"" << Utf8FromCp437(line)
      << "\" (" << line.size()
      << (line.size() == 1 ? " carácter" : " caracteres") << ").\n"
      << "Cada fila da los estados en que puede estar antes del carácter y\n"
      << "a los que lleva; «cierre λ», los que se añaden sin leer nada.\n\n";
  const NfaMachine machine(nfa);
  const NfaRun run = RunNfa(machine, line);
  std::vector<std::vector<std::string>> rows = {
      {"pos", "carácter", "estados antes", "estados después"}};
  // run.start is already closed, so the bare start state is built again here to let its closure
  // show in a row of its own.
  StateSet start(nfa.states.size());
  start.Insert(nfa.start);
  rows.push_back({"", "inicio", "", set_name(start)});
  const auto closure_row = [&](const StateSet& moved, const StateSet& closed) {
    // A closure that adds nothing gets no row. If a character led to state 1 and the closure
    // brought in 2, the row names 2 after "+" and both after "=".
    if (closed != moved) {
      rows.push_back(
          {"", "cierre λ", "",
           "+ " + set_name(closed.Minus(moved)) + " = " + set_name(closed)});
    }
  };
  closure_row(start, run.start);
  for (const NfaStep& step : run.steps) {
    rows.push_back({std::to_string(step.index),
                    NfaTraceCharacter(step.character), set_name(step.before),
                    set_name(step.moved)});
    closure_row(step.moved, step.after);
  }
  out << FormatColumns(rows, {Align::kRight}, kGap) << "\n";
  const StateSet& last = run.steps.empty() ? run.start : run.steps.back().after;
  if (run.accepted) {
    out << kPlainAccepted << ": la línea termina en " << set_name(last)
        << ", con el estado final " << FinalNames(nfa, last) << "\n";
    return TraceOutcome::kAccepted;
  }
  // The position as every face counts a plain automaton's: the blanks read
  // before the character are left out.
  const std::size_t index = run.emptied_at ? *run.emptied_at : line.size() + 1;
  // PlainRejectionOf gives the index back as the position, blanks counted: on "a b", a set emptied
  // by the b gives 3.
  const PlainRejection rejection =
      PlainRejectionOf(line, static_cast<std::uint16_t>(index), StateId{});
  if (run.emptied_at) {
    // This counts on the run's last step being the one that emptied the set: its `before` holds
    // the states that could not read the character.
    const NfaStep& step = run.steps.back();
    out << kPlainRejected << ": ningún estado de " << set_name(step.before)
        << " lee «" << NfaTraceCharacter(step.character)
        << "»: el conjunto de estados queda vacío\n";
  } else {
    out << kPlainRejected << ": la línea termina en " << set_name(last)
        << ", sin ningún estado final\n";
  }
  out << "posición: " << rejection.position << " -> " << Utf8FromCp437(line)
      << "\n";
  return TraceOutcome::kRejected;
}

}  // namespace zorvelan
