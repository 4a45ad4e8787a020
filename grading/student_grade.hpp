// SPDX-License-Identifier: GPL-3.0-or-later
// A student's automaton graded against the teacher's reference: whether it
// is right, the shortest string it accepts and should not, the shortest it
// rejects and should not, its mark and the one change that would mend it,
// with a short reason in Spanish.
#pragma once

#include <optional>
#include <string>

#include "grading/grading_dfa.hpp"
#include "grading/one_change.hpp"

namespace zorvelan {

struct StudentGrade {
  bool right = false;
  // Code page 437; none where there is none.
  std::optional<std::string> accepts_too_much;  // the reference rejects it
  std::optional<std::string> rejects_too_much;  // the reference accepts it
  // 0 to 100 (see mark.hpp); none when the automata were too large to walk.
  std::optional<int> mark_tenths;
  std::optional<OneChange> change;
  std::string reason;  // UTF-8
};

[[nodiscard]] StudentGrade GradeStudent(const GradingDfa& reference,
                                        const GradingDfa& student);

}  // namespace zorvelan
