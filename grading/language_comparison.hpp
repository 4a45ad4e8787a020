// SPDX-License-Identifier: GPL-3.0-or-later
// Whether two deterministic automata accept the same language over every
// character, and if not, the shortest string each accepts and the other
// does not: shortest first, then first in code page 437 order, so that the
// answer is the same on every run. A character an automaton has no letter
// or next state for rejects the line there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "grading/grading_dfa.hpp"

namespace zorvelan {

enum class ComparisonStatus : std::uint8_t {
  kEquivalent,
  kDifferent,
  // Not settled: the walk of their product passed kMaxProductPairs
  // before it found a counterexample.
  kTooLarge,
};

struct LanguageComparison {
  ComparisonStatus status = ComparisonStatus::kEquivalent;
  // Code page 437; the empty string is λ. None where there is none, or
  // none was found before the walk stopped.
  std::optional<std::string> first_only;   // the first accepts it
  std::optional<std::string> second_only;  // the second accepts it
  // False when the walk stopped at kMaxProductPairs: a way with no
  // counterexample may yet have one.
  bool settled = true;
};

[[nodiscard]] LanguageComparison CompareLanguages(const GradingDfa& first,
                                                  const GradingDfa& second);

// The first of the counterexamples in their own order, shortest and then
// by bytes, whichever way it goes: the line a run shows them part on.
// None when there is none.
[[nodiscard]] std::optional<std::string> FirstCounterexample(
    const LanguageComparison& comparison);

}  // namespace zorvelan
