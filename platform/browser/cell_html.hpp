// SPDX-License-Identifier: GPL-3.0-or-later
// A row of cells as the page shows it: HTML text, so that the screen can be
// selected, read aloud and read back by tests. Each run of one attribute is
// a span whose classes name the PC colours ("f14 b4": yellow on red, "k":
// blinking); the page's style sheet gives the colours. Each glyph is the
// byte's code page 437 picture; those outside Latin-1 (frames, blocks,
// symbols) sit in a cell of their own, one character wide, so that a font
// that lacks them and draws them wider does not shift the columns. Frame
// lines ("m") and blocks ("q") are marked, so that the page can stretch
// them to meet their neighbours whatever the font.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/device.hpp"

namespace zorvelan {

inline constexpr int kRowBytes = 2 * kColumns;

// The classes of a cell with `attribute`: "f<foreground> b<background>",
// and " k" when the blink bit is set.
[[nodiscard]] std::string AttributeClasses(std::uint8_t attribute);

// The HTML of one row: `row` holds its 80 cells, character then attribute.
[[nodiscard]] std::string RowHtml(std::span<const std::uint8_t, kRowBytes> row);

}  // namespace zorvelan
