// The green OK button of the error box and the About box: eleven blanks in
// a framed box with "OK" in its middle, how a press is recognised, and the
// press-and-release animation.
#pragma once

#include <cstdint>

#include "toolkit/toolkit.hpp"

namespace zorvelan {

struct OkButtonPlace {
  std::int16_t column;  // of the label's first blank
  std::int16_t row;
};

void DrawOkButton(Toolkit& tk, OkButtonPlace place);

// Enter, Esc and "K" (Left arrow's scan code is a "K" too), upper-cased.
bool IsOkKey(std::uint8_t upper_cased_key);

// A left or right button alone, held with the pointer on the frame.
bool IsOkPress(OkButtonPlace place, std::int32_t x, std::int32_t y,
               std::int32_t buttons);

// Tone (when sound is on), the pressed look, the release one row lower, and
// the pauses between them; the caller then restores what lay beneath.
void AnimateOkPress(Toolkit& tk, OkButtonPlace place);

}  // namespace zorvelan
