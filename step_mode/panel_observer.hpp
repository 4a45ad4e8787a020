// SPDX-License-Identifier: GPL-3.0-or-later
// What the panels below the run window share as watchers of the run (the
// step-by-step one and the practice's): the error box goes up to leave the
// panel in sight, the fill after the last step may go quicker, the panel is
// drawn again over the images the run puts back, and it stays up over what
// it covers until the result has been answered.
#pragma once

#include <cstdint>

#include "automaton/automaton_core_definition.hpp"
#include "automaton/run_screen_observer.hpp"
#include "step_mode/step_panel.hpp"
#include "messages/session.hpp"
#include "toolkit/cells.hpp"

namespace zorvelan {

class PanelObserver : public RunObserver {
 public:
  // The bar's image and the run's were taken before the panel: it is drawn
  // again over each.
  void BeforeFinalFill(Session& session) final { band_.Show(session); }
  void AfterRunWindow(Session& session) final;

  std::int16_t ErrorBoxRowsUp() const final {
    return kErrorBoxRowsUpOverStepPanel;
  }
  std::uint32_t FinalFillSpeedUp() const final { return final_fill_speed_up_; }

  // Gives back the screen beneath the panel once the result has been
  // answered; before the run has ended, does nothing.
  void TakeAway(Session& session);

 protected:
  // `final_fill_speed_up`: the student has seen the run by the last
  // character and only waits for the result, so the fill after it may go
  // quicker than the pace in force.
  PanelObserver(const AutomatonDefinition& definition,
                std::uint32_t final_fill_speed_up)
      : definition_(definition), final_fill_speed_up_(final_fill_speed_up) {}

  const AutomatonDefinition& definition() const { return definition_; }
  // Draws `band` and keeps it, to draw again.
  void ShowBand(Session& session, const StepPanelBand& band);

 private:
  const AutomatonDefinition& definition_;
  std::uint32_t final_fill_speed_up_;
  StepPanelBand band_;
  // What lies beneath the panel once the run window has gone.
  ScreenImage beneath_;
};

}  // namespace zorvelan
