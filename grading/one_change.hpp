// SPDX-License-Identifier: GPL-3.0-or-later
// The one small change that would make a student's automaton accept the
// reference's language, where there is one: a state made final or not
// final, or one entry of its table (a state and a letter) sent to another
// state, given where it had none, or taken away. Each candidate is checked
// by comparing the changed automaton with the reference, so that what is
// suggested is right.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "grading/grading_dfa.hpp"
#include "grading/language_product.hpp"

namespace zorvelan {

// Past this many states in either automaton no change is looked for: the
// candidates grow with the square of the states.
inline constexpr std::size_t kMaxOneChangeStates = 64;

enum class OneChangeKind : std::uint8_t {
  kMakeFinal,
  kMakeNotFinal,
  kRedirect,  // the entry to `target`, whether it had one or not
  kRemove,    // the entry taken away: the line is rejected there
};

struct OneChange {
  OneChangeKind kind = OneChangeKind::kMakeFinal;
  std::uint32_t state = 0;
  std::uint16_t letter = 0;  // kRedirect and kRemove
  std::uint32_t target = 0;  // kRedirect

  friend bool operator==(const OneChange&, const OneChange&) = default;
};

// The first change that makes `student` accept the language of `reference`:
// a state's finality first (there is at most one that does), then the
// entries the student's automaton reads on its shortest counterexamples,
// state by state and letter by letter, each sent to the states in order and
// then taken away. `product` is the reference's (first) with the student's
// (second), walked whole; none when they are equivalent already, or no one
// change does it.
[[nodiscard]] std::optional<OneChange> FindOneChange(
    const GradingDfa& reference, const GradingDfa& student,
    const LanguageProduct& product);

// `student` with `change` made.
[[nodiscard]] GradingDfa WithChange(GradingDfa student,
                                    const OneChange& change);

// The change in Spanish (UTF-8), as a row's reason gives it: «con el estado
// q2 final sería correcta».
[[nodiscard]] std::string DescribeOneChange(const GradingDfa& student,
                                            const OneChange& change);

}  // namespace zorvelan
