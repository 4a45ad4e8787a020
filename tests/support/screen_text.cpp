/*
 * Turns video pages, two bytes a cell with the character before its attribute, into text for test
 * messages. ScreenRows builds the UTF-8 rows, DescribeScreen frames them, and DescribeDifference
 * joins two such screens with a list of cells. PageText, PageChar and PageAttr read by 1-based
 * column and row and leave characters in code page 437.
 */
#include "tests/support/screen_text.hpp"

#include <cstdio>

#include "platform/cp437.hpp"

namespace zorvelan::testing {
std::string ToUtf8(std::string_view cp437) { return Utf8FromCp437(cp437); }

std::vector<std::string> ScreenRows(const VideoPage& page) {
  std::vector<std::string> rows;
  for (int row = 0; row < kRows; ++row) {
    std::string cp437;
    for (int column = 0; column < kColumns; ++column) {
      cp437.push_back(static_cast<char>(page[CellOffset(column + 1, row + 1)]));
    }
    // Converted only once the row is complete; the result can hold more bytes than columns, as
    // characters beyond ASCII take several.
    rows.push_back(ToUtf8(cp437));
  }
  return rows;
}

std::string DescribeScreen(const VideoPage& page) {
  std::string out;
  const auto rows = ScreenRows(page);
  char label[16];
  for (int row = 0; row < kRows; ++row) {
    std::snprintf(label, sizeof label, "row %2d |", row + 1);
    out += label + rows[row] + "|\n";
  }
  return out;
}

std::string DescribeDifference(const VideoPage& expected,
                               const VideoPage& actual) {
  if (expected == actual) {
    return {};
  }
  std::string out = "expected screen:\n" + DescribeScreen(expected) +
                    "actual screen:\n" + DescribeScreen(actual) +
                    "cells that differ (column,row: expected -> actual "
                    "character/attribute):\n";
  int listed = 0;
  char line[96];
  // The list ends after 40 differing cells, however many more there are.
  for (int i = 0; i < kCellCount && listed < 40; ++i) {
    const int e_ch = expected[2 * i], e_at = expected[2 * i + 1];
    const int a_ch = actual[2 * i], a_at = actual[2 * i + 1];
    if (e_ch != a_ch || e_at != a_at) {
      // With 80 columns, cell 85 is column 6 of row 2, and its bytes are at 170 and 171.
      std::snprintf(line, sizeof line, "  %d,%d: %d/%d -> %d/%d\n",
                    i % kColumns + 1, i / kColumns + 1, e_ch, e_at, a_ch, a_at);
      out += line;
      ++listed;
    }
  }
  return out;
}

}  // namespace zorvelan::testing

namespace zorvelan::testing {

std::string PageText(const VideoPage& page, int row, int from, int to) {
  std::string text;
  // Both ends are included; `from` past `to` gives an empty text.
  for (int column = from; column <= to; ++column) {
    text.push_back(static_cast<char>(PageChar(page, column, row)));
  }
  return text;
}

std::uint8_t PageChar(const VideoPage& page, int column, int row) {
  return page[CellOffset(column, row)];
}

std::uint8_t PageAttr(const VideoPage& page, int column, int row) {
  return page[CellOffset(column, row) + 1];
}

}  // namespace zorvelan::testing
