// SPDX-License-Identifier: GPL-3.0-or-later
// The automaton the command line's constructions make: read from a file
// (a nondeterministic one taken) or from a regular expression, then made
// deterministic and minimal as asked, the subset construction first. A
// deterministic result is a plain definition, which every face runs as it
// runs a loaded one; a nondeterministic one stays an NFA, for the faces
// that run NFAs. What the constructions did is said in lines that the table
// form takes as comments.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "automaton/automaton_core.hpp"
#include "constructions/nfa.hpp"
#include "constructions/nfa_running.hpp"

namespace zorvelan {

struct ConstructionOptions {
  const std::string* automaton_file = nullptr;  // --automata FICHERO
  const std::string* expression = nullptr;      // --expresion EXPR
  bool determinise = false;                     // --determinista
  bool minimise = false;                        // --minimo
  // Without either: the automaton the options use otherwise.
  const AutomatonDefinition* own = nullptr;
};

struct ConstructedAutomaton {
  // The result when it is deterministic (or a loaded deterministic one
  // that nothing changed) and the definition's numbers count its states.
  std::optional<AutomatonDefinition> definition;
  // The result, always; the automaton itself when it is nondeterministic.
  Nfa nfa;
  // "# ..." lines: the states the construction made, those minimisation
  // removed and the dead state it added.
  std::string notes;
};

// The automaton, or none once the error line is written on `err`: a file
// that cannot be read or is wrong, an expression with a fault (its column
// said), the subset construction's cap passed. The integer automaton is
// taken by its moves, its sign, value and range left aside, and said so.
[[nodiscard]] std::optional<ConstructedAutomaton> Construct(
    const ConstructionOptions& options, std::ostream& err);

// The plain definition that runs an NFA line by line as fast as a
// deterministic automaton: its subset automaton without the empty set, so
// that a line is rejected at the character where the set of states becomes
// empty, in a state named by the set it stood for. None, and the error
// written, where that automaton passes the subset construction's cap or
// the definition's numbers.
[[nodiscard]] std::optional<AutomatonDefinition> DefinitionRunningNfa(
    const Nfa& nfa, std::ostream& err);

// The same automaton with the sets its states stand for, for the
// interactive program and its panels; none, and the error written, as for
// DefinitionRunningNfa.
[[nodiscard]] std::optional<NfaRunning> NfaRunningOf(Nfa nfa,
                                                     std::ostream& err);

}  // namespace zorvelan
