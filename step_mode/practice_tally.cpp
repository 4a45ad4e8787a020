// SPDX-License-Identifier: GPL-3.0-or-later
#include "step_mode/practice_tally.hpp"

#include "platform/cp437.hpp"

namespace zorvelan {
namespace {

// The noun follows `asked`, not `right`: 1 of 1 gives "1 de 1 paso acertado", 0 of 0 takes the
// plural.
std::string StepsText(std::uint64_t right, std::uint64_t asked) {
  return std::to_string(right) + " de " + std::to_string(asked) +
         (asked == 1 ? " paso acertado" : " pasos acertados");
}

}  // namespace

// Leaves `steps` alone: an asked step also needs Read(), or skipped() comes out too low.
void PracticeTally::Mark(std::uint16_t step, bool answered_right) {
  ++asked;
  if (answered_right) {
    ++right;
  } else if (!first_wrong) {
    // Set once: wrong answers at steps 3 and 5 leave 3.
    first_wrong = step;
  }
}

void SessionTally::Add(const PracticeTally& line) {
  ++lines;
  asked += line.asked;
  right += line.right;
  steps += line.steps;
  // Summed line by line because skipped() stops at zero: lines with 2 steps, 3 asked and 4 steps,
  // 1 asked add 0 + 3, where the totals would give 6 - 4 = 2.
  skipped += line.skipped();
}

std::string LineMarkText(const PracticeTally& tally) {
  return StepsText(tally.right, tally.asked);
}

std::string SessionTotalText(const SessionTally& tally) {
  const std::string label("Práctica: "_cp437);
  if (tally.lines == 0) {
    return label + std::string("ninguna línea"_cp437);
  }
  return label + std::to_string(tally.lines) +
         std::string(tally.lines == 1 ? " línea, "_cp437 : " líneas, "_cp437) +
         StepsText(tally.right, tally.asked);
}

// Ignores `tally.lines`, so a session without lines still prints its zeros.
std::string SessionTotalText(const SessionTally& tally,
                             std::uint32_t exercises_done,
                             std::uint32_t exercise_count) {
  return std::string("Práctica: "_cp437) + std::to_string(exercises_done) +
         " de " + std::to_string(exercise_count) +
         (exercise_count == 1 ? " ejercicio, " : " ejercicios, ") +
         StepsText(tally.right, tally.asked);
}

}  // namespace zorvelan
