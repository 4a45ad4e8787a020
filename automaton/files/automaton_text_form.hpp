// SPDX-License-Identifier: GPL-3.0-or-later
// Which reader a teacher's automaton file is for, told by its content: a
// JFLAP file is XML, which the table form never is.
#pragma once

#include <string_view>

namespace zorvelan {

// Whether `text` is XML: its first character that is not a blank or a line
// ending, after a byte order mark, is "<". The page's script asks the same
// of a file before it parses it.
[[nodiscard]] constexpr bool IsXmlText(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) {
    text.remove_prefix(3);
  }
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && text[first] == '<';
}

}  // namespace zorvelan
