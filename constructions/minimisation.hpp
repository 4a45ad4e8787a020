// SPDX-License-Identifier: GPL-3.0-or-later
// Minimisation of a deterministic automaton: the states the start cannot
// reach removed, the automaton completed with a dead state where an entry
// is missing, then the partition of its states refined round by round
// (Moore's algorithm: the accepting and the other states first, then each
// class split by the classes its letters lead to) until no class splits.
// Each class is one state of the minimal automaton, named by the states it
// merges.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "constructions/dfa.hpp"

namespace zorvelan {

// The name of the dead state a completion adds, with "'" until it is free.
inline constexpr std::string_view kDeadStateName = "muerto";

// One round's partition: the class of each state of `Minimisation::whole`.
struct PartitionRound {
  std::vector<std::size_t> class_of;
  std::size_t classes = 0;
};

struct Minimisation {
  Dfa minimal;
  // The reachable part, completed: the automaton the rounds partition.
  Dfa whole;
  std::vector<std::string> unreachable;  // the states removed, by name
  bool completed = false;                // a dead state was added
  // The partition of each round, the first the accepting and the other
  // states, the last the one that no longer splits; with
  // StepRecording::kSteps only.
  std::vector<PartitionRound> rounds;
  // The class of each state of `whole` in `minimal`.
  std::vector<std::size_t> class_of;
};

[[nodiscard]] Minimisation Minimise(
    const Dfa& dfa, StepRecording recording = StepRecording::kNone);

}  // namespace zorvelan
