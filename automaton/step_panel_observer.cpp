#include "automaton/step_panel_observer.hpp"

namespace zorvelan {

void StepPanelObserver::BeforeFirstStep(Session& session,
                                        const AutomatonRun& run) {
  band_ = StepPanelBefore(run.line, definition_, StepPanelPrompt::kNext);
  band_.Show(session);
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
  band_ = StepPanelAfter(run.line, step, run.sign, blanks.blank_count,
                         definition_, prompt);
  band_.Show(session);
  if (!waits) {
    return;
  }
  stopping_ = WaitForNextStep(session);
  // The panel stays up to the result window's answer, and no longer asks
  // for the key just given.
  if (step.done) {
    band_ = StepPanelAfter(run.line, step, run.sign, blanks.blank_count,
                           definition_, StepPanelPrompt::kNone);
    band_.Show(session);
  }
}

// The bar's image and the run's were taken before the panel: it is drawn
// again over each.
void StepPanelObserver::BeforeFinalFill(Session& session) {
  band_.Show(session);
}

void StepPanelObserver::AfterRunWindow(Session& session) {
  SaveScreen(session, beneath_);
  band_.Show(session);
}

void StepPanelObserver::TakeAway(Session& session) {
  if (beneath_.holds_image()) {
    RestoreScreen(session, beneath_);
  }
}

}  // namespace zorvelan
