// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/automaton_title.hpp"

#include "platform/cp437.hpp"
#include "platform/utf8.hpp"

namespace zorvelan {

std::string AutomatonTitle(std::string_view file_name) {
  // The folders go first, so that a dot in a folder's name is not taken for the extension:
  // "v1.2/pares" gives "pares".
  const std::size_t slash = file_name.find_last_of('/');
  if (slash != std::string_view::npos) {
    file_name.remove_prefix(slash + 1);
  }
  // Only the last extension goes: "a.b.jff" gives "a.b".
  const std::size_t dot = file_name.find_last_of('.');
  // A name that is only an extension (".jff") keeps it.
  if (dot != std::string_view::npos && dot > 0) {
    file_name = file_name.substr(0, dot);
  }
  std::string title;
  const bool utf8 = ForEachUtf8(file_name, [&title](char32_t code_point) {
    title.push_back(
        static_cast<char>(Cp437FromCodePoint(code_point).value_or('?')));
  });
  if (!utf8) {
    title.clear();
    for (const char c : file_name) {
      const auto byte = static_cast<unsigned char>(c);
      title.push_back(byte >= 0x20 && byte < 0x7F ? c : '?');
    }
  }
  return title;
}

}  // namespace zorvelan
