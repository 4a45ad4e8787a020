// SPDX-License-Identifier: GPL-3.0-or-later
// The subset construction, by a breadth-first search over the subsets.
#include "constructions/subset_construction.hpp"

#include <unordered_map>
#include <utility>

#include "constructions/nfa_machine.hpp"

namespace zorvelan {

// Builds a DFA from an NFA by numbering each distinct set of NFA states as it is first met, and
// can afterwards strip the empty set from the result. In Determinise, the local add looks a subset
// up or gives it the next number, growing the subsets, the DFA's states and its table together.
// The main loop fills one row per subset through NfaMachine. WithoutEmptySubset relies on subsets
// and DFA states sharing their numbers.
SubsetConstruction Determinise(const Nfa& nfa, StepRecording recording) {
  SubsetConstruction made;
  const NfaMachine machine(nfa);
  Dfa dfa;
  const std::size_t letters = machine.LetterCount();
  for (std::size_t l = 0; l < letters; ++l) {
    dfa.letters.push_back(machine.LetterBytes(l));
  }
  std::unordered_map<StateSet, std::size_t, StateSetHash> number;
  const auto add = [&](const StateSet& subset) -> std::optional<std::size_t> {
    const auto found = number.find(subset);
    if (found != number.end()) {
      return found->second;
    }
    // Tested before anything is stored: with 256 letters, 16,384 states fill the 4,194,304 entries
    // exactly and the next one is refused.
    if (made.subsets.size() == kMaxSubsetStates ||
        (made.subsets.size() + 1) * letters > kMaxSubsetEntries) {
      return std::nullopt;
    }
    const std::size_t state = made.subsets.size();
    number.emplace(subset, state);
    made.subsets.push_back(subset);
    dfa.states.push_back(
        {StateSetName(nfa, subset), subset.Intersects(machine.Accepting())});
    dfa.next.resize(dfa.next.size() + letters, kNoDfaState);
    return state;
  };
  dfa.start = *add(machine.Start());
  StateSet next;
  // The list of subsets is also the queue: add appends to it, so the bound is read anew each time
  // and the loop ends once no row is left to fill.
  for (std::size_t state = 0; state < made.subsets.size(); ++state) {
    for (std::size_t l = 0; l < letters; ++l) {
      machine.Step(made.subsets[state], l, next);
      const std::size_t before = made.subsets.size();
      const std::optional<std::size_t> to = add(next);
      if (!to) {
        made.subsets.clear();
        made.steps.clear();
        return made;
      }
      // Rows lie end to end: with 3 letters, state 2 on letter 1 is entry 7.
      dfa.next[state * letters + l] = *to;
      if (recording == StepRecording::kSteps) {
        made.steps.push_back({state, l, machine.Move(made.subsets[state], l),
                              *to, made.subsets.size() > before});
      }
    }
  }
  made.dfa = std::move(dfa);
  return made;
}

// Needs made.dfa to hold a value, so a construction that hit a limit must not be passed.
Dfa WithoutEmptySubset(const SubsetConstruction& made) {
  Dfa dfa = *made.dfa;
  std::size_t empty = kNoDfaState;
  for (std::size_t s = 0; s < made.subsets.size(); ++s) {
    if (made.subsets[s].Empty()) {
      empty = s;
    }
  }
  // The start's closure holds the start: never the empty set.
  if (empty == kNoDfaState) {
    return dfa;
  }
  const std::size_t letters = dfa.letters.size();
  dfa.states.erase(dfa.states.begin() + static_cast<std::ptrdiff_t>(empty));
  dfa.next.erase(
      dfa.next.begin() + static_cast<std::ptrdiff_t>(empty * letters),
      dfa.next.begin() + static_cast<std::ptrdiff_t>((empty + 1) * letters));
  // Later states move down by one: with empty at 2, an entry of 3 becomes 2 and 1 stays. Missing
  // entries keep their marker.
  for (std::size_t& to : dfa.next) {
    if (to == empty) {
      to = kNoDfaState;
    } else if (to != kNoDfaState && to > empty) {
      --to;
    }
  }
  if (dfa.start > empty) {
    --dfa.start;
  }
  return dfa;
}

}  // namespace zorvelan
