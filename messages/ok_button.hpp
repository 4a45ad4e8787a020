// SPDX-License-Identifier: GPL-3.0-or-later
// The green OK button of the error box and the About box: eleven blanks in
// a framed box with "OK" in its middle, the wait until it is chosen with a
// key or the mouse, and the press-and-release that follows.
#pragma once

#include <cstdint>

#include "messages/session.hpp"
#include "toolkit/cells.hpp"
#include "toolkit/toolkit.hpp"

namespace zorvelan {

struct OkButtonPlace {
  std::int16_t column;  // of the label's first blank
  std::int16_t row;
};

void DrawOkButton(Toolkit& tk, OkButtonPlace place);

// Shows the mouse pointer and polls, one key at most a pass, until Enter,
// Esc or "K" (Left arrow's scan code is a "K" too) is read or a left or
// right button alone is held with the pointer on the button's frame; hides
// the pointer again. An extended key is read whole in its pass: its 0 and
// scan code come together. A button already held ends the wait at once: a press
// is not waited for as a click. `last_key` is the last key read,
// upper-cased; it stays as it was when none is.
void WaitForOkButton(Toolkit& tk, OkButtonPlace place, std::uint8_t& last_key);

// Tone (when sound is on), the pressed look, the release one row lower,
// the screen beneath the button given back from `beneath_button`, and the
// pause before the caller gives back what lay beneath its box.
void PressOkButton(Session& session, OkButtonPlace place,
                   ScreenImage& beneath_button);

}  // namespace zorvelan
