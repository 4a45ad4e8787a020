// SPDX-License-Identifier: GPL-3.0-or-later
// The step-by-step panel as a watcher of the run: it stops before each
// character until the student moves the run on (Esc lets the rest go at the
// normal pace), shows every step in the band below the run window, and
// stays up over what it covers until the result has been answered.
#pragma once

#include <cstdint>

#include "automaton/automaton_core.hpp"
#include "automaton/automaton_core_definition.hpp"
#include "automaton/run_screen_observer.hpp"
#include "automaton/step_panel.hpp"
#include "messages/session.hpp"
#include "toolkit/cells.hpp"

namespace zorvelan {

class StepPanelObserver final : public RunObserver {
 public:
  // `final_fill_speed_up`: the student has seen the run by the last
  // character and only waits for the result, so the fill after it may go
  // quicker than the pace in force.
  StepPanelObserver(const AutomatonDefinition& definition,
                    std::uint32_t final_fill_speed_up)
      : definition_(definition), final_fill_speed_up_(final_fill_speed_up) {}

  void BeforeFirstStep(Session& session, const AutomatonRun& run) override;
  void AfterStep(Session& session, const StepRecord& step,
                 const AutomatonRun& run, const BlankCounters& blanks) override;
  void BeforeFinalFill(Session& session) override;
  void AfterRunWindow(Session& session) override;

  // The error box goes up so that the panel stays in sight.
  std::int16_t ErrorBoxRowsUp() const override {
    return kErrorBoxRowsUpOverStepPanel;
  }
  std::uint32_t FinalFillSpeedUp() const override {
    return final_fill_speed_up_;
  }

  // Gives back the screen beneath the panel once the result has been
  // answered; before the run has ended, does nothing.
  void TakeAway(Session& session);

 private:
  const AutomatonDefinition& definition_;
  std::uint32_t final_fill_speed_up_;
  // The student moves the run on, until Esc.
  bool stopping_ = true;
  StepPanelBand band_;
  // What lies beneath the panel once the run window has gone.
  ScreenImage beneath_;
};

}  // namespace zorvelan
