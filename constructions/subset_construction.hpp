// SPDX-License-Identifier: GPL-3.0-or-later
// The subset construction: the deterministic automaton of a
// nondeterministic one, whose states are the λ-closed sets of states the
// NFA can be in. Only the subsets reachable from the start's closure are
// made, in the order a breadth-first search meets them, and the empty set
// is a state only where some transition leads to it.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "constructions/dfa.hpp"
#include "constructions/nfa.hpp"
#include "constructions/state_set.hpp"

namespace zorvelan {

// The most states the construction makes: n NFA states can give 2^n
// subsets, and a teacher's file must not exhaust the memory. 65,536
// subsets of an NFA of a few hundred states take a few megabytes.
inline constexpr std::size_t kMaxSubsetStates = 65536;
// And the most entries its table holds, states times letters (32 MiB):
// 65,536 states of a few letters, fewer of many.
inline constexpr std::size_t kMaxSubsetEntries = std::size_t{1} << 22;

// One entry of the new table filled: from a subset, on a letter, the move
// and its closure.
struct SubsetStep {
  std::size_t from = 0;    // the new automaton's state whose row is filled
  std::size_t letter = 0;  // the letter of the column
  StateSet moved;          // the NFA's states the letter leads to
  std::size_t to = 0;      // the state of moved's λ-closure
  bool made = false;       // that subset is new: a row to fill later
};

struct SubsetConstruction {
  // None when it would pass kMaxSubsetStates states or kMaxSubsetEntries
  // entries.
  std::optional<Dfa> dfa;
  // The subset each state stands for; states named "{q0,q2}" by them.
  std::vector<StateSet> subsets;
  // Every entry in the order filled, with StepRecording::kSteps.
  std::vector<SubsetStep> steps;
};

[[nodiscard]] SubsetConstruction Determinise(
    const Nfa& nfa, StepRecording recording = StepRecording::kNone);

// The deterministic automaton without its empty set, where it has one:
// every entry that led there missing instead, so that a run stops at the
// character where the NFA's set of states becomes empty.
[[nodiscard]] Dfa WithoutEmptySubset(const SubsetConstruction& made);

}  // namespace zorvelan
