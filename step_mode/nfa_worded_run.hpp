// SPDX-License-Identifier: GPL-3.0-or-later
// A nondeterministic automaton's run watched as `observer` watches it,
// every call passed on, but for the error box's words: a rejection said in
// the NFA's sets, as the panel and the trace say it ("Ningún estado de {f}
// lee «a»: el conjunto queda vacío."), rather than as its subset
// automaton's state. With the step panel, the practice or nobody else
// watching, the run is the same run, cell for cell and millisecond for
// millisecond, but for those words.
#pragma once

#include <cstdint>
#include <string>

#include "automaton/automaton_core.hpp"
#include "automaton/run_screen_observer.hpp"
#include "constructions/nfa_running.hpp"
#include "messages/session.hpp"

namespace zorvelan {

class NfaWordedRun final : public RunObserver {
 public:
  NfaWordedRun(RunObserver& observer, const NfaRunning& running)
      : observer_(observer), running_(running) {}

  void BeforeFirstStep(Session& session, const AutomatonRun& run) override {
    observer_.BeforeFirstStep(session, run);
  }
  void BeforeStep(Session& session, const AutomatonRun& run,
                  const BlankCounters& blanks) override {
    observer_.BeforeStep(session, run, blanks);
  }
  void AfterStep(Session& session, const StepRecord& step,
                 const AutomatonRun& run,
                 const BlankCounters& blanks) override {
    observer_.AfterStep(session, step, run, blanks);
  }
  void BeforeFinalFill(Session& session) override {
    observer_.BeforeFinalFill(session);
  }
  void AfterRunWindow(Session& session) override {
    observer_.AfterRunWindow(session);
  }
  std::int16_t ErrorBoxRowsUp() const override {
    return observer_.ErrorBoxRowsUp();
  }
  std::uint32_t FinalFillSpeedUp() const override {
    return observer_.FinalFillSpeedUp();
  }
  std::string RejectionReason(const AutomatonDefinition& definition,
                              const StepRecord& step) const override;

 private:
  RunObserver& observer_;
  const NfaRunning& running_;
};

}  // namespace zorvelan
