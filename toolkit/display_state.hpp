// The display state: monochrome or colour, the cursor's scan lines, the
// error colours, the break checks, and the thin console wrappers.
#pragma once

#include <cstdint>

#include "toolkit/toolkit.hpp"

namespace zorvelan {

void ToolkitStart(Toolkit& tk);
void BreakOff(Toolkit& tk);
void DetectDisplay(Toolkit& tk);
// Error colours: 0 on 7 on a monochrome display, 14 on 4 on a colour one.
void ApplyErrorColorsRule(Toolkit& tk);

// 'P' (and anything but 'G'/'g') the underline cursor, 'G' the block one.
void SetCursorShape(Toolkit& tk, char shape);
void HideCursor(Toolkit& tk);
void SetColors(Toolkit& tk, std::uint16_t foreground, std::uint16_t background);

void Bright(Toolkit& tk);
void ClearAll(Toolkit& tk);
void Normal(Toolkit& tk);
// Reads keys until Enter; every other code is dropped.
void WaitEnter(Toolkit& tk);
void Pause(Toolkit& tk, std::uint16_t ms);
void MoveTo(Toolkit& tk, std::uint16_t column, std::uint16_t row);

}  // namespace zorvelan
