// SPDX-License-Identifier: GPL-3.0-or-later
// Framed windows: frame, paced fill, centred title, and the shadow traced as
// one stroke along the bottom and up the left side.
#include "toolkit/window.hpp"

#include <string>

#include "toolkit/cells.hpp"

namespace zorvelan {

const FrameGlyphs& FrameStyle(std::uint16_t style) {
  return style < kFrameStyles.size() ? kFrameStyles[style] : kFrameStyles[0];
}

// Both corners belong to the frame. The title overwrites part of the finished top edge, and the
// shadow comes last, outside the frame.
void DrawWindow(Toolkit& tk, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                std::int16_t y2, std::uint8_t foreground,
                std::uint8_t background, bool shadow, std::int16_t delay,
                char fill, std::uint16_t style, std::string_view title) {
  const FrameGlyphs& g = FrameStyle(style);
  // A negative delay has to become 0 before the cast: -1 would turn into 65535.
  const auto pause = static_cast<std::uint16_t>(delay < 0 ? 0 : delay);
  if (x1 >= x2 || y1 >= y2) {
    return;
  }
  const auto fg = foreground;
  const auto bg = background;
  WriteCharAt(tk, x1, y1, fg, bg, g.top_left);
  WriteCharAt(tk, x2, y1, fg, bg, g.top_right);
  for (int column = x1 + 1; column <= x2 - 1; ++column) {
    WriteCharAt(tk, column, y1, fg, bg, g.horizontal);
  }
  for (int row = y1 + 1; row <= y2 - 1; ++row) {
    WriteCharAt(tk, x1, row, fg, bg, g.vertical);
    WriteCharAt(tk, x2, row, fg, bg, g.vertical);
    for (int column = x1 + 1; column <= x2 - 1; ++column) {
      WriteCharAt(tk, column, row, fg, bg, static_cast<std::uint8_t>(fill));
    }
    // One wait per inner row; a window two rows high has none.
    tk.console().WaitMs(pause);
  }
  WriteCharAt(tk, x1, y2, fg, bg, g.bottom_left);
  WriteCharAt(tk, x2, y2, fg, bg, g.bottom_right);
  for (int column = x1 + 1; column <= x2 - 1; ++column) {
    WriteCharAt(tk, column, y2, fg, bg, g.horizontal);
  }
  const int width = x2 - x1;
  // A title of up to width - 1 characters fits between the corners; a longer one is dropped whole.
  // With x1 = 10, x2 = 30 and 6 characters, start is 10 + 7 + 1 = 18.
  if (static_cast<int>(title.size()) < width) {
    const int start = x1 + (width - static_cast<int>(title.size())) / 2 + 1;
    WriteAt(tk, static_cast<std::int16_t>(start), y1, fg, bg, title);
  }
  if (!shadow) {
    return;
  }
  const std::uint16_t shadow_pause = pause / 3;
  // Keeps the shadow's row, y2 + 1, within 1 to kRows.
  if (y2 >= 0 && y2 <= kRows - 1) {
    for (int column = x2 - 1; column >= x1 - 1; --column) {
      SetShadowAt(tk, column, y2 + 1);
      tk.console().WaitMs(shadow_pause);
    }
  }
  // Keeps column x1 - 1 within 1 to kColumns. The stroke stops below y1, so the top row has no
  // shadow.
  if (x1 >= 2 && x1 <= kColumns + 1) {
    for (int row = y2; row >= y1 + 1; --row) {
      SetShadowAt(tk, x1 - 1, row);
      tk.console().WaitMs(shadow_pause);
    }
  }
}

}  // namespace zorvelan
