// SPDX-License-Identifier: GPL-3.0-or-later
// The pointer over the page's screen as the mouse driver reads it: the cell
// under it in multiples of 8 whatever the screen's drawn size, kept on the
// screen past its edges, and only the left and right buttons.
#include "platform/browser/pointer_reading.hpp"

#include <gtest/gtest.h>

namespace zorvelan {
namespace {

// A screen drawn 800 x 400 pixels: cells of 10 x 16.
constexpr double kWidth = 800;
constexpr double kHeight = 400;

TEST(PointerReadingTest, GivesTheCellInDriverPixels) {
  struct Case {
    const char* name;
    double x;
    double y;
    std::uint16_t driver_x;
    std::uint16_t driver_y;
  };
  for (const Case& c : {
           Case{"top-left corner", 0, 0, 0, 0},
           Case{"inside the first cell", 9.9, 15.9, 0, 0},
           Case{"second cell starts", 10, 16, 8, 8},
           Case{"centre of the OK button's cell (40, 13)", 395, 200, 312, 96},
           Case{"last cell", 799.9, 399.9, 632, 192},
           Case{"past the right and bottom edges", 900, 450, 632, 192},
           Case{"past the left and top edges", -5, -1, 0, 0},
       }) {
    const MouseReading reading =
        PointerReading(PointerOnScreen{c.x, c.y, kWidth, kHeight, 0});
    EXPECT_EQ(reading.x, c.driver_x) << c.name;
    EXPECT_EQ(reading.y, c.driver_y) << c.name;
  }
}

TEST(PointerReadingTest, TheSameCellAtAnyScale) {
  const MouseReading small =
      PointerReading(PointerOnScreen{395, 200, kWidth, kHeight, 0});
  const MouseReading large =
      PointerReading(PointerOnScreen{790, 400, 2 * kWidth, 2 * kHeight, 0});
  EXPECT_EQ(large.x, small.x);
  EXPECT_EQ(large.y, small.y);
}

TEST(PointerReadingTest, KeepsTheLeftAndRightButtons) {
  struct Case {
    std::uint16_t page_buttons;  // MouseEvent.buttons
    std::uint16_t driver_buttons;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 3},
                        Case{4, 0}, Case{5, 1}}) {
    EXPECT_EQ(
        PointerReading(PointerOnScreen{0, 0, kWidth, kHeight, c.page_buttons})
            .buttons,
        c.driver_buttons)
        << "page buttons " << c.page_buttons;
  }
}

TEST(PointerReadingTest, AScreenNotYetLaidOutReadsTheFirstCell) {
  const MouseReading reading = PointerReading(PointerOnScreen{50, 50, 0, 0, 1});
  EXPECT_EQ(reading.x, 0);
  EXPECT_EQ(reading.y, 0);
  EXPECT_EQ(reading.buttons, 1);
}

}  // namespace
}  // namespace zorvelan
