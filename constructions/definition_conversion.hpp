// SPDX-License-Identifier: GPL-3.0-or-later
// Between the core's definitions and the constructions' automata: a plain
// definition read as a nondeterministic automaton (one transition per
// character of each class), and a deterministic automaton made a plain
// definition, so that every face that runs a loaded automaton runs the
// result of a construction. Written on the definition's own fields and
// types, whatever width its state and class numbers have.
#pragma once

#include <bitset>
#include <optional>
#include <string>

#include "automaton/automaton_core.hpp"
#include "constructions/dfa.hpp"
#include "constructions/nfa.hpp"

namespace zorvelan {

// The name of a class of bytes as a JFLAP file's classes are named: its
// characters, runs of three or more as "a-z", split by commas, with words
// for those a name cannot hold ("espacio", "igual"); never "fin" or "otro".
[[nodiscard]] std::string CharacterClassName(const std::bitset<256>& bytes);

// The integer automaton's actions are left aside: its entries are taken
// as moves, and its language is its table's, without the range.
[[nodiscard]] Nfa NfaFromDefinition(const AutomatonDefinition& definition);

// The letters with the same next state in every state make one class,
// named by its characters as a JFLAP file's are ("0-9", "a,b"); the bytes
// of no letter make "otro", which rejects; the end marker's "fin" accepts
// in the accepting states. None where the definition's numbers cannot
// count the states or the classes.
[[nodiscard]] std::optional<AutomatonDefinition> DefinitionFromDfa(
    const Dfa& dfa);

}  // namespace zorvelan
