// SPDX-License-Identifier: GPL-3.0-or-later
// How a cell's attribute byte looks on a terminal: the PC's 16 foreground
// and 8 background colours with the top bit as blink, the same on a terminal
// of 8 colours (bright foregrounds as bold), or as a monochrome display
// decodes the byte when the terminal has no colours or NO_COLOR is set.
#pragma once

#include <cstdint>

namespace zorvelan {

enum class ColourDepth { kMonochrome, kEight, kSixteen };

struct CellLook {
  // Terminal colour numbers (ANSI order, 8..15 bright); -1 is the
  // terminal's own foreground or background.
  int foreground = -1;
  int background = -1;
  bool bold = false;
  bool blink = false;
  bool underline = false;
  bool reverse = false;
  // Shown as a blank: the monochrome display does not draw the character.
  bool hidden = false;
  // Faint, where the terminal can (terminfo's dim); else as normal text.
  bool dim = false;
  friend bool operator==(const CellLook&, const CellLook&) = default;
};

// The terminal's number for PC colour `pc_colour` (0..15): the PC counts
// blue, green, cyan, red; ANSI red, green, yellow, blue.
[[nodiscard]] int TerminalColour(int pc_colour);

[[nodiscard]] CellLook LookOf(std::uint8_t attribute, ColourDepth depth);

}  // namespace zorvelan
