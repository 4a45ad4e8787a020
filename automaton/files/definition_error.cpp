// SPDX-License-Identifier: GPL-3.0-or-later
// Positions in a file's text, for the readers' errors.
#include "automaton/files/definition_error.hpp"

#include <algorithm>

namespace zorvelan {

namespace {

// Moves `position` over the bytes of `text` from `from` to `to`. A line
// ends at "\n", "\r\n" or a "\r" alone, as XML reads line ends too.
void Advance(std::string_view text, std::size_t from, std::size_t to,
             TextPosition& position) {
  for (std::size_t at = from; at < to; ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    const bool lone_return =
        byte == '\r' && (at + 1 >= text.size() || text[at + 1] != '\n');
    if (byte == '\n' || lone_return) {
      ++position.line;
      position.column = 1;
    } else if ((byte & 0xC0) != 0x80) {
      // A continuation byte belongs to the character before it.
      ++position.column;
    }
  }
}

// A byte order mark first takes no column.
std::size_t TextStart(std::string_view text) {
  return text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
}

}  // namespace

DefinitionRead CheckedRead(DefinitionRead read) {
  const auto* definition = std::get_if<AutomatonDefinition>(&read);
  if (definition != nullptr && !IsWellFormed(*definition)) {
    return DefinitionError{1, 0, std::string(kIllFormedReadMessage)};
  }
  return read;
}

TextPosition PositionAt(std::string_view text, std::size_t offset) {
  TextPosition position;
  Advance(text, TextStart(text), std::min(offset, text.size()), position);
  return position;
}

std::vector<TextPosition> PositionsAt(std::string_view text,
                                      std::span<const std::size_t> offsets) {
  std::vector<TextPosition> positions;
  TextPosition position;
  std::size_t at = TextStart(text);
  for (const std::size_t offset : offsets) {
    const std::size_t end = std::max(at, std::min(offset, text.size()));
    Advance(text, at, end, position);
    at = end;
    positions.push_back(position);
  }
  return positions;
}

}  // namespace zorvelan
