/*
 * Compares two pages cell by cell, two adjacent entries to a cell: cell 3 is entries 6 and 7.
 */
#include "platform/terminal/screen_diff.hpp"

namespace zorvelan {

std::vector<int> ShownScreen::Changes(const VideoPage& wanted) const {
  std::vector<int> cells;
  for (int cell = 0; cell < kCellCount; ++cell) {
    const int i = 2 * cell;
    if (!shown_ || (*shown_)[i] != wanted[i] ||
        (*shown_)[i + 1] != wanted[i + 1]) {
      cells.push_back(cell);
    }
  }
  return cells;
}

}  // namespace zorvelan
