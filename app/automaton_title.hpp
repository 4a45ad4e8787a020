// SPDX-License-Identifier: GPL-3.0-or-later
// The name the main window gives a teacher's automaton: its file's name
// without the folders and the extension, as the student knows the file.
#pragma once

#include <string>
#include <string_view>

namespace zorvelan {

// "examples/identificadores.jff" gives "identificadores", in code page 437;
// a character the code page lacks (or bytes that are not UTF-8) shows as
// "?".
[[nodiscard]] std::string AutomatonTitle(std::string_view file_name);

}  // namespace zorvelan
