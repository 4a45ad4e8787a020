// SPDX-License-Identifier: GPL-3.0-or-later
// A nondeterministic automaton made ready to run on sets of states: its
// bytes grouped into letters (the bytes that every state treats alike), and
// for each state and letter the λ-closed set of states it leads to, so that
// a character costs one union of bit sets per current state. The run of a
// line records each step once, for the trace and whoever else shows it.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "constructions/nfa.hpp"
#include "constructions/state_set.hpp"

namespace zorvelan {

class NfaMachine {
 public:
  explicit NfaMachine(const Nfa& nfa);

  [[nodiscard]] std::size_t StateCount() const { return state_count_; }
  [[nodiscard]] std::size_t LetterCount() const { return letters_.size(); }
  // The letter of `byte`; none for a byte outside the alphabet.
  [[nodiscard]] std::optional<std::size_t> LetterOf(std::uint8_t byte) const {
    const std::uint16_t letter = letter_of_[byte];
    return letter == kNoLetter ? std::nullopt
                               : std::optional<std::size_t>(letter);
  }
  [[nodiscard]] const std::bitset<256>& LetterBytes(std::size_t letter) const {
    return letters_[letter];
  }
  // The start state and its λ-closure.
  [[nodiscard]] const StateSet& Start() const { return start_; }
  [[nodiscard]] const StateSet& Accepting() const { return accepting_; }
  // The states a transition on `letter` leads to from `state`.
  [[nodiscard]] std::span<const NfaStateId> Targets(std::size_t state,
                                                    std::size_t letter) const;
  // The states one `letter` leads to from `states`, before λ-closure.
  [[nodiscard]] StateSet Move(const StateSet& states, std::size_t letter) const;
  [[nodiscard]] StateSet Close(const StateSet& states) const;
  // Move and close, into `next` (made empty first).
  void Step(const StateSet& states, std::size_t letter, StateSet& next) const;
  [[nodiscard]] bool Accepts(std::string_view line) const;

 private:
  static constexpr std::uint16_t kNoLetter = 0xFFFF;
  [[nodiscard]] std::size_t Cell(std::size_t state, std::size_t letter) const {
    return state * letters_.size() + letter;
  }

  std::size_t state_count_ = 0;
  std::vector<std::bitset<256>> letters_;
  std::array<std::uint16_t, 256> letter_of_{};
  StateSet start_;
  StateSet accepting_;
  // The states transitions reach, state by state and within a state letter
  // by letter: a state's run of `targets_` starts at `first_target_` of
  // (state, letter) and ends at the next (state, letter)'s. Only the
  // transitions take room, not every state and letter.
  std::vector<NfaStateId> targets_;
  std::vector<std::size_t> first_target_;  // state x letter count + letter
  // Each state's λ-closure, as a list: a bit set each would take n^2 bits,
  // half a gigabyte for the 65,536 states of a subset construction.
  std::vector<std::vector<NfaStateId>> closures_;
  // The closed targets, State x letter count + letter; empty where the
  // table would pass kMaxClosedTableWords, and then made at each step.
  std::vector<StateSet> closed_;
};

// The largest table of closed targets kept, in 64-bit words (64 MiB):
// beyond it a step unites the targets' closures instead.
inline constexpr std::size_t kMaxClosedTableWords = std::size_t{1} << 23;

struct NfaStep {
  std::size_t index = 0;  // 1-based position of the character read
  std::uint8_t character = 0;
  StateSet before;  // the configuration: λ-closed
  StateSet moved;   // where the character leads, before λ-closure
  StateSet after;   // moved with its λ-closure
};

struct NfaRun {
  StateSet start;  // the start state and its λ-closure
  // One per character read; the last is the one that emptied the set, when
  // one did.
  std::vector<NfaStep> steps;
  bool accepted = false;
  // Where the set became empty, 1-based; none when the line was read to its
  // end (accepted, or ended without a final state).
  std::optional<std::size_t> emptied_at;
};

[[nodiscard]] NfaRun RunNfa(const NfaMachine& machine, std::string_view line);

}  // namespace zorvelan
