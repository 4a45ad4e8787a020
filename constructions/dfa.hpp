// SPDX-License-Identifier: GPL-3.0-or-later
// A deterministic automaton as the constructions make and take it: named
// states and, for each state and letter (a set of bytes that every state
// treats alike), at most one next state. A byte in no letter, and a missing
// entry, reject the line.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "constructions/nfa.hpp"

namespace zorvelan {

inline constexpr std::size_t kNoDfaState =
    std::numeric_limits<std::size_t>::max();

// Whether the constructions keep the sequence of their own steps, for the
// screens that animate them; none costs nothing.
enum class StepRecording : bool { kNone, kSteps };

struct Dfa {
  std::vector<NfaState> states;
  std::size_t start = 0;
  // Disjoint, in the order of their first bytes; together, the alphabet.
  std::vector<std::bitset<256>> letters;
  // State x letter count + letter: the next state, or kNoDfaState.
  std::vector<std::size_t> next;

  [[nodiscard]] std::size_t Next(std::size_t state, std::size_t letter) const {
    return next[state * letters.size() + letter];
  }
  [[nodiscard]] bool Complete() const {
    for (const std::size_t to : next) {
      if (to == kNoDfaState) {
        return false;
      }
    }
    return true;
  }

  friend bool operator==(const Dfa&, const Dfa&) = default;
};

[[nodiscard]] bool DfaAccepts(const Dfa& dfa, std::string_view line);

// The same automaton as a value the NFA's faces take.
[[nodiscard]] Nfa NfaFromDfa(const Dfa& dfa);

// A deterministic `nfa` (no λ, no two next states on one byte) as it
// stands, names kept and missing entries left missing; none for another.
[[nodiscard]] std::optional<Dfa> DfaFromNfa(const Nfa& nfa);

}  // namespace zorvelan
