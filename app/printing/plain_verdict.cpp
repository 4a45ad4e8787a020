// SPDX-License-Identifier: GPL-3.0-or-later
// A plain automaton's rejection: where, and why in words.
#include "app/printing/plain_verdict.hpp"

#include <algorithm>

#include "automaton/automaton_core_step.hpp"
#include "platform/cp437.hpp"

namespace zorvelan {

PlainRejection PlainRejectionOf(std::string_view line,
                                std::uint16_t error_index, StateId state) {
  PlainRejection rejection;
  rejection.state = state;
  const std::size_t before =
      std::min<std::size_t>(error_index > 0 ? error_index - 1 : 0, line.size());
  rejection.at_end = before == line.size();
  // A loaded automaton reads a blank as a character like any other, so
  // every character counts: leaving out the blanks before the one it
  // stopped on is the integer automaton's own rule.
  rejection.position = error_index;
  return rejection;
}

std::string RejectionReasonText(const AutomatonDefinition& definition,
                                const PlainRejection& rejection) {
  // The words are the step description's, for every face alike.
  StepDescription step;
  step.verdict = StepVerdict::kRejected;
  step.from = ToIndex(rejection.state);
  step.end_marker = rejection.at_end;
  return Utf8FromCp437(StepReason(definition, step));
}

}  // namespace zorvelan
