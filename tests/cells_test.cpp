// SPDX-License-Identifier: GPL-3.0-or-later
// Direct cell writes and screen images on the headless machine.
#include "toolkit/cells.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/screen_text.hpp"
#include "tests/support/toolkit_fixture.hpp"

namespace zorvelan {
namespace {

using testing::DescribeDifference;
using testing::ToolkitFixture;

// Exercises direct writes into video memory and the saving and restoring of whole screens, using a
// fresh headless machine for each scenario. Writes are checked by comparing page contents before
// and after, and saves also by the heap they take and give back. This helper counts cells whose
// character byte changed; it skips attributes, and a cell rewritten with the same character does
// not count. Exhausted heaps show up as a ProgramEnd exception carrying the exit code.
int WrittenCells(const VideoPage& before, const VideoPage& after) {
  int count = 0;
  for (int i = 0; i < kCellCount; ++i) {
    count += before[2 * i] != after[2 * i] ? 1 : 0;
  }
  return count;
}

TEST(WriteAtTest, GuardsDropWholeTextsOffTheRow) {
  struct Row {
    const char* name;
    std::int16_t column;
    std::int16_t row;
    std::string text;
    int written;
  };
  // The column of the last character decides: 78 + 3 - 1 = 80 passes and 79 + 3 - 1 = 81 drops the
  // whole text. A start at -1 passes because the text ends at 1. From 32767 the 16-bit sum wraps
  // to -32767, which is left of the page.
  const Row rows[] = {
      {"ends in column 80", 78, 5, "abc", 3},
      {"would end in column 81", 79, 5, "abc", 0},
      {"row 0", 1, 0, "abc", 0},
      {"row 26", 1, 26, "abc", 0},
      {"row 1", 1, 1, "abc", 3},
      {"row 25", 1, 25, "abc", 3},
      {"empty text", 5, 5, "", 0},
      {"one character at column 0", 0, 5, "a", 0},
      {"starts at column -1, ends at 1", -1, 5, "abc", 3},
      {"16-bit wrap of the last column", 32767, 5, "abc", 0},
      {"row 1 left of the page", -2, 1, "abcde", 2},
  };
  for (const Row& row : rows) {
    ToolkitFixture f;
    // None of the texts contains a dot, so each cell written over this filling changes its
    // character and is counted.
    f.machine.FillScreen('.', 0x07);
    const VideoPage before = f.machine.Cells();
    WriteAt(f.tk, row.column, row.row, 15, 1, row.text);
    EXPECT_EQ(WrittenCells(before, f.machine.Cells()), row.written) << row.name;
  }
}

TEST(WriteAtTest, TextLeftOfColumnOneRunsOnFromTheRowAbove) {
  ToolkitFixture f;
  // Cells are addressed in one line across the page: row 5, column -1 is cell 4 * 80 - 2 = 318
  // counted from 0, which is row 4, column 79.
  WriteAt(f.tk, -1, 5, 14, 4, "abcd");
  EXPECT_EQ(f.machine.RowText(4, 79, 80), "ab");
  EXPECT_EQ(f.machine.RowText(5, 1, 2), "cd");
  EXPECT_EQ(f.machine.AttrAt(79, 4), 0x4E);
}

TEST(WriteAtTest, RowOneLeftOfThePageWritesOnlyWhatIsOnTheScreen) {
  ToolkitFixture f;
  // The five characters fall on cells -3 to 1 counted from 0. The first three lie before the page
  // and must be left out, so only "de" appears.
  WriteAt(f.tk, -2, 1, 15, 1, "abcde");
  EXPECT_EQ(f.machine.RowText(1, 1, 3), "de ");
}

TEST(WriteAtTest, AttributeIsForegroundPlusSixteenTimesBackground) {
  struct Row {
    std::uint8_t fg, bg, attribute;
  };
  // Backgrounds above 7 are kept whole and reach the top bit: 2 + 16 * 15 = 242.
  for (const Row& row : {Row{15, 1, 0x1F}, Row{2, 15, 242}, Row{2, 14, 226},
                         Row{0, 7, 0x70}, Row{14, 4, 0x4E}}) {
    ToolkitFixture f;
    WriteAt(f.tk, 10, 10, row.fg, row.bg, "x");
    EXPECT_EQ(f.machine.AttrAt(10, 10), row.attribute)
        << int(row.fg) << " on " << int(row.bg);
  }
}

TEST(WriteAtTest, ControlCodesAreGlyphsAndTheCursorStays) {
  ToolkitFixture f;
  f.tk.console().CursorTo(3, 3);
  // The list of characters keeps the final zero in the string; a plain literal passed as a C
  // string would end before it.
  const std::string text = {'\r', '\a', '\n', '\0'};
  WriteAt(f.tk, 10, 10, 15, 0, text);
  EXPECT_EQ(f.machine.RowText(10, 10, 13), text);
  EXPECT_EQ(f.machine.BellCount(), 0);
  // Writing through the console reveals where its cursor stands: the z lands at 3,3 only if
  // WriteAt left it alone.
  f.tk.console().ConsoleWrite("z");
  EXPECT_EQ(f.machine.CharAt(3, 3), 'z');
}

TEST(ScreenImageTest, SaveThenRestoreGivesBackTheScreenAndTheHeap) {
  ToolkitFixture f;
  f.machine.PutText(1, 1, "start", 0x1E);
  const VideoPage original = f.machine.Cells();
  const auto free_before = f.platform.machine.HeapFreeTotal();
  ScreenImage a;
  ScreenImage b;
  SaveScreen(f.tk, a);
  // One image takes 80 * 25 cells of two bytes, 4000 in all.
  EXPECT_EQ(f.platform.machine.HeapFreeTotal(), free_before - 4000);
  WriteAt(f.tk, 1, 1, 15, 4, "first");
  SaveScreen(f.tk, b);
  WriteAt(f.tk, 1, 2, 15, 4, "second");
  // The images are restored in the reverse order of saving. The inner one brings back "first"
  // without "second", and the outer one then brings back the original page.
  RestoreScreen(f.tk, b);
  EXPECT_EQ(f.machine.RowText(1, 1, 5), "first");
  EXPECT_EQ(f.machine.CharAt(1, 2), ' ');
  RestoreScreen(f.tk, a);
  EXPECT_EQ(DescribeDifference(original, f.machine.Cells()), "");
  EXPECT_EQ(f.platform.machine.HeapFreeTotal(), free_before);
}

TEST(ScreenImageTest, RestoringTwiceOrNeverSavedTouchesNothing) {
  ToolkitFixture f;
  ScreenImage never_saved;
  WriteAt(f.tk, 1, 1, 15, 4, "now");
  const VideoPage now = f.machine.Cells();
  RestoreScreen(f.tk, never_saved);
  EXPECT_EQ(DescribeDifference(now, f.machine.Cells()), "");

  ScreenImage image;
  SaveScreen(f.tk, image);
  RestoreScreen(f.tk, image);
  const auto free_after = f.platform.machine.HeapFreeTotal();
  WriteAt(f.tk, 1, 1, 15, 4, "later");
  const VideoPage later = f.machine.Cells();
  // The first restore has already released the image, so this one must neither redraw the page nor
  // free the block again. The unchanged free total checks the latter.
  RestoreScreen(f.tk, image);
  EXPECT_FALSE(image.holds_image());
  EXPECT_EQ(DescribeDifference(later, f.machine.Cells()), "");
  EXPECT_EQ(f.platform.machine.HeapFreeTotal(), free_after);
}

TEST(ScreenImageTest, SaveWithTooLittleHeapGoesToTheOverflowScreen) {
  struct Row {
    std::size_t heap;
    bool overflows;
  };
  // The two sizes sit on either side of the 4000 bytes an image needs, so the comparison must
  // accept an exact fit.
  for (const Row& row : {Row{3999, true}, Row{4000, false}}) {
    ToolkitFixture f({}, row.heap);
    ScreenImage image;
    bool ended = false;
    try {
      SaveScreen(f.tk, image);
    } catch (const ProgramEnd& end) {
      ended = true;
      EXPECT_EQ(end.exit_code, 203);
    }
    EXPECT_EQ(ended, row.overflows) << row.heap;
    EXPECT_EQ(f.heap_exhausted.calls, row.overflows ? 1 : 0) << row.heap;
    EXPECT_EQ(image.holds_image(), !row.overflows) << row.heap;
  }
}

TEST(ScreenImageTest, EnoughBytesInPiecesFailsInTheAllocationWith203) {
  ToolkitFixture f({}, 6000);
  // 2000 + 2000 free in two pieces: the free-total test passes, the
  // allocation cannot.
  const HeapBlock first = f.platform.machine.HeapAlloc(2000);
  // This block has to stay allocated: it keeps the freed 2000 bytes before it apart from the 2000
  // after it. Releasing it would join them and let the save succeed.
  const HeapBlock middle = f.platform.machine.HeapAlloc(2000);
  (void)middle;
  f.platform.machine.HeapFree(first);
  ScreenImage image;
  try {
    SaveScreen(f.tk, image);
    FAIL() << "the save should not have found a block";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exit_code, 203);
  }
  // The handler for too little memory was not called, because the total of 4000 is enough. The 203
  // came from the failed allocation instead.
  EXPECT_EQ(f.heap_exhausted.calls, 0);
}

TEST(ScreenImageTest, HasFreeMemoryComparesWithTheFreeTotal) {
  ToolkitFixture f({}, 100);
  EXPECT_TRUE(HasFreeMemory(f.tk, 100));
  EXPECT_FALSE(HasFreeMemory(f.tk, 101));
  // The request is compared as a signed number. Turned into an unsigned one, -5 would become huge
  // and the answer would be false.
  EXPECT_TRUE(HasFreeMemory(f.tk, -5));
}

TEST(ScreenImageTest, SaveAndRestoreSwitchTheBreakChecksOff) {
  ToolkitFixture f;
  f.platform.machine.SetBreakCheck(true);
  f.platform.machine.SetConsoleBreakCheck(true);
  ScreenImage image;
  SaveScreen(f.tk, image);
  EXPECT_FALSE(f.platform.machine.dos_break_check());
  EXPECT_FALSE(f.platform.machine.console_break_check());
  // Switched on again so that the false below can only come from RestoreScreen, not be left over
  // from the save.
  f.platform.machine.SetBreakCheck(true);
  RestoreScreen(f.tk, image);
  EXPECT_FALSE(f.platform.machine.dos_break_check());
}

}  // namespace
}  // namespace zorvelan
