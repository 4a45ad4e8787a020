// SPDX-License-Identifier: GPL-3.0-or-later
// The line editor on the screen: the field in its colours, the cursor at
// the edit position in the shape of the mode, keys read until one ends the
// editing.
#pragma once

#include <cstdint>
#include <string>

#include "input/line_editor.hpp"
#include "toolkit/toolkit.hpp"

namespace zorvelan {

// Edits `text` in a field of `max_length` cells at (column, row) and says
// which key ended the editing, never kNone: after Enter `text` is the line,
// trailing blanks dropped (maybe empty) unless `trailing` keeps them; after
// Esc or the help key it is empty. The editor's two flags read from it:
// accepted is Enter, not-cancelled anything but Esc.
[[nodiscard]] EditEnd EditLine(
    Toolkit& tk, std::int16_t column, std::int16_t row, std::uint8_t foreground,
    std::uint8_t background, std::string& text, std::int16_t max_length,
    bool keep, TrailingBlanks trailing = TrailingBlanks::kDropped);

}  // namespace zorvelan
