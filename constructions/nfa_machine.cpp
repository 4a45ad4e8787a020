// SPDX-License-Identifier: GPL-3.0-or-later
// The letters and the closed targets, made once per automaton.
#include "constructions/nfa_machine.hpp"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace zorvelan {

// Builds the tables that let a nondeterministic automaton run on sets of states, then runs lines
// over them. The constructor groups bytes into letters, lays the transitions out by (state,
// letter), finds the λ-closures and, where it stays small enough, fills a table of closed targets,
// which needs all the others. Afterwards the methods only read. Accepts uses Step for the verdict
// alone; RunNfa uses Move and then Close, because it also keeps the set before closure.
NfaMachine::NfaMachine(const Nfa& nfa)
    : state_count_(nfa.states.size()),
      start_(nfa.states.size()),
      accepting_(nfa.states.size()) {
  // The array starts zeroed and 0 is a real letter, so bytes left out below must be marked here.
  // Byte 0, which the loop skips, never gets a letter.
  letter_of_.fill(kNoLetter);
  // A byte's signature: every transition that reads it.
  std::array<std::vector<std::pair<NfaStateId, NfaStateId>>, 256> reads;
  std::vector<std::vector<NfaStateId>> lambdas(state_count_);
  for (const NfaTransition& transition : nfa.transitions) {
    if (transition.read) {
      reads[*transition.read].emplace_back(transition.from, transition.to);
    } else {
      lambdas[transition.from].push_back(transition.to);
    }
  }
  std::map<std::vector<std::pair<NfaStateId, NfaStateId>>, std::uint16_t>
      by_signature;
  for (std::size_t byte = 1; byte < 256; ++byte) {
    if (!nfa.alphabet[byte] && reads[byte].empty()) {
      continue;
    }
    auto& signature = reads[byte];
    // Bytes share a letter when their signatures are equal as vectors, so order and repeats must
    // go: (1,2), (0,1) and (0,1), (1,2), (0,1) both become (0,1), (1,2). Alphabet bytes that no
    // transition reads share the empty signature.
    std::sort(signature.begin(), signature.end());
    signature.erase(std::unique(signature.begin(), signature.end()),
                    signature.end());
    const auto [at, made] = by_signature.try_emplace(
        signature, static_cast<std::uint16_t>(letters_.size()));
    if (made) {
      letters_.emplace_back();
    }
    letters_[at->second][byte] = true;
    letter_of_[byte] = at->second;
  }
  // Counted, then placed: (state, letter) cells in order, each its run.
  std::vector<std::tuple<std::size_t, NfaStateId>> placed;
  for (const auto& [signature, letter] : by_signature) {
    for (const auto& [from, to] : signature) {
      placed.emplace_back(Cell(from, letter), to);
    }
  }
  // The map runs in signature order, not letter order, so the cells arrive mixed; sorting brings
  // each cell's targets together.
  std::sort(placed.begin(), placed.end());
  first_target_.assign(state_count_ * letters_.size() + 1, 0);
  for (const auto& [cell, to] : placed) {
    // Counted one place late so that the running sum gives starts: cells with 2, 0 and 1 targets
    // make 0, 2, 0, 1 and then 0, 2, 2, 3, the middle cell being the empty run from 2 to 2.
    ++first_target_[cell + 1];
  }
  for (std::size_t cell = 1; cell < first_target_.size(); ++cell) {
    first_target_[cell] += first_target_[cell - 1];
  }
  targets_.reserve(placed.size());
  for (const auto& [cell, to] : placed) {
    targets_.push_back(to);
  }
  // Closures by a search from each state; a state without λ-transitions
  // is its own.
  closures_.resize(state_count_);
  std::vector<NfaStateId> pending;
  // Holds the state whose search last reached each one, so nothing is cleared between searches;
  // state_count_ is no state's number.
  std::vector<std::size_t> seen_in(state_count_, state_count_);
  for (std::size_t s = 0; s < state_count_; ++s) {
    std::vector<NfaStateId>& closure = closures_[s];
    closure.push_back(s);
    seen_in[s] = s;
    pending.assign(1, s);
    while (!pending.empty()) {
      const NfaStateId at = pending.back();
      pending.pop_back();
      for (const NfaStateId next : lambdas[at]) {
        if (seen_in[next] != s) {
          seen_in[next] = s;
          closure.push_back(next);
          pending.push_back(next);
        }
      }
    }
    // Testing s alone is enough: the sets checked against accepting_ are λ-closed, so an accepting
    // state reached by λ is already in them.
    if (nfa.states[s].accepting) {
      accepting_.Insert(s);
    }
  }
  if (state_count_ > 0) {
    for (const NfaStateId state : closures_[nfa.start]) {
      start_.Insert(state);
    }
  }
  const std::size_t words = (state_count_ + 63) / 64;
  // The table grows with the square of the states: 65,536 states take 1,024 words a set, so even
  // one letter needs 2^26 words, past the cap of 2^23. closed_ then stays empty, which is what
  // Step tests.
  if (state_count_ * letters_.size() * words <= kMaxClosedTableWords) {
    closed_.assign(state_count_ * letters_.size(), StateSet(state_count_));
    for (std::size_t cell = 0; cell < closed_.size(); ++cell) {
      for (const NfaStateId to :
           Targets(cell / letters_.size(), cell % letters_.size())) {
        for (const NfaStateId state : closures_[to]) {
          closed_[cell].Insert(state);
        }
      }
    }
  }
}

std::span<const NfaStateId> NfaMachine::Targets(std::size_t state,
                                                std::size_t letter) const {
  const std::size_t cell = Cell(state, letter);
  return std::span<const NfaStateId>(targets_).subspan(
      first_target_[cell], first_target_[cell + 1] - first_target_[cell]);
}

StateSet NfaMachine::Move(const StateSet& states, std::size_t letter) const {
  StateSet moved(state_count_);
  states.ForEach([&](std::size_t state) {
    for (const NfaStateId to : Targets(state, letter)) {
      moved.Insert(to);
    }
  });
  return moved;
}

StateSet NfaMachine::Close(const StateSet& states) const {
  StateSet closed(state_count_);
  states.ForEach([&](std::size_t state) {
    for (const NfaStateId reached : closures_[state]) {
      closed.Insert(reached);
    }
  });
  return closed;
}

void NfaMachine::Step(const StateSet& states, std::size_t letter,
                      StateSet& next) const {
  // Emptied before `states` is read, so the two must be different objects; Accepts keeps two sets
  // and swaps them.
  next = StateSet(state_count_);
  if (!closed_.empty()) {
    states.ForEach(
        [&](std::size_t state) { next |= closed_[Cell(state, letter)]; });
    return;
  }
  states.ForEach([&](std::size_t state) {
    for (const NfaStateId to : Targets(state, letter)) {
      for (const NfaStateId reached : closures_[to]) {
        next.Insert(reached);
      }
    }
  });
}

bool NfaMachine::Accepts(std::string_view line) const {
  StateSet current = start_;
  StateSet next;
  for (const char c : line) {
    const std::optional<std::size_t> letter =
        LetterOf(static_cast<std::uint8_t>(c));
    if (!letter) {
      return false;
    }
    Step(current, *letter, next);
    if (next.Empty()) {
      return false;
    }
    std::swap(current, next);
  }
  return current.Intersects(accepting_);
}

NfaRun RunNfa(const NfaMachine& machine, std::string_view line) {
  NfaRun run;
  run.start = machine.Start();
  StateSet current = run.start;
  for (std::size_t i = 0; i < line.size(); ++i) {
    NfaStep step;
    step.index = i + 1;
    step.character = static_cast<std::uint8_t>(line[i]);
    step.before = current;
    const std::optional<std::size_t> letter = machine.LetterOf(step.character);
    // A byte without a letter moves to the empty set, so its step is still recorded and the run
    // ends there: if the second byte has none, there are two steps and emptied_at is 2.
    step.moved = letter ? machine.Move(current, *letter)
                        : StateSet(machine.StateCount());
    step.after = machine.Close(step.moved);
    current = step.after;
    run.steps.push_back(std::move(step));
    if (current.Empty()) {
      run.emptied_at = i + 1;
      return run;
    }
  }
  run.accepted = current.Intersects(machine.Accepting());
  return run;
}

}  // namespace zorvelan
