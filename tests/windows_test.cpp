// SPDX-License-Identifier: GPL-3.0-or-later
// Framed windows, the title banner and button boxes, cell for cell and in
// virtual milliseconds.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/cp437.hpp"
#include "tests/support/screen_text.hpp"
#include "tests/support/toolkit_fixture.hpp"
#include "toolkit/banner.hpp"
#include "toolkit/button.hpp"
#include "toolkit/cells.hpp"
#include "toolkit/window.hpp"

namespace zorvelan {
namespace {

using testing::ToolkitFixture;
using testing::ToUtf8;

// Fractions of a millisecond are dropped by the integer division, so a recorded wait of 1999 us
// compares as 1. Waits of zero stay in the list, which lets tests count pauses even when the delay
// is 0.
std::vector<std::uint32_t> WaitsMs(const HeadlessMachine& m) {
  std::vector<std::uint32_t> ms;
  for (const auto& wait : m.Waits()) {
    ms.push_back(wait.microseconds / 1000);
  }
  return ms;
}

// A shadow cell is recognised by its attribute alone, so a test that counts them must not draw
// text in dark grey on black, which would be counted too. Cells a shadow should have reached
// outside the 80 by 25 page do not appear in the count.
int CountShadowCells(const HeadlessMachine& m) {
  int count = 0;
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      count += m.AttrAt(column, row) == kShadowAttribute ? 1 : 0;
    }
  }
  return count;
}

// Columns are 1-based and both ends are included. The conversion to UTF-8 lets frame glyphs be
// compared with readable literals, while plain ASCII checks can use RowText directly.
std::string Row(const HeadlessMachine& m, int row, int from, int to) {
  return ToUtf8(m.RowText(row, from, to));
}

// The fill of dots in attribute 7 gives a known background, so a cell whose attribute alone
// changed can be told from one that was overwritten. The interior attribute is 15 + 16 x 1 = 0x1F.
TEST(DrawWindowTest, FrameFillTitleAndShadowOfTheRunWindow) {
  ToolkitFixture f;
  f.machine.FillScreen('.', 0x07);
  DrawWindow(f.tk, 10, 11, 70, 15, 15, 1, true, 0, ' ', 2, " T ");
  EXPECT_EQ(Row(f.machine, 11, 10, 12), "╔══");
  EXPECT_EQ(Row(f.machine, 11, 69, 70), "═╗");
  EXPECT_EQ(Row(f.machine, 12, 10, 12), "║  ");
  EXPECT_EQ(Row(f.machine, 15, 10, 11), "╚═");
  EXPECT_EQ(Row(f.machine, 15, 70, 70), "╝");
  EXPECT_EQ(f.machine.AttrAt(40, 13), 0x1F);
  // Width 60, title 3: starts at 10 + 57 div 2 + 1 = 39.
  EXPECT_EQ(Row(f.machine, 11, 39, 41), " T ");
  // The shadow: row 16 from column 9 to 69, column 9 from row 12 to 15;
  // characters stay.
  EXPECT_EQ(CountShadowCells(f.machine), 61 + 4);
  // These cells pin the ends of the shadow, which lies one column to the left of the box and one
  // row below it. Under the right frame column, 70, and beside the top row, 11, the background
  // keeps its attribute 7.
  EXPECT_EQ(f.machine.AttrAt(9, 16), 8);
  EXPECT_EQ(f.machine.AttrAt(69, 16), 8);
  EXPECT_EQ(f.machine.AttrAt(70, 16), 7);
  EXPECT_EQ(f.machine.AttrAt(9, 12), 8);
  EXPECT_EQ(f.machine.AttrAt(9, 11), 7);
  EXPECT_EQ(f.machine.CharAt(9, 16), '.');
}

// The full list is compared, so the order counts as well: the three interior rows pause first, 30
// ms each, and the fifteen shadow cells follow at 30 / 3 = 10 ms each.
TEST(DrawWindowTest, DelayPausesEveryInteriorRowAndAThirdPerShadowCell) {
  ToolkitFixture f;
  DrawWindow(f.tk, 10, 11, 20, 15, 15, 1, true, 30, ' ', 2, "");
  std::vector<std::uint32_t> expected(3, 30);   // rows 12 to 14
  expected.insert(expected.end(), 11 + 4, 10);  // row 16: 9..19; column 9: 4
  EXPECT_EQ(WaitsMs(f.machine), expected);
}

TEST(DrawWindowTest, ShadowIsTracedAlongTheBottomThenUpTheLeft) {
  // With delay 3 the one interior row pauses 3 ms and every shadow cell
  // 1 ms, so each millisecond from 4 on shows one more shadow cell.
  ToolkitFixture f;
  // Collects shadow cells in the order they first appear. It is captured by reference and filled
  // while DrawWindow runs, so it has to outlive that call.
  std::vector<std::pair<int, int>> order;
  for (std::uint64_t ms = 4; ms <= 9; ++ms) {
    // The probes have to be registered before drawing starts, because they fire as the virtual
    // clock advances through the waits. Six are enough: four cells under the box and two at its
    // left.
    f.machine.ProbeAt(ms, [&order](const HeadlessMachine& m) {
      for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
          const std::pair cell{column, row};
          // A probe sees the shadow cells laid so far, so those already recorded are skipped and
          // only the newest is appended. Were two cells to appear within one millisecond, they
          // would be recorded in scan order, not in drawing order.
          if (m.AttrAt(column, row) == kShadowAttribute &&
              std::find(order.begin(), order.end(), cell) == order.end()) {
            order.push_back(cell);
          }
        }
      }
    });
  }
  DrawWindow(f.tk, 10, 11, 13, 13, 15, 1, true, 3, ' ', 2, "");
  const std::vector<std::pair<int, int>> expected = {
      {12, 14}, {11, 14}, {10, 14}, {9, 14}, {9, 13}, {9, 12}};
  EXPECT_EQ(order, expected);
}

// The expected waits are interior rows first, then shadow cells. For corners 10, 5 and 20, 8 that
// is 2 rows, 11 cells below and 3 at the left, 16 waits in all. A pause of 0 is still recorded as
// a wait. A bottom shadow cell in column 0 also keeps its pause though nothing shows there, which
// is why the box at x1 = 1 has five shadow pauses but four shadow cells.
TEST(DrawWindowTest, EdgeCases) {
  struct Case {
    const char* name;
    std::int16_t x1, y1, x2, y2;
    std::int16_t delay;
    std::uint16_t style;
    std::string title;
    std::vector<std::uint32_t> waits;
    int shadow_cells;
  };
  const Case cases[] = {
      {"x1 = x2 draws nothing", 10, 5, 10, 9, 30, 2, "", {}, 0},
      {"reversed corners draw nothing", 20, 9, 10, 5, 30, 2, "", {}, 0},
      {"two rows high has no interior pause", 10, 5, 20, 6, 30, 2, "",
       std::vector<std::uint32_t>(11 + 1, 10), 12},
      {"negative delay is delay 0", 10, 5, 20, 8, -5, 2, "",
       std::vector<std::uint32_t>(2 + 11 + 3, 0), 14},
      {"delay 2 gives shadow pauses of 0",
       10,
       5,
       20,
       7,
       2,
       2,
       "",
       {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       13},
      {"x1 = 1: no left shadow, bottom from column 0",
       1,
       5,
       5,
       7,
       3,
       2,
       "",
       {3, 1, 1, 1, 1, 1},
       4},
      {"y2 = 25: no bottom shadow",
       10,
       22,
       20,
       25,
       3,
       2,
       "",
       {3, 3, 1, 1, 1},
       3},
  };
  for (const Case& c : cases) {
    ToolkitFixture f;
    f.machine.FillScreen('.', 0x07);
    DrawWindow(f.tk, c.x1, c.y1, c.x2, c.y2, 15, 1, true, c.delay, ' ', c.style,
               c.title);
    EXPECT_EQ(WaitsMs(f.machine), c.waits) << c.name;
    EXPECT_EQ(CountShadowCells(f.machine), c.shadow_cells) << c.name;
    // Cell (15, 7) is the centre of the area spanned by the reversed corners, so a box drawn after
    // swapping them would overwrite the dot there.
    if (c.x1 >= c.x2) {
      EXPECT_EQ(f.machine.CharAt(15, 7), '.') << c.name;
    }
  }
}

// The box spans columns 10 to 20, which leaves nine columns between the corners. A title of three
// starts at 10 + (10 - 3) div 2 + 1 = 14, and one of nine at 10 + 0 + 1 = 11. A title of ten is
// dropped whole, not cut, so the top edge must come out unbroken.
TEST(DrawWindowTest, TitlePlacementAndDropping) {
  struct Case {
    const char* name;
    std::string title;
    int first_column;  // 0: not drawn
  };
  const Case cases[] = {
      {"three characters", "abc", 14},
      {"fills the edge between the corners", "123456789", 11},
      {"one longer is not drawn", "1234567890", 0},
  };
  for (const Case& c : cases) {
    ToolkitFixture f;
    DrawWindow(f.tk, 10, 5, 20, 9, 15, 1, false, 0, ' ', 1, c.title);
    if (c.first_column == 0) {
      EXPECT_EQ(Row(f.machine, 5, 10, 20), "┌─────────┐") << c.name;
    } else {
      EXPECT_EQ(f.machine.RowText(5, c.first_column,
                                  c.first_column + int(c.title.size()) - 1),
                c.title)
          << c.name;
    }
  }
}

// Without a frame the edge cells are still written, as blanks in the window's colours, and the
// fill character stays inside them. The attribute 0 + 16 x 3 = 0x30 at the corner shows that the
// edge was painted and not skipped.
TEST(DrawWindowTest, UnknownStylesAreBorderless) {
  for (const std::uint16_t style : {3, 7, 0xFFFF}) {
    ToolkitFixture f;
    f.machine.FillScreen('.', 0x07);
    DrawWindow(f.tk, 10, 5, 14, 8, 0, 3, false, 0, '#', style, "");
    EXPECT_EQ(f.machine.RowText(5, 10, 14), "     ") << style;
    EXPECT_EQ(f.machine.RowText(6, 10, 14), " ### ") << style;
    EXPECT_EQ(f.machine.AttrAt(10, 5), 0x30) << style;
  }
}

// With no column between the corners there is room neither for the fill nor for even a
// one-character title, so both must vanish without disturbing the frame.
TEST(DrawWindowTest, TwoColumnsWideHasCornersAndVerticalsOnly) {
  ToolkitFixture f;
  DrawWindow(f.tk, 10, 5, 11, 7, 15, 1, false, 0, '#', 2, "x");
  EXPECT_EQ(Row(f.machine, 5, 10, 11), "╔╗");
  EXPECT_EQ(Row(f.machine, 6, 10, 11), "║║");
  EXPECT_EQ(Row(f.machine, 7, 10, 11), "╚╝");
}

// Blanks are added alternately at the end and in front, starting at the end. Six missing
// characters give three on each side, while a single missing one goes to the end. The frame checks
// then use the longer line's length: codes 186, 201 and 188 are the double vertical, top left
// corner and bottom right corner in code page 437.
TEST(DrawBannerTest, EvensOutTheShorterLine) {
  struct Case {
    const char* name;
    std::string upper, lower;
    std::string expected_lower;
  };
  const Case cases[] = {
      {"30 and 24", std::string(30, 'u'), std::string(24, 'l'),
       "   " + std::string(24, 'l') + "   "},
      {"5 and 4", "uuuuu", "llll", "llll "},
      {"5 and 3", "uuuuu", "lll", " lll "},
  };
  for (const Case& c : cases) {
    ToolkitFixture f;
    DrawBanner(f.tk, 5, 2, 0, 7, false, 0, 2, c.upper, c.lower);
    const int length = static_cast<int>(c.upper.size());
    EXPECT_EQ(f.machine.RowText(3, 5, 5 + length - 1), c.expected_lower)
        << c.name;
    EXPECT_EQ(f.machine.CharAt(5 + length, 2), 186) << c.name;
    EXPECT_EQ(f.machine.CharAt(4, 1), 201) << c.name;
    EXPECT_EQ(f.machine.CharAt(5 + length, 4), 188) << c.name;
  }
}

TEST(DrawBannerTest, SlidesInOneColumnPerStepThenFramesAndShadows) {
  ToolkitFixture f;
  f.machine.FillScreen('.', 0x07);
  // After step k = 2 the lines stand from their 2nd character at column x.
  const std::uint64_t delay = 10;
  // The steps count down from k = 81, so 80 of them, 800 ms, have passed once k = 2 is done. The
  // snapshot has to be requested before DrawBanner moves the clock.
  f.machine.SnapshotAt(delay * 80);  // after the step k = 2
  DrawBanner(f.tk, 3, 2, 0, 7, true, static_cast<std::int16_t>(delay), 2,
             "abcd", "wxyz");
  const VideoPage& step_two = f.machine.Snapshot(delay * 80);
  // The page holds two bytes per cell, character first, so row 2, column 3 is at 2 x (1 x 80 + 2).
  // At this step "bcd" stands in columns 3 to 5; column 7 is where the right side of the frame
  // will go.
  EXPECT_EQ(step_two[2 * (1 * 80 + 2)], 'b');
  EXPECT_EQ(step_two[2 * (1 * 80 + 4)], 'd');
  EXPECT_EQ(step_two[2 * (1 * 80 + 5)], '.');
  EXPECT_EQ(step_two[2 * (1 * 80 + 6)], '.') << "the frame is not drawn yet";
  // 81 reveal steps, right side, 4 edge columns, left side, 4 left shadow
  // cells, 5 bottom shadow cells: each followed by the full delay.
  EXPECT_EQ(WaitsMs(f.machine),
            std::vector<std::uint32_t>(81 + 1 + 4 + 1 + 4 + 5, 10));
  EXPECT_EQ(f.machine.RowText(2, 3, 6), "abcd");
  // Four cells in column 1, rows 2 to 5, and five in row 5, columns 2 to 6. Column 7 lies under
  // the frame's right side and stays unshadowed.
  EXPECT_EQ(CountShadowCells(f.machine), 9);
  EXPECT_EQ(f.machine.AttrAt(1, 5), 8);
  EXPECT_EQ(f.machine.AttrAt(6, 5), 8);
  EXPECT_EQ(f.machine.AttrAt(7, 5), 7);
}

// The reveal still takes its 81 pauses with nothing to write. The right side then falls on column
// 5, next to the left side in column 4, and the loop over the edge columns does not run. The
// shadow is four cells in column 3 and one below the frame.
TEST(DrawBannerTest, EmptyLinesGiveATwoColumnFrame) {
  ToolkitFixture f;
  DrawBanner(f.tk, 5, 5, 0, 7, true, 1, 2, "", "");
  EXPECT_EQ(WaitsMs(f.machine).size(), 81u + 1 + 0 + 1 + 4 + 1);
  EXPECT_EQ(Row(f.machine, 4, 4, 5), "╔╗");
  EXPECT_EQ(Row(f.machine, 7, 4, 5), "╚╝");
  EXPECT_EQ(CountShadowCells(f.machine), 5);
}

// Both banners reach past column 80, where WriteAt drops a text whole instead of clipping it. The
// first line is cut to 80 characters before the reveal and so exactly fills the row from column 1.
// In the second, ten columns remain from 71, so the ten-character tail is the last one written and
// the longer ones leave it standing.
TEST(DrawBannerTest,
     LinesLongerThanEightyAreCutAndOverlongPlacesKeepTheLastFit) {
  ToolkitFixture f;
  DrawBanner(f.tk, 1, 2, 0, 7, false, 0, 2, std::string(90, 'a') + "b", "");
  EXPECT_EQ(f.machine.RowText(2, 1, 80), std::string(80, 'a'));
  ToolkitFixture g;
  DrawBanner(g.tk, 71, 2, 0, 7, false, 0, 2, "0123456789abcdef", "");
  // Steps whose text would end past column 80 write nothing: the last that
  // fitted was the one from the 7th character on.
  EXPECT_EQ(g.machine.RowText(2, 71, 80), "6789abcdef");
}

// The left shadow would fall in column 0 and is skipped together with its pauses. The bottom
// shadow is independent of it and still covers columns 1 to 3 of row 5.
TEST(DrawBannerTest, AtColumnTwoTheLeftShadowIsNotDrawn) {
  ToolkitFixture f;
  DrawBanner(f.tk, 2, 2, 0, 7, true, 0, 2, "ab", "cd");
  EXPECT_EQ(CountShadowCells(f.machine), 3);
  EXPECT_EQ(f.machine.AttrAt(1, 5), 8);
}

// A shadow takes one more column at the left and one more row below, so it raises the smallest x
// from 2 to 3 and lowers the largest y from 24 to 23. The right limit is the same either way: x
// plus the label's length may be at most 79.
TEST(DrawButtonTest, FitTest) {
  struct Case {
    const char* name;
    std::int16_t x, y;
    int length;
    bool shadow;
    bool drawn;
  };
  const Case cases[] = {
      {"(2,2) without shadow", 2, 2, 3, false, true},
      {"(2,2) with shadow", 2, 2, 3, true, false},
      {"row 24 without shadow", 10, 24, 3, false, true},
      {"row 24 with shadow", 10, 24, 3, true, false},
      {"row 25", 10, 25, 3, false, false},
      {"x + L = 79", 70, 10, 9, true, true},
      {"x + L = 80", 71, 10, 9, true, false},
      {"x + L = 80 without shadow", 71, 10, 9, false, false},
  };
  for (const Case& c : cases) {
    ToolkitFixture f;
    f.machine.FillScreen('.', 0x07);
    // Break checking is switched on first so that the last check can show DrawButton turning it
    // off, which it does before the fit test and therefore for rejected boxes too.
    f.platform.machine.SetBreakCheck(true);
    DrawButton(f.tk, c.x, c.y, 0, 7, std::string(c.length, 'x'), c.shadow);
    EXPECT_EQ(f.machine.CharAt(c.x, std::min<int>(c.y, 25)) == 'x', c.drawn)
        << c.name;
    EXPECT_FALSE(f.platform.machine.dos_break_check()) << c.name;
  }
}

// The label fills columns 30 to 40, so the frame stands in columns 29 and 41. The shadow has three
// cells in column 28 and twelve in row 21, columns 29 to 40. No waits may be recorded, since a
// button appears without a paced reveal.
TEST(DrawButtonTest, ElevenCharacterLabelWithShadow) {
  ToolkitFixture f;
  f.machine.FillScreen('.', 0x07);
  DrawButton(f.tk, 30, 19, 15, 2, "hello world", true);
  EXPECT_EQ(f.machine.RowText(19, 30, 40), "hello world");
  EXPECT_EQ(Row(f.machine, 18, 29, 41), "╔═══════════╗");
  EXPECT_EQ(Row(f.machine, 19, 29, 29), "║");
  EXPECT_EQ(Row(f.machine, 20, 29, 41), "╚═══════════╝");
  EXPECT_EQ(f.machine.AttrAt(35, 19), 0x2F);
  EXPECT_EQ(CountShadowCells(f.machine), 3 + 12);
  for (int row = 19; row <= 21; ++row) {
    EXPECT_EQ(f.machine.AttrAt(28, row), 8) << row;
  }
  EXPECT_EQ(f.machine.AttrAt(29, 21), 8);
  EXPECT_EQ(f.machine.AttrAt(40, 21), 8);
  EXPECT_EQ(f.machine.AttrAt(41, 21), 7);
  EXPECT_TRUE(f.machine.Waits().empty());
}

}  // namespace
}  // namespace zorvelan
