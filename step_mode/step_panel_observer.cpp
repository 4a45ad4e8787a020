#include "step_mode/step_panel_observer.hpp"

namespace zorvelan {

void StepPanelObserver::BeforeFirstStep(Session& session,
                                        const AutomatonRun& run) {
  ShowBand(session,
           StepPanelBefore(run.line, definition(), StepPanelPrompt::kNext));
  stopping_ = WaitForNextStep(session);
}

void StepPanelObserver::AfterStep(Session& session, const StepRecord& step,
                                  const AutomatonRun& run,
                                  const BlankCounters& blanks) {
  // A rejection's error box waits for the student in place of the panel.
  const bool rejected = step.done && step.error_code != 0;
  const bool waits = stopping_ && !rejected;
  StepPanelPrompt prompt = StepPanelPrompt::kNone;
  if (waits) {
    prompt = step.done ? StepPanelPrompt::kFinish : StepPanelPrompt::kNext;
  }
  ShowBand(session, StepPanelAfter(run.line, step, run.sign, blanks.blank_count,
                                   definition(), prompt));
  if (!waits) {
    return;
  }
  stopping_ = WaitForNextStep(session);
  // The panel stays up to the result window's answer, and no longer asks
  // for the key just given.
  if (step.done) {
    ShowBand(session,
             StepPanelAfter(run.line, step, run.sign, blanks.blank_count,
                            definition(), StepPanelPrompt::kNone));
  }
}

}  // namespace zorvelan
