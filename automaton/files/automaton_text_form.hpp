// SPDX-License-Identifier: GPL-3.0-or-later
// Which reader a teacher's automaton file is for, told by its content: a
// JFLAP file is XML, which the table form never is. The terminal and the
// page read JFLAP files each their own way, and tell the form here alike.
#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>

#include "automaton/files/definition_error.hpp"
#include "automaton/files/definition_table.hpp"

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

// The automaton `text` describes, read by the reader of its form: XML by
// `read_jflap`, which each build gives (the terminal its XML library's
// reader, the page the form of what the browser's parser found), and
// anything else by `read_table`. Both give the same kind of result.
template <typename JflapReader, typename TableReader>
  requires std::invocable<const JflapReader&, std::string_view> &&
           std::invocable<const TableReader&, std::string_view>
[[nodiscard]] std::invoke_result_t<const TableReader&, std::string_view>
ReadByForm(std::string_view text, const JflapReader& read_jflap,
           const TableReader& read_table) {
  if (IsXmlText(text)) {
    return read_jflap(text);
  }
  return read_table(text);
}

// As above, a deterministic automaton's table read by the table form's
// reader.
template <typename JflapReader>
  requires std::invocable<const JflapReader&, std::string_view>
[[nodiscard]] DefinitionRead ReadByForm(std::string_view text,
                                        const JflapReader& read_jflap) {
  return ReadByForm(text, read_jflap, [](std::string_view table) {
    return ReadDefinitionTable(table);
  });
}

}  // namespace zorvelan
