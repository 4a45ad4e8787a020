// SPDX-License-Identifier: GPL-3.0-or-later
// A nondeterministic automaton made ready for the faces that run a
// definition one step at a time (the run screen, the step panel, the
// practice): its subset automaton without the empty set as a plain
// definition, each state named by its set, beside the set each state
// stands for. The core's one step loop runs the definition, a line is
// rejected at the character where the set of states becomes empty, and a
// watcher of the run tells each step in the NFA's own states.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "automaton/automaton_core.hpp"
#include "constructions/nfa.hpp"
#include "constructions/nfa_machine.hpp"
#include "constructions/state_set.hpp"

namespace zorvelan {

struct NfaRunning {
  Nfa nfa;
  NfaMachine machine;
  // States named "{q0,q2}", the start's λ-closure its start state.
  AutomatonDefinition definition;
  // The λ-closed set of the NFA's states each of the definition's states
  // stands for, by the definition's state number; never empty.
  std::vector<StateSet> subsets;
};

// Why an NFA has no NfaRunning: its subset construction passes
// kMaxSubsetStates or kMaxSubsetEntries, or its states are more than a
// definition numbers.
enum class NfaRunningFault : std::uint8_t { kNone, kPastSubsetCap, kTooLarge };

struct NfaRunningMade {
  std::optional<NfaRunning> running;
  NfaRunningFault fault = NfaRunningFault::kNone;
  // The subset automaton's states, the empty set included where it has
  // one; 0 past the cap.
  std::size_t subset_states = 0;
};

[[nodiscard]] NfaRunningMade MakeNfaRunning(Nfa nfa);

// One step of a run of `running.definition`, in the NFA's sets.
struct NfaStepSets {
  StateSet before;  // λ-closed: where the step was taken
  // The NFA's letter of the character read (NfaMachine's); none for the
  // end marker and for a byte outside the alphabet.
  std::optional<std::size_t> letter;
  bool end_marker = false;
  StateSet moved;  // where the character leads, before λ-closure
  // moved with its λ-closure: empty where the line was rejected on a
  // character; `before` for the end marker, which moves nothing.
  StateSet after;
};

[[nodiscard]] NfaStepSets NfaStepOf(const NfaRunning& running,
                                    const StepRecord& step);

// The states λ-closure adds to `moved` to make `after` (empty when it
// adds none).
[[nodiscard]] inline StateSet ClosureAdds(const NfaStepSets& step) {
  return step.after.Minus(step.moved);
}

}  // namespace zorvelan
