// SPDX-License-Identifier: GPL-3.0-or-later
// The console over the headless machine: cursor output with wrap, scroll and
// the four control codes, the window, the attribute operations and the
// start-up rules.
#include "platform/console.hpp"

#include <gtest/gtest.h>

#include "platform/headless/headless_machine.hpp"

namespace zorvelan {
namespace {

TEST(ConsoleTest, StartUpTakesTheAttributeUnderTheCursor) {
  HeadlessMachine m({.cursor_at_start = {5, 3}});
  // Has to come before the console is built, since its constructor reads the cell under the
  // cursor.
  m.PutText(5, 3, "x", 0x9E);  // blink bit set
  Console console(m);
  EXPECT_EQ(console.startup_attribute(), 0x9E);
  EXPECT_EQ(console.attribute(), 0x9E);
  // Moves the current attribute away from the one at start-up, so that AttrStartup has something
  // to restore. It gives 0x9E without bit 0x80, which is 0x1E, while startup_attribute keeps the
  // full value.
  console.SetForeground(2);
  console.AttrStartup();
  EXPECT_EQ(console.attribute(), 0x1E) << "AttrStartup clears the blink bit";
}

TEST(ConsoleTest, StartUpKeepsTextModesAndSwitchesOthersToModeThree) {
  struct Row {
    const char* name;
    std::uint8_t mode;
    std::uint16_t expected;
  };
  for (const Row& row : {Row{"colour", 3, 3}, Row{"mono", 7, 7},
                         Row{"forty columns", 1, 1}, Row{"graphics", 19, 3}}) {
    HeadlessMachine m({.video_mode = row.mode});
    // Filled beforehand to make clearing visible: the z at the centre survives when the mode is
    // kept and is gone after the switch from mode 19.
    m.FillScreen('z', 0x4E);
    Console console(m);
    EXPECT_EQ(console.text_mode(), row.expected) << row.name;
    EXPECT_EQ(m.VideoModeByte(), row.expected) << row.name;
    const bool cleared = m.CharAt(40, 12) == ' ';
    EXPECT_EQ(cleared, row.mode == 19) << row.name;
  }
}

TEST(ConsoleTest, WriteWrapsAtTheRightEdgeAndScrollsAtTheBottom) {
  HeadlessMachine m;
  Console console(m);
  // A marker in row 2 that must turn up in row 1, which proves that the screen scrolled by exactly
  // one line.
  m.PutText(1, 2, "second row", 0x07);
  console.SetForeground(14);
  console.SetBackground(1);
  console.CursorTo(79, 25);
  // Three characters with room for two. The colours set above combine to 0x1E, background 1 in the
  // high half and foreground 14 in the low one.
  console.ConsoleWrite("abc");
  // "ab" filled columns 79 and 80 of row 25, then the screen scrolled and
  // "c" went to column 1 of the new bottom row.
  EXPECT_EQ(m.RowText(1, 1, 10), "second row");
  EXPECT_EQ(m.RowText(24, 79, 80), "ab");
  EXPECT_EQ(m.AttrAt(79, 24), 0x1E);
  EXPECT_EQ(m.CharAt(1, 25), 'c');
  EXPECT_EQ(m.CharAt(2, 25), ' ');
  EXPECT_EQ(m.AttrAt(2, 25), 0x1E) << "the new line is blank in the attribute";
  EXPECT_EQ(console.cursor().column, 2);
  EXPECT_EQ(console.cursor().row, 25);
  EXPECT_EQ(m.Cursor().column, 2);
}

TEST(ConsoleTest, ControlCodesMoveTheCursorAndRingTheBell) {
  HeadlessMachine m;
  Console console(m);
  console.CursorTo(10, 5);
  // "ab" fills columns 10 and 11, the backspace returns to 11 and X replaces b. The carriage
  // return puts Y in column 1, the line feed goes down from column 2, and Z lands there in row 6.
  console.ConsoleWrite("ab\bX\rY\nZ\a");
  EXPECT_EQ(m.RowText(5, 1, 12), "Y        aX ");
  EXPECT_EQ(m.CharAt(2, 6), 'Z') << "line feed keeps the column";
  EXPECT_EQ(m.BellCount(), 1);
  console.CursorTo(1, 7);
  console.ConsoleWrite("\b");
  EXPECT_EQ(console.cursor().column, 1) << "backspace stops at the edge";
}

TEST(ConsoleTest, WriteLineEndsWithCarriageReturnAndLineFeed) {
  HeadlessMachine m;
  Console console(m);
  // Starts away from column 1, so that the carriage return has a visible effect.
  console.CursorTo(30, 3);
  console.ConsoleWriteLine("hola");
  EXPECT_EQ(console.cursor().column, 1);
  EXPECT_EQ(console.cursor().row, 4);
}

TEST(ConsoleTest, CursorToOutsideTheWindowIsIgnored) {
  HeadlessMachine m;
  Console console(m);
  console.CursorTo(4, 24);
  // The first four pairs are each one step beyond an edge of the 80 by 25 screen, left, right, top
  // and bottom. The cursor must stay where it was and not move to the nearest valid cell.
  for (const auto& [column, row] :
       {std::pair{0, 5}, {81, 5}, {5, 0}, {5, 26}, {-3, -3}}) {
    console.CursorTo(column, row);
    EXPECT_EQ(console.cursor().column, 4) << column << "," << row;
    EXPECT_EQ(console.cursor().row, 24) << column << "," << row;
  }
}

TEST(ConsoleTest, SetWindowIgnoresBadRectanglesAndClearWindowFillsIt) {
  HeadlessMachine m;
  m.FillScreen('#', 0x07);
  Console console(m);
  // Three rectangles that must change nothing: left beyond right, a column 0 and a column 81.
  console.SetWindow(10, 10, 5, 12);
  console.SetWindow(0, 1, 80, 25);
  console.SetWindow(1, 1, 81, 25);
  EXPECT_EQ(console.window().left, 1);
  EXPECT_EQ(console.window().right, 80);
  // A valid window also takes the cursor to its upper left corner.
  console.SetWindow(3, 4, 6, 5);
  EXPECT_EQ(console.cursor().column, 3);
  EXPECT_EQ(console.cursor().row, 4);
  console.SetBackground(2);
  console.ClearWindow();
  // Columns 3 to 6 are blank and their neighbours 2 and 7 keep the filling, so the clearing stops
  // at both sides of the window.
  EXPECT_EQ(m.RowText(4, 2, 7), "#    #");
  EXPECT_EQ(m.RowText(6, 3, 6), "####");
  EXPECT_EQ(m.AttrAt(6, 5), 0x27);
}

TEST(ConsoleTest, ForegroundAndBackgroundReplaceTheirBits) {
  HeadlessMachine m;
  m.PutText(1, 1, " ", 0xF0);  // white background with blink
  Console console(m);
  console.SetBackground(3);
  EXPECT_EQ(console.attribute(), 0xB0) << "background keeps blink";
  console.SetForeground(14);
  EXPECT_EQ(console.attribute(), 0x3E) << "foreground clears blink";
  // The foreground is already bright, so this changes nothing. The next colour replaces all four
  // of its bits and gives 0x31, after which the second call adds 0x08 and gives 0x39.
  console.AttrBright();
  console.SetForeground(1);
  EXPECT_EQ(console.attribute(), 0x31);
  console.AttrBright();
  EXPECT_EQ(console.attribute(), 0x39);
}

TEST(ConsoleTest, SpeakerSilentAtEighteenHertzAndBelow) {
  HeadlessMachine m;
  Console console(m);
  // The PC's timer divides about 1,193,182 Hz by a 16-bit count: 18 Hz would need some 66,288,
  // which does not fit, while 19 Hz needs 62,799.
  console.SpeakerOn(18);
  console.SpeakerOn(0);
  console.SpeakerOn(19);
  ASSERT_EQ(m.SpeakerLog().size(), 1u);
  EXPECT_EQ(m.SpeakerLog()[0].hertz, 19);
}

TEST(ConsoleTest, SetTextModeClearsTheScreenAndResetsTheState) {
  HeadlessMachine m({.cursor_at_start = {2, 2}});
  m.FillScreen('#', 0x1F);
  Console console(m);
  // The window and the colour are changed first, so the checks below show that the mode change
  // puts both back: the full screen and the start-up attribute 0x1F.
  console.SetWindow(5, 5, 10, 10);
  console.SetForeground(4);
  console.SetTextMode(3);
  EXPECT_EQ(m.CharAt(40, 13), ' ');
  EXPECT_EQ(console.window().left, 1);
  EXPECT_EQ(console.window().bottom, 25);
  EXPECT_EQ(console.attribute(), 0x1F);
  EXPECT_EQ(console.cursor().column, 1);
}

// The fast mode's divisor shortens every wait, the longest ones (which go
// to the device in pieces) and the finest included.
TEST(ConsoleTest, WaitDivisorShortensEveryWait) {
  struct Row {
    const char* name;
    std::uint32_t divisor;
    std::uint32_t ms;  // or, with zero, us
    std::uint32_t us;
    std::uint64_t waited_us;
  };
  // The last row is 4,000,000,000 ms, or 4,000,000,000,000 microseconds, divided by 10. Neither
  // figure in microseconds fits in 32 bits, so the conversion has to be done in 64.
  const Row rows[] = {
      {"default pace", 1, 500, 0, 500'000},
      {"a bar cell", 10, 500, 0, 50'000},
      {"a sweep step", 10, 0, 100, 10},
      {"longer than one piece", 10, 4'000'000'000, 0, 400'000'000'000},
  };
  for (const Row& row : rows) {
    // A new machine for each row starts its clock at zero, so NowUs is the time waited in this row
    // alone.
    HeadlessMachine m;
    Console console(m);
    console.SetWaitDivisor(row.divisor);
    if (row.ms != 0) {
      console.WaitMs(row.ms);
    } else {
      console.WaitMicroseconds(row.us);
    }
    EXPECT_EQ(m.NowUs(), row.waited_us) << row.name;
  }
}

}  // namespace
}  // namespace zorvelan
