// SPDX-License-Identifier: GPL-3.0-or-later
// Plain-text tables for the command line: rows of UTF-8 cells laid out in
// aligned columns, counting characters rather than bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zorvelan {

// The number of characters of UTF-8 text (every byte that does not continue
// a sequence), which is its width on a terminal for the texts used here.
std::size_t DisplayWidth(std::string_view utf8);

enum class Align : bool { kLeft, kRight };

// Every row on its own line, its cells padded to the widest cell of their
// column and separated by `gap` blanks; no trailing blanks. `align` gives
// each column's alignment (missing entries are kLeft).
std::string FormatColumns(const std::vector<std::vector<std::string>>& rows,
                          const std::vector<Align>& align, std::size_t gap);

}  // namespace zorvelan
