/*
 * Shows a run one step at a time and holds it until a key lets it go on. BeforeFirstStep and
 * AfterStep have a band composed, from the NFA when one was given and otherwise from the
 * definition, show it and then wait. They share stopping_, which keeps the answer of the last wait
 * and decides whether the next step waits too.
 */
#include "step_mode/step_panel_observer.hpp"

#include "step_mode/nfa_step_panel.hpp"

namespace zorvelan {

StepPanelBand StepPanelObserver::Before(const AutomatonRun& run,
                                        StepPanelPrompt prompt) const {
  if (nondeterministic_ != nullptr) {
    return NfaStepPanelBefore(run.line, *nondeterministic_, prompt);
  }
  return StepPanelBefore(run.line, definition(), prompt);
}

StepPanelBand StepPanelObserver::After(const StepRecord& step,
                                       const AutomatonRun& run,
                                       const BlankCounters& blanks,
                                       StepPanelPrompt prompt) const {
  if (nondeterministic_ != nullptr) {
    return NfaStepPanelAfter(run.line, *nondeterministic_, step, prompt);
  }
  return StepPanelAfter(run.line, step, run.sign, blanks.blank_count,
                        definition(), prompt);
}

void StepPanelObserver::BeforeFirstStep(Session& session,
                                        const AutomatonRun& run) {
  ShowBand(session, Before(run, StepPanelPrompt::kNext));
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
  ShowBand(session, After(step, run, blanks, prompt));
  // Once Esc has made stopping_ false, this return comes before the wait that could set it again,
  // so the remaining steps are still shown, but with no prompt and no stop.
  if (!waits) {
    return;
  }
  stopping_ = WaitForNextStep(session);
  // The panel stays up to the result window's answer, and no longer asks
  // for the key just given.
  if (step.done) {
    ShowBand(session, After(step, run, blanks, StepPanelPrompt::kNone));
  }
}

}  // namespace zorvelan
