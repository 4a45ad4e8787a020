// SPDX-License-Identifier: GPL-3.0-or-later
// The numbered error box: its screen, the alarm, the OK button's keys and
// mouse, the press animation and its pauses, and the screen given back.
#include "messages/error_box.hpp"

#include <gtest/gtest.h>

#include "messages/error_messages.hpp"
#include "messages/sound_cues.hpp"
#include "platform/cp437.hpp"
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

// One sweep's length, as the box waits through it.
constexpr std::uint64_t kSweepUs = 3081 * kSweepStepMicroseconds + 25'000;
// ShowError(code, 3) on a fresh machine: the box and the button stand once
// the three sweeps are over.
constexpr std::uint64_t kButtonShownMs = (3 * kSweepUs) / 1000 + 1;

// The constructor takes the machine options and the session switches so that derived fixtures can
// choose another display or turn the sound off before the toolkit starts.
class ErrorBoxTest : public ::testing::Test {
 protected:
  explicit ErrorBoxTest(HeadlessMachine::Options options = {},
                        const SessionSwitches& switches = {})
      : f(options, kHeapBytes, switches) {
    // The dots and the word at columns 30 to 39 of row 15 lie where the box is drawn, so a screen
    // that is given back incompletely differs from the one saved before.
    f.machine.FillScreen('.', 0x07);
    f.machine.PutText(30, 15, "underneath", 0x1E);
    ToolkitStart(f.tk);
  }

  // Runs one box from start to close. The box lives just for this call, so its last key is copied
  // to the fixture before it goes. Keys, mouse states and snapshots must be scheduled beforehand,
  // because ShowError returns once the box has closed.
  void Show(std::int16_t code, std::int16_t sweeps = 3) {
    ErrorBox box(f.tk);
    box.InitErrorBox();
    box.ShowError(code, sweeps);
    last_key = box.last_key();
  }

  ToolkitFixture f;
  std::uint8_t last_key = 0;
};

TEST_F(ErrorBoxTest, DrawsTheMessageAndTheButtonInTheErrorColours) {
  // The snapshot is taken 10 ms before Enter arrives, while the button waits unpressed. The live
  // screen cannot be used for these checks, as the box is gone when Show returns.
  f.machine.SnapshotAt(kButtonShownMs);
  f.machine.KeysAt(kButtonShownMs + 10, {pc_key::kEnter});
  Show(106);
  const VideoPage& shown = f.machine.Snapshot(kButtonShownMs);
  const auto cell = [&shown](int column, int row) {
    return PageChar(shown, column, row);
  };
  const auto attr = [&shown](int column, int row) {
    return PageAttr(shown, column, row);
  };
  EXPECT_EQ(cell(11, 10), 201);
  EXPECT_EQ(cell(71, 20), 188);
  EXPECT_EQ(attr(40, 12), 0x4E) << "yellow on red";
  for (const MessageLine& line : ErrorMessageLines(106)) {
    for (std::size_t i = 0; i < line.text.size(); ++i) {
      // The cast matters for accented letters: their CP437 codes lie above 127 and would compare
      // as negative numbers where char is signed.
      EXPECT_EQ(cell(line.column + static_cast<int>(i), line.row),
                static_cast<std::uint8_t>(line.text[i]));
    }
  }
  EXPECT_EQ(cell(39, 19), 'O');
  EXPECT_EQ(cell(40, 19), 'K');
  // An attribute holds the background in its high half and the foreground in its low half: 0x2F is
  // 2, green, under 15, white, and 0x2E puts 14, yellow, on the same green.
  EXPECT_EQ(attr(39, 19), 0x2F) << "white on green";
  EXPECT_EQ(attr(40, 19), 0x2E) << "yellow K";
  EXPECT_EQ(cell(34, 18), 201);
  EXPECT_EQ(cell(46, 20), 188);
  // The button's frame covers columns 34 to 46 and rows 18 to 20. The shadow falls one column to
  // the left and one row below, so its corner is at column 33, row 21.
  EXPECT_EQ(attr(33, 21), 8) << "the button's shadow";
}

TEST_F(ErrorBoxTest, GivesTheScreenAndTheHeapBackExactly) {
  // Both reference values are taken after ToolkitStart, so what the start itself changes does not
  // count as a difference left by the box.
  const VideoPage before = f.machine.Cells();
  const auto free_before = f.platform.machine.HeapFreeTotal();
  f.machine.KeysAt(kButtonShownMs, {pc_key::kEnter});
  Show(201);
  EXPECT_EQ(DescribeDifference(before, f.machine.Cells()), "");
  EXPECT_EQ(f.platform.machine.HeapFreeTotal(), free_before);
  // Bit 5 of the cursor's start line, 0x20, switches the text cursor off.
  EXPECT_EQ(f.machine.CursorStartLine(), 0x20) << "the cursor stays hidden";
  EXPECT_FALSE(f.machine.MousePointerShown());
}

TEST_F(ErrorBoxTest, PressAnimationAttributesAndPauses) {
  // Enter arrives 5 ms after the button is shown. The snapshots below each lie 1 ms past a change:
  // the tone ends at +50, the press at +200 and the released button at +250, which gives +51, +201
  // and +251.
  const std::uint64_t ok = kButtonShownMs + 5;
  f.machine.KeysAt(ok, {pc_key::kEnter});
  f.machine.SnapshotAt(ok + 50 + 1);             // pressed
  f.machine.SnapshotAt(ok + 50 + 150 + 1);       // released, one row lower
  f.machine.SnapshotAt(ok + 50 + 150 + 50 + 1);  // button gone, box stays
  Show(106);
  const auto attr = PageAttr;
  const auto cell = PageChar;
  const VideoPage& pressed = f.machine.Snapshot(ok + 51);
  // Pressing swaps the two halves of the attributes: white on green 0x2F turns into 0xF2, which is
  // 242, and the yellow K's 0x2E turns into 0xE2, which is 226.
  EXPECT_EQ(attr(pressed, 36, 19), 242);
  EXPECT_EQ(attr(pressed, 40, 19), 226);
  const VideoPage& released = f.machine.Snapshot(ok + 201);
  // The released button's bottom frame moves from row 20 to 21 while the top frame of the pressed
  // one remains at row 18, so the button now spans four rows.
  EXPECT_EQ(cell(released, 36, 20), ' ') << "the lowered label row";
  EXPECT_EQ(cell(released, 34, 21), 200) << "the lowered bottom frame";
  EXPECT_EQ(cell(released, 39, 19), 'O');
  EXPECT_EQ(attr(released, 39, 19), 0x2F);
  EXPECT_EQ(cell(released, 34, 18), 201) << "the pressed top frame stays";
  const VideoPage& box_only = f.machine.Snapshot(ok + 251);
  EXPECT_EQ(cell(box_only, 39, 19), ' ');
  EXPECT_EQ(attr(box_only, 39, 19), 0x4E);
  // Tone 50, pressed 150, released 50, box alone 100.
  EXPECT_EQ(f.machine.NowMs(), ok + 350);
  const auto& log = f.machine.SpeakerLog();
  ASSERT_GE(log.size(), 2u);
  // The log ends with the entry that stops the tone, so the tone itself is the one before it. Its
  // time is in microseconds, hence the factor 1000 on the milliseconds of the key.
  EXPECT_EQ(log[log.size() - 2].hertz, 450);
  EXPECT_EQ(log[log.size() - 2].at_us, ok * 1000);
}

// Letters are compared in upper case, so k and K act alike. An extended key sends 0 and then its
// scan code; Left arrow's 75 is also the code of 'K' and closes the box, while Right arrow's 77
// does not.
TEST_F(ErrorBoxTest, KeysThatCloseAndKeysThatDoNot) {
  struct Row {
    const char* name;
    std::vector<std::uint8_t> codes;
    bool closes;
    std::uint8_t last_key;
  };
  const Row rows[] = {
      {"Enter", {pc_key::kEnter}, true, pc_key::kEnter},
      {"Esc", {pc_key::kEsc}, true, pc_key::kEsc},
      {"k", {'k'}, true, 'K'},
      {"K", {'K'}, true, 'K'},
      {"Left arrow", {0, 75}, true, 'K'},
      {"x", {'x'}, false, 'X'},
      {"o", {'o'}, false, 'O'},
      {"Right arrow", {0, 77}, false, 77},
  };
  for (const Row& row : rows) {
    ToolkitFixture g;
    ToolkitStart(g.tk);
    for (const std::uint8_t code : row.codes) {
      // An extended key is fed as two separate codes at the same moment, the 0 first, as the box
      // would read them from the keyboard.
      g.machine.KeysAt(kButtonShownMs, {code});
    }
    // A later Enter closes whatever the first key did not.
    g.machine.KeysAt(kButtonShownMs + 1000, {pc_key::kEnter});
    ErrorBox box(g.tk);
    box.InitErrorBox();
    box.ShowError(106, 3);
    // Closing takes 350 ms after the accepted key: 50 for the tone, 150 pressed, 50 released and
    // 100 for the box alone. Subtracting them gives the moment at which the key was taken.
    const std::uint64_t closed_at = g.machine.NowMs() - 350;
    EXPECT_EQ(closed_at, row.closes ? kButtonShownMs : kButtonShownMs + 1000)
        << row.name;
    // In the other rows the later Enter closes the box, so the last key would say nothing about
    // the key under test.
    if (row.closes) {
      EXPECT_EQ(box.last_key(), row.last_key) << row.name;
    }
  }
}

// The clickable area is the whole frame, borders included: columns 34 to 46 and rows 18 to 20.
// Buttons are bits, 1 for left and 2 for right; either alone closes the box, but 3, both together,
// does not.
TEST_F(ErrorBoxTest, MousePressOnTheFrameCloses) {
  struct Row {
    const char* name;
    int column, row;
    std::uint16_t buttons;
    bool closes;
    // Rows that leave this out test the box in its usual place. With 2, the area moves up to rows
    // 16 to 18, so the usual label row 19 falls just below it.
    std::int16_t rows_up = 0;
  };
  const Row rows[] = {
      {"left on the label", 40, 19, 1, true},
      {"right on the label", 40, 19, 2, true},
      {"top-left corner", 34, 18, 1, true},
      {"bottom-right corner", 46, 20, 2, true},
      {"both buttons", 40, 19, 3, false},
      {"one column left of the frame", 33, 19, 1, false},
      {"one column right of the frame", 47, 19, 1, false},
      {"one row above", 40, 17, 1, false},
      {"one row below", 40, 21, 1, false},
      {"no button", 40, 19, 0, false},
      // A lifted box takes its button's place for the mouse with it.
      {"lifted: top-left corner", 34, 16, 1, true, 2},
      {"lifted: bottom-right corner", 46, 18, 2, true, 2},
      {"lifted: one row below", 40, 19, 1, false, 2},
      {"lifted: on the label", 40, 17, 1, true, 2},
  };
  for (const Row& row : rows) {
    ToolkitFixture g;
    ToolkitStart(g.tk);
    g.machine.MouseOnCellAt(kButtonShownMs, row.column, row.row, row.buttons);
    // The mouse state is replaced before the fallback Enter at +1000, so in the rows that must not
    // close the box the closing comes from the key alone.
    g.machine.MouseAt(kButtonShownMs + 500, {});
    g.machine.KeysAt(kButtonShownMs + 1000, {pc_key::kEnter});
    ErrorBox box(g.tk, row.rows_up);
    box.InitErrorBox();
    box.ShowError(201, 3);
    const std::uint64_t closed_at = g.machine.NowMs() - 350;
    EXPECT_EQ(closed_at, row.closes ? kButtonShownMs : kButtonShownMs + 1000)
        << row.name;
  }
}

// Lifted two rows, the box is the same box two rows higher at every stage,
// and nothing of it, not even the released button's shadow, reaches row 21.
TEST_F(ErrorBoxTest, LiftedBoxIsTheSameBoxTwoRowsHigher) {
  constexpr int kUp = 2;
  struct Stage {
    const char* name;
    std::uint64_t at_ms;
  };
  const std::uint64_t ok = kButtonShownMs + 5;
  const Stage stages[] = {{"button shown", kButtonShownMs},
                          {"pressed", ok + 51},
                          {"released", ok + 201},
                          {"button gone", ok + 251}};
  // Plays the same schedule on the machine it is given. The caller owns both machines, because
  // their snapshots are compared after the two runs.
  const auto run = [&](std::int16_t rows_up, ToolkitFixture& g) {
    g.machine.FillScreen('.', 0x07);
    ToolkitStart(g.tk);
    for (const Stage& stage : stages) {
      g.machine.SnapshotAt(stage.at_ms);
    }
    g.machine.KeysAt(ok, {pc_key::kEnter});
    ErrorBox box(g.tk, rows_up);
    box.InitErrorBox();
    box.ShowError(106, 3);
  };
  ToolkitFixture in_place;
  ToolkitFixture lifted;
  run(0, in_place);
  run(kUp, lifted);
  for (const Stage& stage : stages) {
    const VideoPage& expected = in_place.machine.Snapshot(stage.at_ms);
    const VideoPage& got = lifted.machine.Snapshot(stage.at_ms);
    for (int row = 1; row <= kRows; ++row) {
      for (int column = 1; column <= kColumns; ++column) {
        // Row r of the lifted screen must equal row r + 2 of the other. For the last two rows
        // there is no such row, so the untouched dots with attribute 0x07 are expected there.
        const bool below = row + kUp > kRows;
        const std::uint8_t want_char =
            below ? '.' : PageChar(expected, column, row + kUp);
        const std::uint8_t want_attr =
            below ? 0x07 : PageAttr(expected, column, row + kUp);
        ASSERT_EQ(PageChar(got, column, row), want_char)
            << stage.name << ", column " << column << ", row " << row;
        ASSERT_EQ(PageAttr(got, column, row), want_attr)
            << stage.name << ", column " << column << ", row " << row;
      }
    }
    // This row matches row 23 of the box in place. Checking it against plain dots also catches a
    // stray mark that both runs might share.
    EXPECT_EQ(PageText(got, 21), std::string(kColumns, '.')) << stage.name;
    for (int column = 1; column <= kColumns; ++column) {
      EXPECT_EQ(PageAttr(got, column, 21), 0x07)
          << stage.name << ", column " << column;
    }
  }
  EXPECT_EQ(lifted.machine.NowMs(), in_place.machine.NowMs());
  EXPECT_EQ(
      DescribeDifference(in_place.machine.Cells(), lifted.machine.Cells()), "");
}

// With 0 sweeps the box is ready at once and takes the Enter queued at time 0. The log then holds
// two entries, the 450 Hz tone and its end.
TEST_F(ErrorBoxTest, SweepsOnlyWhenAskedAndTheOkToneAlways) {
  f.machine.KeysAt(0, {pc_key::kEnter});
  Show(201, 0);
  const auto& log = f.machine.SpeakerLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].hertz, 450);
}

class QuietErrorBoxTest : public ErrorBoxTest {
 protected:
  QuietErrorBoxTest() : ErrorBoxTest({}, testing::kSoundOff) {}
};

TEST_F(QuietErrorBoxTest, SoundDisabledSilencesAlarmAndTone) {
  f.machine.KeysAt(0, {pc_key::kEnter});
  Show(106);
  EXPECT_TRUE(f.machine.SpeakerLog().empty());
  // Of the usual 350 ms the tone's 50 fall away with the sound, leaving 150 + 50 + 100. The sweeps
  // take no time either, although three were asked for.
  EXPECT_EQ(f.machine.NowMs(), 300u) << "the pauses stay";
}

TEST_F(ErrorBoxTest, UnknownCodesShowTheDefaultLineAndSharedCodesTheSameBox) {
  // The lambda returns the page by value, as the machine that owns the snapshot is destroyed when
  // it ends.
  const auto screen_for = [](std::int16_t code) {
    ToolkitFixture g;
    ToolkitStart(g.tk);
    g.machine.SnapshotAt(kButtonShownMs);
    g.machine.KeysAt(kButtonShownMs + 1, {pc_key::kEnter});
    ErrorBox box(g.tk);
    box.InitErrorBox();
    box.ShowError(code, 3);
    return g.machine.Snapshot(kButtonShownMs);
  };
  const VideoPage unknown = screen_for(7);
  std::string line;
  for (int column = 30; column < 30 + 19; ++column) {
    // Each cell takes two bytes, the character first. Row 14 starts 13 * 80 cells in, so column 30
    // is cell 1069 and its character lies at offset 2138.
    line.push_back(static_cast<char>(unknown[2 * (13 * 80 + column - 1)]));
  }
  EXPECT_EQ(line, "\"Error Desconocido\"");
  EXPECT_EQ(DescribeDifference(unknown, screen_for(9999)), "");
  EXPECT_EQ(DescribeDifference(screen_for(-1), screen_for(15)), "");
}

class MonochromeErrorBoxTest : public ErrorBoxTest {
 protected:
  MonochromeErrorBoxTest() : ErrorBoxTest({.video_mode = 7}) {}
};

TEST_F(MonochromeErrorBoxTest, BlackOnLightGrey) {
  f.machine.SnapshotAt(kButtonShownMs);
  f.machine.KeysAt(kButtonShownMs + 1, {pc_key::kEnter});
  Show(106);
  // The added 1 picks the attribute byte of the cell at column 41, row 12, inside the box. 0x70 is
  // black, 0, on light grey, 7.
  EXPECT_EQ(f.machine.Snapshot(kButtonShownMs)[2 * (11 * 80 + 40) + 1], 0x70);
}

// The heap is exactly big enough: 24 bytes for the box and 8000 for two screen images. One byte
// lost or kept shows up in the total checked after the call.
TEST(ShowErrorMessageTest, TakesTwentyFourBytesAndGivesThemBack) {
  ToolkitFixture f({}, 8000 + 24);
  ToolkitStart(f.tk);
  f.machine.KeysAt(0, {pc_key::kEnter});
  ShowErrorMessage(f.tk, 106);
  EXPECT_EQ(f.platform.machine.HeapFreeTotal(), 8024u);

  // With the 24 bytes taken first, the two screen images still fit: the box
  // needs 8024 bytes in all. With 23 bytes less, the box itself fails: 203.
  ToolkitFixture g({}, 23);
  ToolkitStart(g.tk);
  // Reaching FAIL means that the call came back although 24 bytes do not fit into 23. The program
  // must end with 203, without a call to the heap-exhausted handler that the fixture counts.
  try {
    ShowErrorMessage(g.tk, 106);
    FAIL();
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exit_code, 203);
    EXPECT_EQ(g.heap_exhausted.calls, 0);
  }
}

}  // namespace
}  // namespace zorvelan
