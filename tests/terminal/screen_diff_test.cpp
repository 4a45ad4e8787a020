// SPDX-License-Identifier: GPL-3.0-or-later
// ShownScreen: only the cells that changed are sent; everything after start
// and after the picture is lost.
#include "platform/terminal/screen_diff.hpp"

#include <gtest/gtest.h>

#include <numeric>

namespace zorvelan {
namespace {

// Each cell takes two bytes, the character at the even offset and its attribute at the odd one.
VideoPage Blank() {
  VideoPage page{};
  for (int i = 0; i < kVideoBytes; i += 2) {
    page[i] = ' ';
    page[i + 1] = 0x07;
  }
  return page;
}

std::vector<int> AllCells() {
  std::vector<int> cells(kCellCount);
  std::iota(cells.begin(), cells.end(), 0);
  return cells;
}

// With no frame recorded there is nothing to compare with, so even a blank page must be sent
// whole.
TEST(ScreenDiffTest, EverythingBeforeTheFirstFrame) {
  ShownScreen shown;
  EXPECT_EQ(shown.Changes(Blank()), AllCells());
}

TEST(ScreenDiffTest, NothingWhenNothingChanged) {
  ShownScreen shown;
  shown.Shown(Blank());
  EXPECT_TRUE(shown.Changes(Blank()).empty());
}

TEST(ScreenDiffTest, CharacterOrAttributeAtTheCorners) {
  ShownScreen shown;
  shown.Shown(Blank());
  VideoPage page = Blank();
  page[0] = 'A';                     // (1,1): character
  page[2 * 79 + 1] = 0x08;           // (80,1): attribute only
  page[2 * 80] = 'B';                // (1,2)
  page[2 * (kCellCount - 1)] = 'Z';  // (80,25)
  // A cell's index is its byte offset halved, rounded down: 159, the attribute at (80,1), gives
  // 79, and 160 gives 80. The indices are expected in ascending order.
  EXPECT_EQ(shown.Changes(page), (std::vector<int>{0, 79, 80, 1999}));
  shown.Shown(page);
  EXPECT_TRUE(shown.Changes(page).empty());
}

// Changes compares the page with the last one shown, so cell 100, written twice but back to a
// space, does not count.
TEST(ScreenDiffTest, AChangeUndoneIsNotSent) {
  ShownScreen shown;
  shown.Shown(Blank());
  VideoPage page = Blank();
  page[200] = 'X';
  page[200] = ' ';
  EXPECT_TRUE(shown.Changes(page).empty());
}

TEST(ScreenDiffTest, ForgetSendsEverythingAgain) {
  ShownScreen shown;
  shown.Shown(Blank());
  shown.Forget();
  EXPECT_EQ(shown.Changes(Blank()), AllCells());
}

}  // namespace
}  // namespace zorvelan
