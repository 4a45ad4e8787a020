// SPDX-License-Identifier: GPL-3.0-or-later
// Aligned plain-text columns.
#include "app/printing/text_columns.hpp"

#include <algorithm>

namespace zorvelan {

// Continuation bytes have the form 10xxxxxx, so masking with 0xC0 leaves 0x80 for them alone: "é"
// is two bytes, C3 A9, and counts as one.
std::size_t DisplayWidth(std::string_view utf8) {
  return static_cast<std::size_t>(std::count_if(
      utf8.begin(), utf8.end(),
      [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string FormatColumns(const std::vector<std::vector<std::string>>& rows,
                          const std::vector<Align>& align, std::size_t gap) {
  std::vector<std::size_t> widths;
  // The widths are settled over all rows before the first is written. Rows may differ in length,
  // so the list grows to the longest one.
  for (const auto& row : rows) {
    if (widths.size() < row.size()) {
      widths.resize(row.size(), 0);
    }
    for (std::size_t i = 0; i < row.size(); ++i) {
      widths[i] = std::max(widths[i], DisplayWidth(row[i]));
    }
  }
  std::string out;
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
      // Cannot wrap below zero: the first pass made the width at least this cell's.
      const std::size_t padding = widths[i] - DisplayWidth(row[i]);
      const bool right = i < align.size() && align[i] == Align::kRight;
      if (i > 0) {
        line.append(gap, ' ');
      }
      if (right) {
        line.append(padding, ' ');
      }
      line += row[i];
      if (!right) {
        line.append(padding, ' ');
      }
    }
    // Also drops blanks that the last cell itself ended with.
    while (!line.empty() && line.back() == ' ') {
      line.pop_back();
    }
    out += line;
    out += '\n';
  }
  return out;
}

}  // namespace zorvelan
