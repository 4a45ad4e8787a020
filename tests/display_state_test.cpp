// SPDX-License-Identifier: GPL-3.0-or-later
// Display state: colour or monochrome, the cursor's scan lines, the error
// colours and the break checks.
#include "toolkit/display_state.hpp"

#include <gtest/gtest.h>

#include "tests/support/toolkit_fixture.hpp"

namespace zorvelan {
namespace {

using testing::ToolkitFixture;

// Mode 7 is the PC's monochrome text mode; the tests here use mode 3 for colour.
HeadlessMachine::Options Mono() { return {.video_mode = 7}; }

TEST(DisplayStateTest, CursorShapesOnColourAndMonochrome) {
  struct Row {
    const char* name;
    std::uint8_t mode;
    char shape;
    std::uint8_t start, end;
  };
  // Monochrome adds 6 to the colour lines, so the underline 6..7 becomes 12..13. The block's end
  // goes from 7 to 13, but its start stays 0. A letter other than G or g, such as x, gives the
  // underline.
  const Row rows[] = {
      {"colour P", 3, 'P', 6, 7}, {"colour p", 3, 'p', 6, 7},
      {"colour G", 3, 'G', 0, 7}, {"colour g", 3, 'g', 0, 7},
      {"colour x", 3, 'x', 6, 7}, {"mono P", 7, 'P', 12, 13},
      {"mono G", 7, 'G', 0, 13},  {"mono x", 7, 'x', 12, 13},
  };
  for (const Row& row : rows) {
    ToolkitFixture f({.video_mode = row.mode});
    // Hiding first puts 0x20 in the start line, so the lines expected below must come from
    // SetCursorShape.
    HideCursor(f.tk);
    SetCursorShape(f.tk, row.shape);
    EXPECT_EQ(f.machine.CursorStartLine(), row.start) << row.name;
    EXPECT_EQ(f.machine.CursorEndLine(), row.end) << row.name;
    EXPECT_EQ(f.tk.display.cursor_start, row.start) << row.name;
  }
}

TEST(DisplayStateTest, HideCursorSetsLine20hAndKeepsTheChosenLines) {
  ToolkitFixture f;
  SetCursorShape(f.tk, 'G');
  HideCursor(f.tk);
  EXPECT_EQ(f.machine.CursorStartLine(), 0x20);
  EXPECT_EQ(f.machine.CursorEndLine(), 0x20);
  // The toolkit's own fields still hold the block's 0..7: hiding changes the machine's cursor and
  // not the chosen shape.
  EXPECT_EQ(f.tk.display.cursor_start, 0);
  EXPECT_EQ(f.tk.display.cursor_end, 7);
}

TEST(DisplayStateTest, DetectDisplayLeavesTheVisibleCursorAlone) {
  ToolkitFixture f(Mono());
  HideCursor(f.tk);
  DetectDisplay(f.tk);
  EXPECT_EQ(f.machine.CursorStartLine(), 0x20);
  EXPECT_TRUE(f.tk.display.mono_display);
  EXPECT_EQ(f.tk.display.cursor_base, 6);
  // The start is worked out again as 6 + 6 in the toolkit's fields, while the machine's cursor
  // stays hidden.
  EXPECT_EQ(f.tk.display.cursor_start, 12);
}

TEST(DisplayStateTest, ToolkitStartSetsEverythingInOrder) {
  for (const std::uint8_t mode : {3, 7}) {
    ToolkitFixture f({.video_mode = mode});
    // Built-in values before start-up.
    EXPECT_TRUE(f.tk.display.mono_display);
    // Both passes have something to change: mode 3 must clear mono_display, and mode 7 must take
    // the foreground from 14 to 0.
    EXPECT_EQ(f.tk.display.error_foreground, 14);
    ToolkitStart(f.tk);
    EXPECT_FALSE(f.platform.machine.dos_break_check());
    EXPECT_FALSE(f.platform.machine.console_break_check());
    EXPECT_EQ(f.tk.display.mono_display, mode == 7);
    EXPECT_EQ(f.tk.display.saved_text_mode, mode);
    // Colour shows errors in yellow on red, monochrome in reverse video, black on light grey.
    EXPECT_EQ(f.tk.display.error_foreground, mode == 7 ? 0 : 14);
    EXPECT_EQ(f.tk.display.error_background, mode == 7 ? 7 : 4);
  }
}

TEST(DisplayStateTest, SetCursorShapeRefreshesTheDisplayButNotTheErrorColours) {
  ToolkitFixture f;
  ToolkitStart(f.tk);
  f.machine.SetVideoModeByte(7);
  SetCursorShape(f.tk, 'P');
  EXPECT_TRUE(f.tk.display.mono_display);
  EXPECT_EQ(f.machine.CursorStartLine(), 12);
  EXPECT_EQ(f.tk.display.error_foreground, 14);
}

TEST(DisplayStateTest, SetColorsTakesTheLowBytes) {
  ToolkitFixture f;
  SetColors(f.tk, 0x10E, 0x201);
  // The low bytes are 0x0E and 0x01; the background goes in the high four bits, giving 0x1E.
  EXPECT_EQ(f.tk.console().attribute(), 0x1E);
}

}  // namespace
}  // namespace zorvelan
