// SPDX-License-Identifier: GPL-3.0-or-later
// The display state (monochrome or colour, the text mode, the cursor's scan
// lines, the error colours), set up by the toolkit's start-up, and the break
// checks that the toolkit switches off again and again.
#pragma once

#include <cstdint>

#include "toolkit/toolkit.hpp"

namespace zorvelan {

// The break checks off, the display read, the error colours set.
void ToolkitStart(Toolkit& tk);
void BreakOff(Toolkit& tk);
void DetectDisplay(Toolkit& tk);
// Error colours: 0 on 7 on a monochrome display, 14 on 4 on a colour one.
void ApplyErrorColorsRule(Toolkit& tk);

// 'P' (and anything but 'G'/'g') the underline cursor, 'G' the block one.
void SetCursorShape(Toolkit& tk, char shape);
void HideCursor(Toolkit& tk);
void SetColors(Toolkit& tk, std::uint16_t foreground, std::uint16_t background);

}  // namespace zorvelan
