// SPDX-License-Identifier: GPL-3.0-or-later
// A nondeterministic finite automaton as a value: named states, a start
// state, accepting states, and transitions on one code page 437 byte or on
// the empty string (λ). A transition on a string of several characters, as
// a JFLAP file may hold, is made of fresh intermediate states when it is
// added, so that every transition reads at most one character.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "constructions/state_set.hpp"

namespace zorvelan {

using NfaStateId = std::size_t;

struct NfaState {
  std::string name;  // code page 437
  bool accepting = false;

  friend bool operator==(const NfaState&, const NfaState&) = default;
};

struct NfaTransition {
  NfaStateId from = 0;
  NfaStateId to = 0;
  std::optional<std::uint8_t> read;  // none: λ, the empty string

  friend bool operator==(const NfaTransition&, const NfaTransition&) = default;
};

struct Nfa {
  std::vector<NfaState> states;
  NfaStateId start = 0;
  std::vector<NfaTransition> transitions;
  // The bytes the automaton is over: those its transitions read, and any
  // its source named beside (an expression's literal inside ∅). Byte 0, the
  // end marker, is never one.
  std::bitset<256> alphabet;

  friend bool operator==(const Nfa&, const Nfa&) = default;
};

// Adds a state and gives its number.
NfaStateId AddNfaState(Nfa& nfa, std::string name, bool accepting = false);

// A transition from `from` to `to` reading `text` (code page 437): λ when
// it is empty, one transition for one byte, and for more a chain through
// fresh states named after `from` ("q0.1", "q0.2", ...; a name taken gets
// "'" until it is free). Byte 0 is no character a line holds: `text` has
// none.
void AddNfaTransition(Nfa& nfa, NfaStateId from, NfaStateId to,
                      std::string_view text);
// The same with the names of all of `nfa`'s states in `names`, which the
// new states' are added to: a reader adding thousands of strings does not
// look through every name for each new state.
void AddNfaTransition(Nfa& nfa, NfaStateId from, NfaStateId to,
                      std::string_view text,
                      std::unordered_set<std::string>& names);
void AddNfaLambda(Nfa& nfa, NfaStateId from, NfaStateId to);

// Whether some transition is λ, or two leave a state on the same byte for
// different states.
[[nodiscard]] bool IsNondeterministic(const Nfa& nfa);
[[nodiscard]] bool HasLambda(const Nfa& nfa);

// The states reachable from `states` by λ-transitions alone, `states`
// included.
[[nodiscard]] StateSet LambdaClosure(const Nfa& nfa, const StateSet& states);

// The set of states `names` lists, as "{q0,q2}" writes it: the names in
// the automaton's order, between braces, split by commas; "{}" the empty
// set.
[[nodiscard]] std::string StateSetName(const Nfa& nfa, const StateSet& states);

}  // namespace zorvelan
