// SPDX-License-Identifier: GPL-3.0-or-later
// The practice's marks: the steps asked and answered right on one line, and
// the session's total, with the words that give them. A step counts when
// its question was asked: the end of the line is one, and steps read after
// Esc are not.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zorvelan {

struct PracticeTally {
  std::uint32_t asked = 0;
  std::uint32_t right = 0;
  // The number of the step first answered wrong: the position of its
  // character in the line, the end of the line one past the last.
  std::optional<std::uint16_t> first_wrong;
  // Every step the line read, asked or not: those read after Esc are the
  // line's skipped steps, which a report must not pass off as answered.
  std::uint32_t steps = 0;

  void Mark(std::uint16_t step, bool answered_right);
  void Read() { ++steps; }
  [[nodiscard]] std::uint32_t skipped() const {
    return steps > asked ? steps - asked : 0;
  }
};

struct SessionTally {
  std::uint32_t lines = 0;
  std::uint64_t asked = 0;
  std::uint64_t right = 0;
  std::uint64_t steps = 0;
  std::uint64_t skipped = 0;

  void Add(const PracticeTally& line);
};

// "7 de 9 pasos acertados" (code page 437, as every mark text).
[[nodiscard]] std::string LineMarkText(const PracticeTally& tally);
// "Práctica: 2 líneas, 7 de 9 pasos acertados", or "Práctica: ninguna
// línea" before the first.
[[nodiscard]] std::string SessionTotalText(const SessionTally& tally);
// With a teacher's set: "Práctica: 3 de 5 ejercicios, 7 de 9 pasos
// acertados".
[[nodiscard]] std::string SessionTotalText(const SessionTally& tally,
                                           std::uint32_t exercises_done,
                                           std::uint32_t exercise_count);

}  // namespace zorvelan
