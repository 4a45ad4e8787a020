// SPDX-License-Identifier: GPL-3.0-or-later
// The subset automaton of an NFA as a definition, and its steps in sets.
#include "constructions/nfa_running.hpp"

#include <utility>

#include "constructions/definition_conversion.hpp"
#include "constructions/subset_construction.hpp"

namespace zorvelan {

// Pairs an NFA with its subset automaton, so that a run of the deterministic definition can be
// told in the NFA's own states. MakeNfaRunning determinises, drops the empty subset and keeps the
// remaining sets under the definition's state numbers; NfaStepOf later uses those numbers to turn
// a step record back into sets. Either the whole result is made or a fault says which stage
// refused.
NfaRunningMade MakeNfaRunning(Nfa nfa) {
  NfaRunningMade made;
  const SubsetConstruction subsets = Determinise(nfa);
  if (!subsets.dfa) {
    made.fault = NfaRunningFault::kPastSubsetCap;
    return made;
  }
  made.subset_states = subsets.dfa->states.size();
  std::optional<AutomatonDefinition> definition =
      DefinitionFromDfa(WithoutEmptySubset(subsets));
  if (!definition) {
    made.fault = NfaRunningFault::kTooLarge;
    return made;
  }
  // WithoutEmptySubset keeps the other states in their order, and
  // DefinitionFromDfa numbers its states as the automaton does.
  std::vector<StateSet> kept;
  kept.reserve(subsets.subsets.size());
  for (const StateSet& subset : subsets.subsets) {
    // Dropping the empty set closes the gap in the numbers: {q0}, {}, {q0,q1} become states 0 and
    // 1.
    if (!subset.Empty()) {
      kept.push_back(subset);
    }
  }
  // Must be built before nfa is moved into the result below.
  NfaMachine machine(nfa);
  made.running.emplace(NfaRunning{.nfa = std::move(nfa),
                                  .machine = std::move(machine),
                                  .definition = std::move(*definition),
                                  .subsets = std::move(kept)});
  return made;
}

NfaStepSets NfaStepOf(const NfaRunning& running, const StepRecord& step) {
  NfaStepSets sets;
  sets.before = running.subsets[ToIndex(step.state_before)];
  sets.end_marker = step.char_class == running.definition.EndClass();
  if (sets.end_marker) {
    sets.moved = sets.before;
    sets.after = sets.before;
    return sets;
  }
  sets.letter = running.machine.LetterOf(step.character);
  sets.moved = sets.letter ? running.machine.Move(sets.before, *sets.letter)
                           : StateSet(running.machine.StateCount());
  // A character step that ends the run has no state to look up, since the definition lacks the
  // empty set; it is shown as empty instead.
  sets.after = step.done ? StateSet(running.machine.StateCount())
                         : running.subsets[ToIndex(step.state_after)];
  return sets;
}

}  // namespace zorvelan
