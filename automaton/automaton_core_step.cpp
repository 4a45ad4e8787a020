// SPDX-License-Identifier: GPL-3.0-or-later
// A step described from what the run recorded of it.
#include "automaton/automaton_core_step.hpp"

#include "automaton/automaton_core_rejection.hpp"

namespace zorvelan {

// Turns the raw record of a step into the description that is shown, for steps already taken and
// for one only looked ahead to. DescribeRun and DescribeNextStep both hand RunSteps a callback
// that calls DescribeStep, the first on a run of its own, the second on a copy. A plain
// automaton's rejection goes on through StepReason to PlainRejectionReason, while an integer
// automaton's keeps its number.
StepDescription DescribeStep(const AutomatonDefinition& definition,
                             const StepRecord& step,
                             std::uint16_t blank_count) {
  StepDescription described;
  described.index = step.index;
  described.character = step.character;
  described.char_class = static_cast<std::size_t>(step.char_class);
  // By the class rather than the byte: the end marker's class is its own.
  described.end_marker = described.char_class == ToIndex(definition.EndClass());
  described.from = static_cast<std::size_t>(step.state_before);
  described.to = static_cast<std::size_t>(step.state_after);
  described.shown_position = described.index;
  if (HasIntegerLayer(definition)) {
    described.shown_position =
        ShownPosition(static_cast<std::uint16_t>(described.index), blank_count);
    described.action = step.action;
    described.value = StepDescription::IntegerValue{
        .accumulated = step.accumulated, .after = step.accumulator_after};
  }
  // Tested before done, because a run stopped on a bad code is not marked done and would otherwise
  // be told as going on.
  if (step.internal_error) {
    described.verdict = StepVerdict::kInternalError;
    described.to = described.from;
  } else if (step.done) {
    described.to = described.from;
    if (step.error_code == 0) {
      described.verdict = StepVerdict::kAccepted;
    } else {
      described.verdict = StepVerdict::kRejected;
      if (HasIntegerLayer(definition)) {
        described.error_code = step.error_code;
      } else {
        // Called last, as StepReason reads the verdict, from and end_marker set above. It also
        // needs error_code still at 0, which is why the record's code is not copied for a plain
        // automaton.
        described.reason = StepReason(definition, described);
      }
    }
  }
  return described;
}

StepDescription DescribeStep(const AutomatonDefinition& definition,
                             const StepRecord& step) {
  // No blank left out: every character counts.
  return DescribeStep(definition, step, 0);
}

StepDescription DescribeNextStep(const AutomatonDefinition& definition,
                                 const AutomatonRun& run,
                                 const BlankCounters& blanks) {
  AutomatonRun ahead = run;
  BlankCounters counters = blanks;
  StepDescription next;
  RunSteps(ahead, counters, definition,
           [&](const StepRecord& step, const AutomatonRun&) {
             // The count comes from the copied counters, which the run advances, and not from
             // blanks, which would miss this step's own character.
             next = DescribeStep(definition, step, counters.blank_count);
             // One step is all that is asked: the copy stops here.
             ahead.done = true;
           });
  return next;
}

std::string StepReason(const AutomatonDefinition& definition,
                       const StepDescription& step) {
  // A rejection with 106 or 201 is worded by its number, so it gets an empty string just as an
  // accepted step does.
  if (step.verdict != StepVerdict::kRejected || step.error_code != 0) {
    return "";
  }
  StepRecord record;
  record.state_before = StateAt(step.from);
  // PlainRejectionReason only asks whether the class is the end marker's, so any other class will
  // do here. Byte 1 always has one in a well-formed definition, and a description from
  // DescribeEnd, which leaves char_class unset, can be worded too.
  record.char_class =
      step.end_marker ? definition.EndClass() : definition.class_of[1];
  return PlainRejectionReason(definition, record);
}

std::vector<StepDescription> DescribeRun(const AutomatonDefinition& definition,
                                         std::string_view line) {
  std::vector<StepDescription> steps;
  AutomatonRun run = StartRun(line, definition);
  BlankCounters counters;
  RunSteps(
      run, counters, definition,
      [&](const StepRecord& step, const AutomatonRun&) {
        // Each step is described while the run stands at it, so its shown position leaves out only
        // the blanks read so far.
        steps.push_back(DescribeStep(definition, step, counters.blank_count));
      });
  return steps;
}

}  // namespace zorvelan
