// SPDX-License-Identifier: GPL-3.0-or-later
// The two-line title banner: the lines slide in from the left edge of their
// place one column per step, then the frame and the shadow are laid piece by
// piece, each step followed by the same pause.
#include "toolkit/banner.hpp"

#include <string>

#include "toolkit/cells.hpp"
#include "toolkit/window.hpp"

namespace zorvelan {
namespace {

constexpr std::size_t kMaxLine = 80;
constexpr int kRevealSteps = 81;

// Pads the shorter line one blank at a time: odd blanks at the end, even
// ones in front.
void EvenOut(std::string& shorter, std::size_t length) {
  for (std::size_t i = 1; shorter.size() < length; ++i) {
    if (i % 2 == 1) {
      shorter.push_back(' ');
    } else {
      shorter.insert(shorter.begin(), ' ');
    }
  }
}

// The part of `line` from its k-th character (1-based) to its end.
std::string_view Tail(std::string_view line, int k) {
  const auto from = static_cast<std::size_t>(k - 1);
  return from < line.size() ? line.substr(from) : std::string_view{};
}

}  // namespace

void DrawBanner(Toolkit& tk, std::int16_t x, std::int16_t y,
                std::uint8_t foreground, std::uint8_t background, bool shadow,
                std::int16_t delay, std::uint16_t style, std::string_view upper,
                std::string_view lower) {
  const FrameGlyphs& g = FrameStyle(style);
  const auto pause = static_cast<std::uint16_t>(delay < 0 ? 0 : delay);
  std::string top(upper.substr(0, std::min(upper.size(), kMaxLine)));
  std::string bottom(lower.substr(0, std::min(lower.size(), kMaxLine)));
  if (top.size() < bottom.size()) {
    EvenOut(top, bottom.size());
  } else {
    EvenOut(bottom, top.size());
  }
  const int length = static_cast<int>(top.size());
  const auto fg = foreground;
  const auto bg = background;

  for (int k = kRevealSteps; k >= 1; --k) {
    WriteAt(tk, x, y, fg, bg, Tail(top, k));
    WriteAt(tk, x, static_cast<std::int16_t>(y + 1), fg, bg, Tail(bottom, k));
    tk.console().WaitMs(pause);
  }

  const int right = x + length;
  WriteCharAt(tk, right, y, fg, bg, g.vertical);
  WriteCharAt(tk, right, y + 1, fg, bg, g.vertical);
  WriteCharAt(tk, right, y - 1, fg, bg, g.top_right);
  WriteCharAt(tk, right, y + 2, fg, bg, g.bottom_right);
  tk.console().WaitMs(pause);

  for (int column = right - 1; column >= x; --column) {
    WriteCharAt(tk, column, y - 1, fg, bg, g.horizontal);
    WriteCharAt(tk, column, y + 2, fg, bg, g.horizontal);
    tk.console().WaitMs(pause);
  }

  WriteCharAt(tk, x - 1, y - 1, fg, bg, g.top_left);
  WriteCharAt(tk, x - 1, y + 2, fg, bg, g.bottom_left);
  WriteCharAt(tk, x - 1, y, fg, bg, g.vertical);
  WriteCharAt(tk, x - 1, y + 1, fg, bg, g.vertical);
  tk.console().WaitMs(pause);

  if (!shadow) {
    return;
  }
  if (x >= 3 && x <= kColumns + 2) {
    for (int row = y; row <= y + 3; ++row) {
      SetShadowAt(tk, x - 2, row);
      tk.console().WaitMs(pause);
    }
  }
  if (y >= -2 && y <= kRows - 3) {
    for (int column = x - 1; column <= x + length - 1; ++column) {
      SetShadowAt(tk, column, y + 3);
      tk.console().WaitMs(pause);
    }
  }
}

}  // namespace zorvelan
