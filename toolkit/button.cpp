// SPDX-License-Identifier: GPL-3.0-or-later
// Framed one-line button boxes, drawn at once after a fit test that keeps
// every cell, the shadow included, on the screen.
#include "toolkit/button.hpp"

#include "toolkit/cells.hpp"
#include "toolkit/display_state.hpp"
#include "toolkit/window.hpp"

namespace zorvelan {
namespace {

constexpr int kRevealSteps = 81;
// The right frame column could stand in column 80, but a box is only drawn
// when it ends by column 79.
constexpr int kRightLimit = 79;

bool Fits(int x, int y, int length, bool shadow) {
  if (shadow) {
    return x >= 3 && y >= 2 && y <= kRows - 2 && x + length <= kRightLimit;
  }
  return x >= 2 && y >= 2 && y <= kRows - 1 && x + length <= kRightLimit;
}

}  // namespace

void DrawButton(Toolkit& tk, std::int16_t x, std::int16_t y,
                std::uint8_t foreground, std::uint8_t background,
                std::string_view label, bool shadow) {
  BreakOff(tk);
  const int length = static_cast<int>(label.size());
  if (!Fits(x, y, length, shadow)) {
    return;
  }
  const FrameGlyphs& g = kFrameStyles[2];
  const auto fg = foreground;
  const auto bg = background;
  for (int k = kRevealSteps; k >= 1; --k) {
    const auto from = static_cast<std::size_t>(k - 1);
    if (from < label.size()) {
      WriteAt(tk, x, y, fg, bg, label.substr(from));
    }
  }
  const int right = x + length;
  WriteCharAt(tk, right, y, fg, bg, g.vertical);
  WriteCharAt(tk, right, y - 1, fg, bg, g.top_right);
  WriteCharAt(tk, right, y + 1, fg, bg, g.bottom_right);
  for (int column = right - 1; column >= x; --column) {
    WriteCharAt(tk, column, y - 1, fg, bg, g.horizontal);
    WriteCharAt(tk, column, y + 1, fg, bg, g.horizontal);
  }
  WriteCharAt(tk, x - 1, y - 1, fg, bg, g.top_left);
  WriteCharAt(tk, x - 1, y + 1, fg, bg, g.bottom_left);
  WriteCharAt(tk, x - 1, y, fg, bg, g.vertical);
  if (shadow) {
    for (int row = y; row <= y + 2; ++row) {
      SetShadowAt(tk, x - 2, row);
    }
    for (int column = x - 1; column <= x + length - 1; ++column) {
      SetShadowAt(tk, column, y + 2);
    }
  }
}

}  // namespace zorvelan
