// The line editor on the screen: the field in its colours, the cursor at
// the edit position in the shape of the mode, keys read until one ends the
// editing.
#pragma once

#include <cstdint>
#include <string>

#include "toolkit/toolkit.hpp"

namespace zorvelan {

// Edits `text` in a field of `max_length` cells at (column, row). On return
// `accepted` is true after Enter and `not_cancelled` false only after Esc.
void EditLine(Toolkit& tk, std::int16_t column, std::int16_t row,
              std::uint8_t foreground, std::uint8_t background,
              std::string& text, std::int16_t max_length, bool keep,
              bool& accepted, bool& not_cancelled);

}  // namespace zorvelan
