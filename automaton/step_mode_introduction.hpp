// SPDX-License-Identifier: GPL-3.0-or-later
// The step mode's introduction: a window, shown once before the first line,
// that tells what the student is about to watch (the automaton's classes,
// its states, the table that decides every step) and which keys move the
// run on.
#pragma once

#include "toolkit/toolkit.hpp"

namespace zorvelan {

// Draws the window over whatever stands, waits for Enter or Esc (other
// keys are dropped, an extended one with its scan code) and gives the
// screen back as it was, the cursor hidden.
void ShowStepModeIntroduction(Toolkit& tk);

}  // namespace zorvelan
