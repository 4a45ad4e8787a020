// SPDX-License-Identifier: GPL-3.0-or-later
#include "step_mode/panel_observer.hpp"

namespace zorvelan {

// Keeps the last band shown for drawing again, and saves the screen before covering it after the
// run, so that TakeAway can restore it.
void PanelObserver::AfterRunWindow(Session& session) {
  SaveScreen(session, beneath_);
  band_.Show(session);
}

void PanelObserver::TakeAway(Session& session) {
  if (beneath_.holds_image()) {
    RestoreScreen(session, beneath_);
  }
}

void PanelObserver::ShowBand(Session& session, const StepPanelBand& band) {
  band_ = band;
  band_.Show(session);
}

}  // namespace zorvelan
