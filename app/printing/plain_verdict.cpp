// SPDX-License-Identifier: GPL-3.0-or-later
// A plain automaton's rejection: where, and why in words.
#include "app/printing/plain_verdict.hpp"

#include <algorithm>

#include "automaton/automaton_core_rejection.hpp"
#include "platform/cp437.hpp"

namespace zorvelan {

PlainRejection PlainRejectionOf(std::string_view line,
                                std::uint16_t error_index, StateId state) {
  PlainRejection rejection;
  rejection.state = state;
  const std::size_t before =
      std::min<std::size_t>(error_index > 0 ? error_index - 1 : 0, line.size());
  rejection.at_end = before == line.size();
  // A plain automaton may stop on a blank, which the integer one never
  // does: only the blanks before it are left out of the count.
  const auto blanks = std::count(line.begin(), line.begin() + before, ' ');
  rejection.position = static_cast<std::uint16_t>(error_index - blanks);
  return rejection;
}

std::string RejectionReasonText(const AutomatonDefinition& definition,
                                const PlainRejection& rejection) {
  // The words are the core's, for every face alike: it tells the end of
  // the line by the class of the character the run stopped on, and byte 1,
  // a control code, is never in the end marker's class.
  StepRecord step;
  step.state_before = rejection.state;
  step.char_class =
      rejection.at_end ? definition.EndClass() : definition.class_of[1];
  return Utf8FromCp437(PlainRejectionReason(definition, step));
}

}  // namespace zorvelan
