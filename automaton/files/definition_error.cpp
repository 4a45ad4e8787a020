// SPDX-License-Identifier: GPL-3.0-or-later
// Positions in a file's text, for the readers' errors.
#include "automaton/files/definition_error.hpp"

#include <algorithm>

namespace zorvelan {

TextPosition PositionAt(std::string_view text, std::size_t offset) {
  TextPosition position;
  const std::size_t end = std::min(offset, text.size());
  // A byte order mark first takes no column.
  const std::size_t start = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  for (std::size_t at = start; at < end; ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte == '\n') {
      ++position.line;
      position.column = 1;
    } else if ((byte & 0xC0) != 0x80) {
      // A continuation byte belongs to the character before it.
      ++position.column;
    }
  }
  return position;
}

}  // namespace zorvelan
