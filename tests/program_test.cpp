// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program on the headless machine, from start-up to its ways out.
#include "app/program.hpp"

#include <gtest/gtest.h>

#include "app/main_screens.hpp"
#include "messages/error_messages.hpp"
#include "platform/cp437.hpp"
#include "platform/pc_keys.hpp"
#include "tests/support/program_fixture.hpp"
#include "tests/support/run_pace.hpp"
#include "tests/support/screen_text.hpp"

namespace zorvelan {
namespace {

using testing::DescribeDifference;
using testing::kAboutEnterAt;
using testing::kBarMs;
using testing::kBoxCloseMs;
using testing::kFinalFillMs;
using testing::kMainWindowShownAt;
using testing::kStepMs;
using testing::kTypedAt;
using testing::PageAttr;
using testing::PageChar;
using testing::PageText;
using testing::ProgramFixture;
using testing::ToUtf8;

// The screen the program gives back: the starting picture with the elapsed
// line from column 1 of row 25 in the start-up attribute.
VideoPage ExpectedEnd(const VideoPage& start, const std::string& line,
                      std::uint8_t startup_attribute) {
  // A cell takes two bytes, the character and then its attribute, and rows and columns count from
  // 1 on screen but from 0 here. Column 1 of row 25 is therefore byte 2 * (24 * 80) = 3840, with
  // its attribute at 3841.
  VideoPage expected = start;
  for (std::size_t i = 0; i < line.size(); ++i) {
    expected[2 * (24 * 80 + i)] = static_cast<std::uint8_t>(line[i]);
    // The mask drops bit 7, so 0x87 would be expected as 0x07. The cells after the line keep what
    // the starting picture had there.
    expected[2 * (24 * 80 + i) + 1] = startup_attribute & 0x7F;
  }
  return expected;
}

// A starting picture that is easy to recognise anywhere on the screen.
void PaintStartingPicture(HeadlessMachine& m) {
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      // Character and attribute both change from one column to the next, so a picture put back one
      // cell off fails the comparison. Cell (1, 1) gets 'c' with attribute 8.
      const char c = static_cast<char>('a' + (row + column) % 26);
      // The remainder by 128 keeps bit 7 of the attribute clear.
      m.PutText(column, row, std::string_view(&c, 1),
                static_cast<std::uint8_t>((row * 7 + column) % 128));
    }
  }
}

// Follows one accepted line through the whole run by the machine's clock. Keys and snapshots are
// booked before Run, because Run returns only when the program has ended.
TEST(ProgramTest, TheRoadOfMinusTwelve) {
  ProgramFixture f;
  PaintStartingPicture(f.machine);
  const VideoPage start = f.machine.Cells();
  f.machine.KeysAt(kAboutEnterAt, {pc_key::kEnter});
  f.machine.TypeAt(kTypedAt, " -12\r");
  const std::uint64_t bar_done = kTypedAt + kBarMs;
  f.machine.SnapshotAt(bar_done);
  f.machine.SnapshotAt(bar_done + 150);
  f.machine.SnapshotAt(bar_done + 750);
  // An accepted line takes one step more than it has characters: " -12" has four, so five steps of
  // 150 ms pass before the final fill. With typing at 5250 ms, the bar ends at 20250 and the run
  // at 49500.
  const std::uint64_t run_done = bar_done + 5 * kStepMs + kFinalFillMs;
  // The last millisecond before the result, when the bar must already be full but still on the
  // screen.
  f.machine.SnapshotAt(run_done - 1);
  f.machine.TypeAt(run_done + 2000, "N");
  f.machine.SnapshotAt(run_done + 1000);

  const ProgramResult result = f.Run();
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_FALSE(f.machine.ScriptExhausted());

  const VideoPage& bar = f.machine.Snapshot(bar_done);
  int white = 0;
  // Columns 12 to 68 are the bar's 57 cells, and 219 is the full block of code page 437. At the
  // end of the first stage 30 of them are filled; the final fill completes the rest.
  for (int column = 12; column <= 68; ++column) {
    white += PageChar(bar, column, 13) == 219 ? 1 : 0;
  }
  EXPECT_EQ(white, 30);

  // The figure counts down: one step in, three of the four characters are left, which gives 75%.
  // The blanks up to column 61 are compared too, so that a shorter figure such as 0% may not leave
  // an old digit behind.
  EXPECT_EQ(PageText(f.machine.Snapshot(bar_done + 150), 14, 42, 61),
            "UN MOMENTO: 75%     ");
  EXPECT_EQ(PageText(f.machine.Snapshot(bar_done + 750), 14, 42, 61),
            "UN MOMENTO: 0%      ");
  EXPECT_EQ(PageText(f.machine.Snapshot(run_done - 1), 13, 12, 68),
            std::string(57, static_cast<char>(219)));
  EXPECT_EQ(PageText(f.machine.Snapshot(run_done + 1000), 10, 20, 35),
            "EL VALOR ES: -12");

  // 4.25 s of start-up, 1 s before typing, 15 s of bar, five characters of
  // 150 ms, 28.5 s of bar, 2 s at the prompt.
  EXPECT_EQ(ToUtf8(result.elapsed_line), "Tiempo Transcurrido: 00:00:51.50");
  // The start-up attribute is read from cell (1, 1) of the picture, where it is 1 * 7 + 1 = 8. The
  // test that starts with the cursor elsewhere takes it from the cell under that cursor.
  const VideoPage expected =
      ExpectedEnd(start, result.elapsed_line, PageAttr(start, 1, 1));
  EXPECT_EQ(DescribeDifference(expected, f.machine.Cells()), "");
}

// One line the automaton refuses, with what the screen must show for it. The index sets the
// timing, while the label holds the position the user is told, and the two can differ: in "12 3"
// the run stops at the fourth character, but the label says 3 because the blank is left out.
struct RejectedLine {
  const char* name;
  std::string line;
  std::int16_t code;
  int index;  // the character the run stops at, blanks counted
  std::string label;
  // The frame closes right behind the label, which starts at column 10, so this is 10 plus the
  // label's length: 42 characters give 52.
  int right_frame_column;
};

// GoogleTest finds this by the argument's type and prints the name in place of the raw bytes of
// the structure.
void PrintTo(const RejectedLine& line, std::ostream* os) { *os << line.name; }

class RejectedLineTest : public ::testing::TestWithParam<RejectedLine> {};

TEST_P(RejectedLineTest, ShowsTheBoxThenThePosition) {
  const RejectedLine& p = GetParam();
  ProgramFixture f;
  f.machine.KeysAt(kAboutEnterAt, {pc_key::kEnter});
  f.machine.TypeAt(kTypedAt, p.line + "\r");
  // A rejected line stops at the offending character, so only index steps pass, without the extra
  // one of an accepted line. For "12a" that is 5250 + 15000 + 3 * 150, and one second more puts
  // the snapshot well inside the time the box waits for Enter.
  const std::uint64_t box_at = kTypedAt + kBarMs + p.index * kStepMs + 1000;
  f.machine.SnapshotAt(box_at);
  f.machine.KeysAt(box_at + 500, {pc_key::kEnter});
  // The final fill starts only after the box has closed, so its time counts from the Enter that
  // dismisses the box.
  const std::uint64_t result_at = box_at + 500 + kBoxCloseMs + kFinalFillMs;
  f.machine.SnapshotAt(result_at + 10);
  f.machine.TypeAt(result_at + 1000, "n");
  const ProgramResult result = f.Run();
  EXPECT_EQ(result.exit_code, 0);

  const VideoPage& box = f.machine.Snapshot(box_at);
  // The comparison covers 59 columns, so the first line of the message must be exactly that wide,
  // padding included.
  EXPECT_EQ(PageText(box, 12, 12, 70),
            std::string(ErrorMessageLines(p.code)[0].text));
  const VideoPage& shown = f.machine.Snapshot(result_at + 10);
  EXPECT_EQ(PageText(shown, 7, 31, 42), " RESULTADOS ");
  EXPECT_EQ(PageText(shown, 10, 10, 9 + int(p.label.size())), p.label);
  EXPECT_EQ(PageChar(shown, p.right_frame_column, 10), 186);
  // A blank just outside the frame shows that the window was not drawn wider than its label needs.
  EXPECT_EQ(PageChar(shown, p.right_frame_column + 1, 10), ' ');
  EXPECT_EQ(PageText(shown, 15, 20, 47),
            std::string("Repetir la Operación? [S/N] "_cp437));
  EXPECT_EQ(PageAttr(shown, 20, 15), 0x1E);
  EXPECT_EQ(PageAttr(shown, 10, 10), 0x70);
  EXPECT_EQ(PageText(shown, 20, 5, 9), "[Esc]");
  EXPECT_EQ(f.machine.CursorStartLine(), 6) << "the way out's cursor";
}

// The range errors stop at the digit that leaves the range, not at the end of the line: 12345
// still fits, 123456 does not, hence position 6. The names become part of the test names, so they
// must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Lines, RejectedLineTest,
    ::testing::Values(
        RejectedLine{"BlankInside", "12 3", 106, 4,
                     "EL ERROR OCURRIO EN LA POSICION: 3 -> 12 3", 52},
        RejectedLine{"BelowTheRange", "-32768", 201, 6,
                     "EL ERROR OCURRIO EN LA POSICION: 6 -> -32768", 54},
        RejectedLine{"LongestLabel", "000000000x", 106, 10,
                     "EL ERROR OCURRIO EN LA POSICION: 10 -> 000000000x", 59},
        RejectedLine{"Letter", "12a", 106, 3,
                     "EL ERROR OCURRIO EN LA POSICION: 3 -> 12a", 51},
        RejectedLine{"TooLarge", "40000", 201, 5,
                     "EL ERROR OCURRIO EN LA POSICION: 5 -> 40000", 53},
        // The field holds ten characters: the eleventh typed is dropped,
        // and the line the run reads ends at the tenth.
        RejectedLine{"EleventhCharacterDropped", "12345678901", 201, 6,
                     "EL ERROR OCURRIO EN LA POSICION: 6 -> 1234567890", 58}),
    [](const auto& info) { return info.param.name; });

TEST(ProgramTest, BlankThenMinusFiveShowsTheValue) {
  ProgramFixture f;
  f.machine.KeysAt(kAboutEnterAt, {pc_key::kEnter});
  f.machine.TypeAt(kTypedAt, " -5\r");
  const std::uint64_t result_at =
      kTypedAt + kBarMs + 4 * kStepMs + kFinalFillMs;
  f.machine.SnapshotAt(result_at + 10);
  f.machine.TypeAt(result_at + 100, "N");
  EXPECT_EQ(f.Run().exit_code, 0);
  EXPECT_EQ(PageText(f.machine.Snapshot(result_at + 10), 10, 20, 34),
            "EL VALOR ES: -5");
}

TEST(ProgramTest, LeavingFromTheFieldGivesTheStartScreenBack) {
  // Enter on an empty field, Esc, Esc after typing, and Enter on blanks alone must end alike. The
  // elapsed time of 5.25 s is just the moment of typing, which proves that no bar was run.
  for (const std::string keys : {"\r", "\x1b", "12\x1b", "   \r"}) {
    ProgramFixture f({.cursor_at_start = {7, 9}});
    PaintStartingPicture(f.machine);
    const VideoPage start = f.machine.Cells();
    const std::uint8_t startup_attribute = f.machine.AttrAt(7, 9);
    f.machine.KeysAt(kAboutEnterAt, {pc_key::kEnter});
    f.machine.TypeAt(kTypedAt, keys);
    const ProgramResult result = f.Run();
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(testing::ToUtf8(result.elapsed_line),
              "Tiempo Transcurrido: 00:00:05.25");
    EXPECT_EQ(DescribeDifference(
                  ExpectedEnd(start, result.elapsed_line, startup_attribute),
                  f.machine.Cells()),
              "");
    EXPECT_EQ(f.machine.CursorStartLine(), 6);
    // The elapsed line is 32 characters long, so the cursor rests in the column after it.
    EXPECT_EQ(f.machine.Cursor().column, 33);
    EXPECT_EQ(f.machine.Cursor().row, 25);
  }
}

TEST(ProgramTest, StartUpDrawsAboutBannerAndMainWindowOverThePicture) {
  ProgramFixture f;
  PaintStartingPicture(f.machine);
  const VideoPage start = f.machine.Cells();
  f.machine.SnapshotAt(500);
  f.machine.KeysAt(kAboutEnterAt, {pc_key::kEnter});
  f.machine.SnapshotAt(kMainWindowShownAt + 10);
  f.machine.TypeAt(kMainWindowShownAt + 100, "\x1b");
  f.Run();
  const VideoPage& about = f.machine.Snapshot(500);
  EXPECT_EQ(PageText(about, 5, 32, 39), " Acerca ");
  const VideoPage& main = f.machine.Snapshot(kMainWindowShownAt + 10);
  // The upper line is the shorter: 7 blanks in front, 8 behind.
  EXPECT_EQ(PageText(main, 2, 3, 38),
            "       "
            " ZORVELAN [Ver: 2.0] "
            "        ");
  EXPECT_EQ(PageChar(main, 39, 2), 186);
  EXPECT_EQ(PageText(main, 3, 3, 2 + int(kBannerCredit.size())), kBannerCredit);
  EXPECT_EQ(PageAttr(main, 3, 2), 0x70);
  EXPECT_EQ(PageChar(main, 2, 1), 201);
  // The picture has attribute 2 * 7 + 1 = 15 in this cell, so an 8 here can only come from the
  // shadow.
  EXPECT_EQ(PageAttr(main, 1, 2), 8) << "the banner's shadow";
  EXPECT_EQ(PageText(main, 9, 25, 53),
            std::string(" Automata de Estados Finitos "_cp437));
  EXPECT_EQ(PageText(main, 19, 10, 14), "[Esc]");
  EXPECT_EQ(PageText(main, 19, 59, 68), "[F1] Ayuda");
  EXPECT_EQ(PageText(main, 12, 17, 58),
            "Rango de Enteros en Pascal=[-32767..32767]");
  EXPECT_EQ(PageText(main, 14, 18, 37), "INTRODUCE UN ENTERO:");
  EXPECT_EQ(PageAttr(main, 18, 14), 0x70);
  EXPECT_EQ(PageAttr(main, 39, 14), 0x1F) << "the input field";
  EXPECT_EQ(PageText(main, 14, 39, 48), "          ");
  EXPECT_EQ(PageChar(main, 51, 14), 186);
  EXPECT_EQ(PageAttr(main, 30, 9), 0x30);
  // Outside the banner, the window and their shadows, the picture stays.
  EXPECT_EQ(PageChar(main, 75, 5), PageChar(start, 75, 5));
  EXPECT_EQ(PageAttr(main, 75, 22), PageAttr(start, 75, 22));
}

TEST(ProgramTest, HelpFromTheFieldAndBack) {
  ProgramFixture f;
  f.machine.KeysAt(kAboutEnterAt, {pc_key::kEnter});
  std::uint64_t t = kTypedAt;
  f.machine.TypeAt(t, "7x");
  f.machine.SnapshotAt(t + 5);
  // F1 has scan code 59, which is also the character ';', and the field takes either as the help
  // key. The second visit to the help below uses the semicolon.
  f.machine.ExtendedKeyAt(t + 10, pc_scan::kF1);
  f.machine.SnapshotAt(t + 20);  // page 1
  f.machine.ExtendedKeyAt(t + 30, pc_scan::kPageDown);
  // The letters page forward like PageDown, whose scan code 81 is the character 'Q'. From page 2
  // the two of them lead to page 4.
  f.machine.TypeAt(t + 40, "qQ");                       // pages 3, 4
  f.machine.ExtendedKeyAt(t + 50, pc_scan::kPageDown);  // bibliography
  f.machine.SnapshotAt(t + 60);
  f.machine.TypeAt(t + 70, "i");  // page 4 again
  f.machine.SnapshotAt(t + 80);
  f.machine.TypeAt(t + 90, "\x1b");
  f.machine.SnapshotAt(t + 100);  // the field again, blank
  f.machine.TypeAt(t + 110, "5;");
  f.machine.SnapshotAt(t + 120);  // help again
  f.machine.TypeAt(t + 130, "\x1b");
  f.machine.SnapshotAt(t + 140);
  f.machine.TypeAt(t + 150, "\x1b");
  EXPECT_EQ(f.Run().exit_code, 0);

  const VideoPage& typed = f.machine.Snapshot(t + 5);
  EXPECT_EQ(PageText(f.machine.Snapshot(t + 20), 3, 38, 44), " AYUDA ");
  EXPECT_EQ(PageText(f.machine.Snapshot(t + 20), 3, 4, 11), "Pagina 1");
  EXPECT_EQ(PageText(f.machine.Snapshot(t + 60), 5, 34, 47), " BIBLIOGRAFIA ");
  EXPECT_EQ(PageText(f.machine.Snapshot(t + 80), 3, 4, 11), "Pagina 4");
  EXPECT_NE(PageText(f.machine.Snapshot(t + 80), 5, 34, 47), " BIBLIOGRAFIA ")
      << "the bibliography window is gone";
  // Esc gives back the screen as it was at F1, typed text and all; the new
  // cycle's field then starts blank.
  VideoPage at_help = typed;
  EXPECT_EQ(PageText(typed, 14, 39, 40), "7x");
  VideoPage back = f.machine.Snapshot(t + 100);
  EXPECT_EQ(PageText(back, 14, 39, 48), "          ");
  for (int column = 39; column <= 48; ++column) {
    // Only the character bytes are blanked, since the field keeps its colours. Row 14, column 39
    // is byte 2 * (13 * 80 + 38) = 2156.
    at_help[2 * (13 * 80 + column - 1)] = ' ';
  }
  EXPECT_EQ(DescribeDifference(at_help, back), "");
  EXPECT_EQ(PageText(f.machine.Snapshot(t + 120), 3, 4, 11), "Pagina 1");
  EXPECT_EQ(PageText(f.machine.Snapshot(t + 140), 14, 39, 48), "          ");
}

TEST(ProgramTest, RepeatPromptAnswers) {
  struct Row {
    const char* name;
    // Raw bytes as the keyboard delivers them: an extended key is a 0 followed by its scan code.
    std::vector<std::uint8_t> answer;
    bool another_line;
  };
  // Del arrives as 0 and 83, and 83 is also the code of 'S'. The last row sends an extended key
  // whose second byte, 72, is no answer, so the prompt must go on waiting for the 'n'.
  const Row rows[] = {
      {"s", {'s'}, true},
      {"S", {'S'}, true},
      {"Del counts as S", {0, 83}, true},
      {"n", {'n'}, false},
      {"Esc", {pc_key::kEsc}, false},
      {"other keys are ignored", {'x', '1', 13, 0, 72, 'n'}, false},
  };
  for (const Row& row : rows) {
    ProgramFixture f;
    f.machine.KeysAt(kAboutEnterAt, {pc_key::kEnter});
    f.machine.TypeAt(kTypedAt, "1\r");
    const std::uint64_t result_at =
        kTypedAt + kBarMs + 2 * kStepMs + kFinalFillMs;
    for (const std::uint8_t code : row.answer) {
      f.machine.KeysAt(result_at + 100, {code});
    }
    f.machine.SnapshotAt(result_at + 200);
    f.machine.TypeAt(result_at + 300, "\x1b");  // Esc in a new field
    const ProgramResult result = f.Run();
    EXPECT_EQ(result.exit_code, 0) << row.name;
    // Leaving at the prompt leaves the Esc unread; another line reads it.
    EXPECT_EQ(f.machine.PendingKeys(), row.another_line ? 0u : 1u) << row.name;
    if (row.another_line) {
      const VideoPage& after = f.machine.Snapshot(result_at + 200);
      EXPECT_EQ(PageText(after, 14, 39, 48), "          ") << row.name;
      EXPECT_EQ(PageAttr(after, 39, 14), 0x1F) << row.name;
      // The title of the result window must be gone, so the new field does not stand beside an old
      // result.
      EXPECT_EQ(PageText(after, 7, 31, 42), std::string(12, ' ')) << row.name;
    }
  }
}

TEST(ProgramTest, MonochromeColoursOfTheErrorBoxAndTheHelp) {
  ProgramFixture f({.video_mode = 7});
  f.machine.KeysAt(kAboutEnterAt, {pc_key::kEnter});
  f.machine.ExtendedKeyAt(kTypedAt, pc_scan::kF1);
  f.machine.SnapshotAt(kTypedAt + 10);
  // The literal is split because a hexadecimal escape takes in every hex digit that follows:
  // "\x1ba" would be read as one escape, not as Esc and then 'a'.
  f.machine.TypeAt(kTypedAt + 20,
                   "\x1b"
                   "a\r");
  // The letter is refused at the first character, so a single step passes before the box.
  const std::uint64_t box_at = kTypedAt + 20 + kBarMs + kStepMs + 1000;
  f.machine.SnapshotAt(box_at);
  f.machine.KeysAt(box_at + 100, {pc_key::kEnter});
  f.machine.TypeAt(box_at + 100 + kBoxCloseMs + kFinalFillMs + 100, "n");
  EXPECT_EQ(f.Run().exit_code, 0);
  EXPECT_EQ(PageAttr(f.machine.Snapshot(kTypedAt + 10), 10, 5), 0x70);
  EXPECT_EQ(PageAttr(f.machine.Snapshot(box_at), 40, 12), 0x70);
  EXPECT_EQ(f.machine.CursorStartLine(), 12) << "the monochrome underline";
}

// Each cycle runs an accepted line, a rejected one and the help, and the free heap is noted
// whenever the field waits for input. A window image that is not released would lower the later
// readings.
TEST(ProgramTest, TheHeapComesBackAfterEveryCycle) {
  ProgramFixture f;
  std::vector<std::uint32_t> free_at_input;
  const auto note_heap = [&f, &free_at_input](const HeadlessMachine&) {
    // The platform is looked up when the probe fires, not when it is booked.
    free_at_input.push_back(f.platform->machine.HeapFreeTotal());
  };
  f.machine.KeysAt(kAboutEnterAt, {pc_key::kEnter});
  std::uint64_t t = kTypedAt;
  for (int cycle = 0; cycle < 4; ++cycle) {
    f.machine.ProbeAt(t - 1, note_heap);
    // An accepted line.
    f.machine.TypeAt(t, "42\r");
    t += kBarMs + 3 * kStepMs + kFinalFillMs + 100;
    f.machine.TypeAt(t, "s");
    t += 100;
    f.machine.ProbeAt(t - 1, note_heap);
    // A rejected line with its box.
    f.machine.TypeAt(t, "9x\r");
    t += kBarMs + 2 * kStepMs + 1500;
    f.machine.KeysAt(t, {pc_key::kEnter});
    t += kBoxCloseMs + kFinalFillMs + 100;
    f.machine.TypeAt(t, "S");
    t += 100;
    f.machine.ProbeAt(t - 1, note_heap);
    // The help, paged through to the bibliography.
    f.machine.TypeAt(t, ";qqqq\x1b");
    t += 100;
  }
  f.machine.ProbeAt(t - 1, note_heap);
  f.machine.TypeAt(t, "\x1b");
  EXPECT_EQ(f.Run().exit_code, 0);
  // Three readings in each of four cycles and one at the end make 13. Fewer would mean that the
  // keys and the program fell out of step, and the loop below would then prove too little.
  ASSERT_EQ(free_at_input.size(), 13u);
  for (std::size_t i = 0; i < free_at_input.size(); ++i) {
    // Two full screens of 80 * 25 * 2 = 4000 bytes stay saved while the field waits: the start
    // image and the main image.
    EXPECT_EQ(free_at_input[i], kHeapBytes - 2 * 4000) << "input " << i;
  }
}

TEST(ProgramTest, TooLittleHeapForTheRunWindowShowsTheOverflowScreen) {
  // The start and main images fit; the run window's image does not.
  ProgramFixture f({}, 2 * 4000 + 3999);
  f.machine.KeysAt(kAboutEnterAt, {pc_key::kEnter});
  f.machine.TypeAt(kTypedAt, "1\r");
  f.machine.SnapshotAt(kTypedAt + 5000);
  f.machine.TypeAt(kTypedAt + 6000, "x\r");
  const ProgramResult result = f.Run();
  EXPECT_EQ(result.exit_code, 203);
  // The 'x' does not end the wait, and the Enter typed with it ends the program at once, without
  // further delay.
  EXPECT_EQ(f.machine.NowMs(), kTypedAt + 6000);
  const VideoPage& overflow = f.machine.Snapshot(kTypedAt + 5000);
  EXPECT_EQ(
      PageText(overflow, 1, 1, 58),
      std::string(
          "       \" Desbordamiento De La Memoria Del Montón \"        "_cp437));
  EXPECT_EQ(PageText(overflow, 7, 1, 53),
            std::string(
                "Oprima <Enter>...!Se Reiniciará el Sistema Operativo!"_cp437));
  EXPECT_TRUE(result.elapsed_line.empty());
}

// A bad table entry ends in the system error: its box, Enter, then the
// plain screen with the message and the elapsed line, which a terminal
// repeats once the program's own screen is gone.
TEST(ProgramTest, SystemErrorLeavesTheMessageAboveTheElapsedLine) {
  constexpr std::uint8_t kNotAnAction = 9;
  TransitionTableType damaged = TransitionTable;
  // The table is flat, one row of character classes for each state. The damaged entry is the one
  // for a digit in the start state, so the line "1" meets it at its first character.
  damaged[static_cast<std::size_t>(AutomatonState::StateStart) *
              kCharClassCount +
          static_cast<std::size_t>(CharClass::ClassDigit)] = kNotAnAction;
  ProgramFixture f;
  f.machine.KeysAt(kAboutEnterAt, {13});
  f.machine.TypeAt(kTypedAt, "1\r");
  const std::uint64_t box_at = kTypedAt + kBarMs + 10000;
  f.machine.SnapshotAt(box_at);
  f.machine.KeysAt(box_at + 500, {13});
  // The platform is built here and RunProgram called directly, so that the damaged table can be
  // passed in as the definition.
  f.platform = std::make_unique<Platform>(f.machine, f.heap_bytes);
  const ProgramResult result =
      RunProgram(*f.platform, {}, DefinitionFromTable(damaged));

  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(PageText(f.machine.Snapshot(box_at), 13, 30, 46),
            "ERROR DEL SISTEMA");
  EXPECT_EQ(f.machine.RowText(1).substr(0, 17), "ERROR DEL SISTEMA");
  EXPECT_EQ(ToUtf8(result.fatal_message), "ERROR DEL SISTEMA");
  ASSERT_FALSE(result.elapsed_line.empty());
  // The message comes first and each line ends in a newline, both in UTF-8 although the program's
  // screen uses code page 437.
  EXPECT_EQ(LinesForTheNormalScreen(result),
            "ERROR DEL SISTEMA\n" + ToUtf8(result.elapsed_line) + "\n");
}

TEST(ProgramTest, NormalWayOutRepeatsTheElapsedLineAlone) {
  ProgramFixture f;
  f.machine.KeysAt(kAboutEnterAt, {13});
  f.machine.KeysAt(kTypedAt, {27});
  const ProgramResult result = f.Run();
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_TRUE(result.fatal_message.empty());
  ASSERT_FALSE(result.elapsed_line.empty());
  EXPECT_EQ(LinesForTheNormalScreen(result),
            ToUtf8(result.elapsed_line) + "\n");
}

}  // namespace
}  // namespace zorvelan
