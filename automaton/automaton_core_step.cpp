// SPDX-License-Identifier: GPL-3.0-or-later
// A step described from what the run recorded of it.
#include "automaton/automaton_core_step.hpp"

#include "automaton/automaton_core_rejection.hpp"

namespace zorvelan {

StepDescription DescribeStep(const AutomatonDefinition& definition,
                             const StepRecord& step) {
  StepDescription described;
  described.index = step.index;
  described.character = step.character;
  described.char_class = static_cast<std::size_t>(step.char_class);
  // By the class rather than the byte: the end marker's class is its own.
  described.end_marker = described.char_class == ToIndex(definition.EndClass());
  described.from = static_cast<std::size_t>(step.state_before);
  described.to = static_cast<std::size_t>(step.state_after);
  if (definition.kind != AutomatonKind::kPlain) {
    described.action = step.action;
    described.value = StepDescription::IntegerValue{
        .accumulated = step.accumulated, .after = step.accumulator_after};
  }
  if (step.internal_error) {
    described.verdict = StepVerdict::kInternalError;
    described.to = described.from;
  } else if (step.done) {
    described.to = described.from;
    if (step.error_code == 0) {
      described.verdict = StepVerdict::kAccepted;
    } else {
      described.verdict = StepVerdict::kRejected;
      if (definition.kind == AutomatonKind::kPlain) {
        described.reason = PlainRejectionReason(definition, step);
      } else {
        described.error_code = step.error_code;
      }
    }
  }
  return described;
}

std::vector<StepDescription> DescribeRun(const AutomatonDefinition& definition,
                                         std::string_view line) {
  std::vector<StepDescription> steps;
  AutomatonRun run = StartRun(line, definition);
  BlankCounters counters;
  RunSteps(run, counters, definition,
           [&](const StepRecord& step, const AutomatonRun&) {
             steps.push_back(DescribeStep(definition, step));
           });
  return steps;
}

}  // namespace zorvelan
