// SPDX-License-Identifier: GPL-3.0-or-later
// What each code page 437 byte is drawn as on a terminal. On a UTF-8
// terminal: its Unicode glyph, the pictures of the control codes included,
// so no byte of cell content ever reaches the terminal as a control. In a
// locale that is not UTF-8: the terminal's line-drawing set for frames,
// blocks and the symbols it has, else the locale's own character when it has
// one, else a plain ASCII stand-in.
#pragma once

#include <cstdint>

#include "platform/cp437.hpp"  // UnicodeGlyph

namespace zorvelan {

struct TerminalGlyph {
  // Drawn when line_drawing is 0.
  char32_t code_point = U' ';
  // The VT100 line-drawing character ('q' a horizontal line, 'l' the
  // top-left corner, ...) drawn in the terminal's alternate set, or 0.
  char line_drawing = 0;
  friend bool operator==(const TerminalGlyph&, const TerminalGlyph&) = default;
};

// The VT100 line-drawing character that stands for `code`, or 0. Double
// lines fall back to single ones: the set has no others.
[[nodiscard]] char LineDrawingOf(std::uint8_t code);

// A printable ASCII character that looks most like `code`.
[[nodiscard]] char AsciiStandIn(std::uint8_t code);

// What to draw for `code`. `locale_has_glyph`: the locale's character set
// can show UnicodeGlyph(code) (only asked when `utf8` is false).
[[nodiscard]] TerminalGlyph GlyphFor(std::uint8_t code, bool utf8,
                                     bool locale_has_glyph);

}  // namespace zorvelan
