// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: its texts and colours, the OK button's keys and mouse, the
// press animation, and the screen given back.
#include "help/about_box.hpp"

#include <gtest/gtest.h>

#include "platform/pc_keys.hpp"
#include "tests/support/screen_text.hpp"
#include "tests/support/toolkit_fixture.hpp"
#include "toolkit/display_state.hpp"

namespace zorvelan {
namespace {

using testing::DescribeDifference;
using testing::PageAttr;
using testing::PageChar;
using testing::PageText;
using testing::ToolkitFixture;

// 350 ms in all, from the key or click that closes the box to the return of ShowAbout; the tests
// subtract it from the clock to find when the box reacted.
constexpr std::uint64_t kAnimationMs = 50 + 150 + 50 + 100;

struct AboutRun {
  explicit AboutRun(const SessionSwitches& switches = {})
      : f({}, kHeapBytes, switches) {
    // The dots and the differently coloured bottom row make a cell that is not put back show up
    // when the page is compared with the one from before.
    f.machine.FillScreen('.', 0x07);
    f.machine.PutText(1, 25, "the bottom row before", 0x1E);
    ToolkitStart(f.tk);
  }

  ToolkitFixture f;
};

TEST(AboutBoxTest, ShowsItsTextsAndGivesTheScreenBack) {
  AboutRun run;
  auto& m = run.f.machine;
  const VideoPage before = m.Cells();
  const auto free_before = run.f.platform.machine.HeapFreeTotal();
  const std::uint8_t attribute_before = run.f.tk.console().attribute();
  m.SnapshotAt(10);
  m.KeysAt(100, {pc_key::kEnter});
  ShowAbout(run.f.tk);

  const VideoPage& shown = m.Snapshot(10);
  // PageText takes the row, then the first and last column, both included: 32 to 39 holds the
  // eight characters of the title with its spaces. PageAttr and PageChar take the column first,
  // then the row.
  EXPECT_EQ(PageText(shown, 5, 32, 39), " Acerca ");
  EXPECT_EQ(PageAttr(shown, 20, 6), 0x7F) << "white on light grey";
  EXPECT_EQ(PageText(shown, 8, 28, 35), "Zorvelan");
  EXPECT_EQ(PageText(shown, 10, 25, 29), "[2.0]");
  EXPECT_EQ(PageText(shown, 12, 27, 26 + int(kAboutFirstCredit.size())),
            kAboutFirstCredit);
  EXPECT_EQ(PageText(shown, 14, 20, 19 + int(kAboutSecondCredit.size())),
            kAboutSecondCredit);
  EXPECT_EQ(PageAttr(shown, 28, 8), 0x70) << "black on light grey";
  // This cell held the first letter of the old bottom row, so a blank here shows that the row was
  // overwritten from its first column.
  EXPECT_EQ(PageChar(shown, 1, 25), ' ');
  EXPECT_EQ(PageText(shown, 25, 2, 1 + int(kAboutContact.size())),
            kAboutContact);
  // The text starts in column 2, so its last column is 1 plus its length, which must not pass the
  // 80th.
  EXPECT_LE(1 + kAboutContact.size(), 80u);
  EXPECT_EQ(PageText(shown, 19, 34, 35), "OK");
  EXPECT_EQ(PageAttr(shown, 35, 19), 0x2E);
  EXPECT_EQ(PageAttr(shown, 17, 6), 8) << "the box's shadow, left";
  EXPECT_EQ(PageAttr(shown, 52, 23), 8) << "the box's shadow, bottom";

  EXPECT_EQ(DescribeDifference(before, m.Cells()), "");
  EXPECT_EQ(run.f.platform.machine.HeapFreeTotal(), free_before);
  EXPECT_EQ(run.f.tk.console().attribute(), attribute_before);
  EXPECT_EQ(m.CursorStartLine(), 0x20);
  EXPECT_FALSE(m.MousePointerShown());
  EXPECT_EQ(m.NowMs(), 100 + kAnimationMs);
}

TEST(AboutBoxTest, PressedLookAndSoundOff) {
  AboutRun run(testing::kSoundOff);
  auto& m = run.f.machine;
  m.KeysAt(100, {'k'});
  m.SnapshotAt(101);
  m.SnapshotAt(251);
  ShowAbout(run.f.tk);
  EXPECT_TRUE(m.SpeakerLog().empty());
  EXPECT_EQ(m.NowMs(), 100 + 300u) << "the pauses are the same without sound";
  // The snapshots fall 1 ms and 151 ms after the key: the first has the button's pressed colours,
  // the second its released look.
  EXPECT_EQ(PageAttr(m.Snapshot(101), 31, 19), 242);
  EXPECT_EQ(PageAttr(m.Snapshot(101), 35, 19), 226);
  EXPECT_EQ(PageChar(m.Snapshot(251), 29, 21), 200)
      << "the released button, one row lower";
  EXPECT_EQ(PageChar(m.Snapshot(251), 34, 19), 'O');
}

TEST(AboutBoxTest, KeysAndMouse) {
  struct Row {
    const char* name;
    std::vector<std::uint8_t> keys;
    int column = 0, row = 0;
    std::uint16_t buttons = 0;
    bool closes;
  };
  // The mouse rows mark out the button as columns 29 to 41 and rows 18 to 20, with a miss one cell
  // beyond each side. The left arrow's second byte, 75, is also the ASCII code of 'K', and it is
  // expected to close the box just as that letter does, while F1's 59 is not.
  const Row rows[] = {
      {"Enter", {pc_key::kEnter}, 0, 0, 0, true},
      {"Esc", {pc_key::kEsc}, 0, 0, 0, true},
      {"k", {'k'}, 0, 0, 0, true},
      {"K", {'K'}, 0, 0, 0, true},
      {"Left arrow", {0, 75}, 0, 0, 0, true},
      {"letter a", {'a'}, 0, 0, 0, false},
      {"F1", {0, 59}, 0, 0, 0, false},
      {"left on the label", {}, 35, 19, 1, true},
      {"right on the top-left corner", {}, 29, 18, 2, true},
      {"left on the bottom-right corner", {}, 41, 20, 1, true},
      {"column 28", {}, 28, 19, 1, false},
      {"column 42", {}, 42, 19, 1, false},
      {"row 17", {}, 35, 17, 1, false},
      {"row 21", {}, 35, 21, 1, false},
      {"both buttons", {}, 35, 19, 3, false},
  };
  for (const Row& row : rows) {
    AboutRun run;
    auto& m = run.f.machine;
    // A two-byte key is queued as two separate bytes at the same moment, zero first.
    for (const std::uint8_t key : row.keys) {
      m.KeysAt(100, {key});
    }
    if (row.column != 0) {
      m.MouseOnCellAt(100, row.column, row.row, row.buttons);
      m.MouseAt(200, {});
    }
    // A way out for the rows that must not close the box: this Enter ends the run at 1000, so that
    // ShowAbout returns and the time tells which input was taken.
    m.KeysAt(1000, {pc_key::kEnter});
    ShowAbout(run.f.tk);
    EXPECT_EQ(m.NowMs() - kAnimationMs, row.closes ? 100u : 1000u) << row.name;
  }
}

TEST(AboutBoxTest, AButtonAlreadyHeldClosesWhenThePointerArrives) {
  AboutRun run;
  auto& m = run.f.machine;
  // The button goes down outside the OK button and is still down when the pointer reaches it at
  // 300, so closing then depends on the button's state and not on a fresh press.
  m.MouseOnCellAt(0, 10, 10, 1);
  m.MouseOnCellAt(300, 30, 19, 1);
  m.KeysAt(1000, {pc_key::kEnter});
  ShowAbout(run.f.tk);
  EXPECT_EQ(m.NowMs() - kAnimationMs, 300u);
}

}  // namespace
}  // namespace zorvelan
