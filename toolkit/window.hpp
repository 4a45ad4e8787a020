// SPDX-License-Identifier: GPL-3.0-or-later
// Framed windows with a paced fill and a shadow, and the frame styles that
// the banner and the buttons draw with too.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "toolkit/toolkit.hpp"

namespace zorvelan {

struct FrameGlyphs {
  std::uint8_t top_left, top_right, bottom_left, bottom_right, horizontal,
      vertical;
};

// clang-format off
inline constexpr std::array<FrameGlyphs, 3> kFrameStyles = {{
    {' ', ' ', ' ', ' ', ' ', ' '},      // 0: borderless
    {218, 191, 192, 217, 196, 179},      // 1: single line
    {201, 187, 200, 188, 205, 186},      // 2: double line
}};
// clang-format on

// Styles 0, 1 and 2 select their row; any other number is style 0.
const FrameGlyphs& FrameStyle(std::uint16_t style);

void DrawWindow(Toolkit& tk, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                std::int16_t y2, std::uint8_t foreground,
                std::uint8_t background, bool shadow, std::int16_t delay,
                char fill, std::uint16_t style, std::string_view title);

}  // namespace zorvelan
