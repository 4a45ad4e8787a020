// SPDX-License-Identifier: GPL-3.0-or-later
// A deterministic automaton as the grading compares it: states of any
// number, each byte's letter, and for each state and letter at most one
// next state. It is the grading's one seam: whatever a student hands in (a
// table, a JFLAP file, and once determinised a nondeterministic automaton or
// an expression) comes here as one of these. Texts are code page 437.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "automaton/automaton_core.hpp"

namespace zorvelan {

// No next state: the line is rejected there (as a dead state would).
inline constexpr std::uint32_t kNoGradingState =
    std::numeric_limits<std::uint32_t>::max();
// A byte in no letter: rejected in every state.
inline constexpr std::uint16_t kNoLetter =
    std::numeric_limits<std::uint16_t>::max();

struct GradingDfa {
  std::vector<std::string> state_names;  // code page 437
  std::vector<bool> accepting;
  std::uint32_t start = 0;
  // The letter of every byte; byte 0, the end marker, is in none.
  std::array<std::uint16_t, 256> letter_of{};
  // A name for each letter, as a teacher's file names its class.
  std::vector<std::string> letter_names;
  // The characters the automaton names: those of its letters but the one
  // for every other character (a table's «resto», a reader's «otro»).
  // Every byte it does not name is in the same letter, or in none.
  std::bitset<256> named;
  // State x letter count + letter: the next state, or kNoGradingState.
  std::vector<std::uint32_t> next;

  [[nodiscard]] std::size_t StateCount() const { return state_names.size(); }
  [[nodiscard]] std::size_t LetterCount() const { return letter_names.size(); }
  [[nodiscard]] std::uint32_t Next(std::uint32_t state,
                                   std::uint16_t letter) const {
    return next[state * LetterCount() + letter];
  }
  [[nodiscard]] std::uint32_t& Next(std::uint32_t state, std::uint16_t letter) {
    return next[state * LetterCount() + letter];
  }

  friend bool operator==(const GradingDfa&, const GradingDfa&) = default;
};

// Whether `dfa` holds together: sizes that agree, next states and letters
// in range, the start a state, and the bytes it does not name all in one
// letter or in none.
[[nodiscard]] bool IsWellFormed(const GradingDfa& dfa);

// Whether `dfa` accepts `line` (code page 437): the run's last state is
// accepting, and no byte on the way is rejected.
[[nodiscard]] bool GradingDfaAccepts(const GradingDfa& dfa,
                                     std::string_view line);

struct GradingDfaRead {
  std::optional<GradingDfa> dfa;
  std::string reason;  // when there is none: why, in Spanish (UTF-8)
};

// A plain definition as the grading takes it: its classes but the end
// marker's are the letters, and a class the definition's rest is (the class
// of the control codes, which no file lists) names no character. The
// integer automaton, whose actions keep a value and check its range, is
// none, and so is a definition with an entry that does more than move.
[[nodiscard]] GradingDfaRead GradingDfaFromDefinition(
    const AutomatonDefinition& definition);

}  // namespace zorvelan
