// SPDX-License-Identifier: GPL-3.0-or-later
// The automaton's run screen on its own: the input field's help and
// leaving, the window, the bar, the countdown, the pauses and tones per
// character, and the system-error box for a bad table entry.
#include "automaton/run_screen.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "automaton/run_screen_field.hpp"
#include "messages/elapsed_time.hpp"
#include "messages/sound_cues.hpp"
#include "platform/cp437.hpp"
#include "platform/pc_keys.hpp"
#include "tests/support/run_pace.hpp"
#include "tests/support/screen_text.hpp"
#include "tests/support/toolkit_fixture.hpp"
#include "toolkit/display_state.hpp"

namespace zorvelan {
namespace {

using testing::kBarMs;
using testing::kMainField;
using testing::kStepMs;
using testing::PageAttr;
using testing::PageChar;
using testing::PageText;
using testing::ToolkitFixture;

// One run screen on a fresh machine: the field read, and a line typed
// there run, as the main loop does; value and position start at marks a run
// must overwrite.
struct RunRig {
  // The dots show what the run draws: a cell that still reads '.' was left alone or was put back
  // when the window closed. The switches go to the fixture, so a derived class can change a
  // session setting.
  explicit RunRig(const SessionSwitches& switches = {})
      : f({}, kHeapBytes, switches) {
    f.machine.FillScreen('.', 0x07);
    ToolkitStart(f.tk);
  }

  // Help and leaving return before anything runs, so value, position and input_text keep their
  // starting contents and just the request changes. After a run, position takes the outcome's
  // error_index, which is 0 for an accepted line.
  void RunLine(const TransitionTableType& table = TransitionTable) {
    const FieldEntry entry = ReadInputField(f.tk, kMainField);
    request = entry.request;
    if (entry.request != FieldRequest::kRun) {
      return;
    }
    input_text = entry.line;
    const ScanOutcome outcome =
        RunAutomaton(f.tk, entry.line, DefinitionFromTable(table));
    value = outcome.value;
    position = outcome.error_index;
  }

  ToolkitFixture f;
  FieldRequest request = FieldRequest::kRun;
  std::string input_text;
  std::int16_t value = 1234;
  std::uint16_t position = 4321;
};

// A test uses the rig's members directly and starts on a new machine at time 0. Tests that loop
// over inputs build a RunRig per row, since clock and speaker log carry on within one machine.
class RunScreenTest : public ::testing::Test, protected RunRig {};

// The same with the sound cues left out.
class QuietRunScreenTest : public ::testing::Test, protected RunRig {
 protected:
  QuietRunScreenTest() : RunRig(testing::kSoundOff) {}
};

// Of two characters, the first read leaves 50% and the second 0%. The third step is the end
// marker, which takes as long as a character but no longer lowers the figure.
TEST_F(RunScreenTest, CountdownForTwelve) {
  f.machine.TypeAt(0, "12\r");
  for (int step = 1; step <= 3; ++step) {
    // Moments are booked ahead because the virtual clock passes them inside RunLine.
    f.machine.SnapshotAt(kBarMs + step * kStepMs);
  }
  RunLine();
  const auto text = [this](int step) {
    return PageText(f.machine.Snapshot(kBarMs + step * kStepMs), 14, 42, 61);
  };
  EXPECT_EQ(text(1), "UN MOMENTO: 50%     ");
  EXPECT_EQ(text(2), "UN MOMENTO: 0%      ");
  EXPECT_EQ(text(3), "UN MOMENTO: 0%      ") << "the end marker";
  EXPECT_EQ(value, 12);
  EXPECT_EQ(position, 0);
  EXPECT_EQ(input_text, "12");
}

// One character takes the countdown from 100% straight to 0%: the label
// is three columns shorter, and only its trailing blanks wipe the "0%" and
// the "%" the hundred leaves behind.
TEST_F(RunScreenTest, OneCharacterLineWipesTheHundred) {
  f.machine.TypeAt(0, "7\r");
  // One millisecond after the bar the first character is still in its 100 ms pause, so the
  // countdown shows its starting 100%.
  f.machine.SnapshotAt(kBarMs + 1);
  f.machine.SnapshotAt(kBarMs + kStepMs);
  RunLine();
  EXPECT_EQ(PageText(f.machine.Snapshot(kBarMs + 1), 14, 42, 62),
            "UN MOMENTO: 100%     ");
  EXPECT_EQ(PageText(f.machine.Snapshot(kBarMs + kStepMs), 14, 42, 62),
            "UN MOMENTO: 0%       ");
  EXPECT_EQ(value, 7);
}

// After n of eight characters (8 - n) / 8 is left: 87.5 shows as 88, 62.5 as 62, 37.5 as 38 and
// 12.5 as 12, so an exact half goes to the even neighbour. Rounding halves up would give 63 and
// 13.
TEST_F(RunScreenTest, EightCharacterLinesRoundHalvesToEven) {
  f.machine.TypeAt(0, "00000001\r");
  for (int step = 1; step <= 8; ++step) {
    f.machine.SnapshotAt(kBarMs + step * kStepMs);
  }
  RunLine();
  const char* expected[] = {"88", "75", "62", "50", "38", "25", "12", "0%"};
  for (int step = 1; step <= 8; ++step) {
    EXPECT_EQ(PageText(f.machine.Snapshot(kBarMs + step * kStepMs), 14, 54, 55),
              expected[step - 1])
        << "after character " << step;
  }
}

// The three moments catch the bar's first block, the state after its first 30 cells, and the last
// millisecond before the window closes. The line "7" takes two steps, its character and the end
// mark.
TEST_F(RunScreenTest, WindowBarAndPacing) {
  f.machine.TypeAt(0, "7\r");
  f.machine.SnapshotAt(10);
  f.machine.SnapshotAt(kBarMs + 1);
  f.machine.SnapshotAt(kBarMs + 2 * kStepMs + 57 * 500 - 1);
  RunLine();
  const VideoPage& start = f.machine.Snapshot(10);
  EXPECT_EQ(PageText(start, 11, 29, 51),
            std::string(" Automata en Operación "_cp437));
  EXPECT_EQ(PageText(start, 14, 11, 14), " 0% ");
  EXPECT_EQ(PageText(start, 14, 63, 69), "  100% ");
  // PageChar and PageAttr take the column before the row, while PageText takes the row and then a
  // range of columns. This is column 12 of row 13, the left end of the bar.
  EXPECT_EQ(PageChar(start, 12, 13), 219) << "the first block";
  EXPECT_EQ(PageChar(start, 13, 13), 178);
  EXPECT_EQ(PageAttr(start, 13, 13), 0x07) << "the start-up attribute";
  EXPECT_EQ(PageAttr(start, 12, 13), 0x1F);
  EXPECT_EQ(PageAttr(start, 9, 16), 8) << "the shadow";

  const VideoPage& bar = f.machine.Snapshot(kBarMs + 1);
  EXPECT_EQ(PageText(bar, 13, 12, 41), std::string(30, char(219)));
  EXPECT_EQ(PageText(bar, 13, 42, 68), std::string(27, char(178)));
  EXPECT_EQ(PageText(bar, 14, 42, 61), "UN MOMENTO: 100%    ");

  const VideoPage& full =
      f.machine.Snapshot(kBarMs + 2 * kStepMs + 57 * 500 - 1);
  EXPECT_EQ(PageText(full, 13, 12, 68), std::string(57, char(219)));
  EXPECT_EQ(PageText(full, 14, 42, 53), "            ")
      << "the countdown is gone with the final fill";

  // The final fill costs 57 waits of 500 ms, 28.5 s: the whole width of the bar, not just the 27
  // cells still open.
  EXPECT_EQ(f.machine.NowMs(), kBarMs + 2 * kStepMs + 57 * 500);
  EXPECT_EQ(f.machine.CharAt(40, 13), '.') << "the window is gone";
  EXPECT_EQ(f.tk.console().attribute(), 0x0F) << "white on black";
}

TEST_F(RunScreenTest, EveryCharacterReadPausesThenSoundsARandomTone) {
  f.machine.TypeAt(0, " -12\r");
  RunLine();
  // The machine's fixed sequence from its start, RandomBelow(1000): each
  // character read, the end mark included, sounds the next value.
  constexpr std::uint16_t kTones[5] = {814, 135, 905, 835, 126};
  std::vector<HeadlessMachine::SpeakerEvent> tones;
  for (int i = 0; i < 5; ++i) {
    // Log times are in microseconds, and a frequency of 0 means off. A step waits 100 ms and then
    // sounds for 50 ms, so the first tone goes on 100 ms after the bar and off at 150 ms.
    const std::uint64_t on = (kBarMs + i * kStepMs + 100) * 1000;
    tones.push_back({on, kTones[i]});
    tones.push_back({on + 50'000, 0});
  }
  EXPECT_EQ(f.machine.SpeakerLog(), tones);
  EXPECT_EQ(value, -12);
}

TEST_F(QuietRunScreenTest, SoundDisabledKeepsThePauses) {
  f.machine.TypeAt(0, "1\r");
  RunLine();
  EXPECT_TRUE(f.machine.SpeakerLog().empty());
  // Two steps of 100 ms: the pause before a tone remains, and the 50 ms of the tone itself drop
  // out.
  EXPECT_EQ(f.machine.NowMs(), kBarMs + 2 * 100 + 57 * 500);
}

// The index counts blanks, so in "12 3" the digit after the blank is character 4. In "40000" the
// first four digits make 4000, which fits, and the fifth passes 32767, so the rejection falls on
// character 5.
TEST_F(RunScreenTest, RejectionsShowTheBoxAndGiveTheIndex) {
  struct Row {
    const char* line;
    std::uint16_t code;
    std::uint16_t index;
  };
  for (const Row& row :
       {Row{"12a", 106, 3}, Row{"40000", 201, 5}, Row{"12 3", 106, 4}}) {
    RunRig g;
    g.f.machine.TypeAt(0, std::string(row.line) + "\r");
    // Reading stops at the rejected character, so row.index steps pass before the box opens, three
    // for "12a". The snapshot comes a second later and the Enter after it, while the box is still
    // up.
    const std::uint64_t box_at = kBarMs + row.index * kStepMs + 1000;
    g.f.machine.SnapshotAt(box_at);
    g.f.machine.KeysAt(box_at + 100, {pc_key::kEnter});
    g.RunLine();
    const VideoPage& box = g.f.machine.Snapshot(box_at);
    EXPECT_EQ(PageText(box, 10, 33, 50), " MENSAJE DE ERROR ") << row.line;
    EXPECT_EQ(g.value, 0) << row.line;
    EXPECT_EQ(g.position, row.index) << row.line;
    // The box's OK at box_at + 100, its close 350 ms later, then the fill.
    EXPECT_EQ(g.f.machine.NowMs(), box_at + 100 + 350 + 57 * 500) << row.line;
    // The box sounds three alarm sweeps; each rises to the top once, which
    // no character's tone reaches.
    int sweeps = 0;
    for (const HeadlessMachine::SpeakerEvent& event :
         g.f.machine.SpeakerLog()) {
      sweeps += event.hertz == kSweepHighHertz ? 1 : 0;
    }
    EXPECT_EQ(sweeps, 3) << row.line;
  }
}

TEST_F(RunScreenTest, HelpKeyReturnsAtOnceWithoutDrawing) {
  for (const bool f1 : {true, false}) {
    RunRig g;
    g.f.machine.TypeAt(0, "12");
    if (f1) {
      g.f.machine.ExtendedKeyAt(0, pc_scan::kF1);
    } else {
      g.f.machine.TypeAt(0, ";");
    }
    g.RunLine();
    EXPECT_EQ(g.request, FieldRequest::kHelp);
    EXPECT_EQ(g.value, 1234) << "the value is not written";
    EXPECT_EQ(g.position, 4321) << "the position is not written";
    EXPECT_EQ(g.f.machine.NowMs(), 0u);
    // The typed "12" stays in the field, and neither F1 nor ';' leaves a character behind it.
    EXPECT_EQ(PageText(g.f.machine.Cells(), 14, 39, 42), "12  ");
    EXPECT_EQ(PageChar(g.f.machine.Cells(), 10, 11), '.') << "no run window";
  }
}

TEST_F(RunScreenTest, EscAndAnEmptyLineLeave) {
  // A line of blanks alone counts as empty, and Esc leaves even with text already typed. The clock
  // stays at 0, so the bar was not started.
  for (const std::string keys : {"\x1b", "\r", "   \r", "ab\x1b"}) {
    RunRig g;
    g.f.machine.TypeAt(0, keys);
    g.RunLine();
    EXPECT_EQ(g.request, FieldRequest::kLeave);
    EXPECT_EQ(g.f.machine.NowMs(), 0u);
  }
}

// Without sound, as the alarm sounds all the same.
TEST_F(QuietRunScreenTest, BadTableEntryShowsTheSystemErrorAndEndsTheProgram) {
  TransitionTableType broken = TransitionTable;
  // The table has six classes to a row, so this is the fourth entry of the first row, which "5"
  // meets at the first step. The damage is done to a copy, leaving TransitionTable intact for
  // other tests.
  broken[0 * 6 + 3] = 7;  // StateStart, a digit
  StartClock(f.tk);
  f.machine.TypeAt(0, "5\r");
  const std::uint64_t box_at = kBarMs + kStepMs + 1000;
  f.machine.SnapshotAt(box_at);
  // Neither 'x' nor Esc closes this box, and the printed time proves it: Enter comes at 15000 +
  // 150 + 1000 + 20 = 16170 ms, shown as 16.17. Had Esc closed it, the time would end in 16.16.
  f.machine.TypeAt(box_at + 10, "x\x1b");
  f.machine.KeysAt(box_at + 20, {pc_key::kEnter});
  // The system error ends the program by throwing ProgramEnd, so RunLine does not come back. A run
  // that returned normally would leave -100 here and fail the check.
  int exit_code = -100;
  try {
    RunLine(broken);
  } catch (const ProgramEnd& end) {
    exit_code = end.exit_code;
  }
  EXPECT_EQ(exit_code, 1);
  const VideoPage& box = f.machine.Snapshot(box_at);
  EXPECT_EQ(PageText(box, 9, 33, 50), " MENSAJE DE ERROR ");
  EXPECT_EQ(PageText(box, 13, 30, 46), "ERROR DEL SISTEMA");
  EXPECT_EQ(PageText(box, 16, 26, 56), "PULSE  <ENTER>  PARA  CONTINUAR");
  EXPECT_EQ(PageAttr(box, 30, 13), 0x4E);
  EXPECT_EQ(PageAttr(box, 16, 10), 8) << "the shadow";
  int sweeps = 0;
  for (const auto& e : f.machine.SpeakerLog()) {
    sweeps += e.hertz == kSweepHighHertz ? 1 : 0;
  }
  EXPECT_EQ(sweeps, 3);
  EXPECT_EQ(f.machine.RowText(1, 1, 17), "ERROR DEL SISTEMA");
  EXPECT_EQ(f.machine.RowText(2, 1, 21), "Tiempo Transcurrido: ");
  // 15 s of bar, one character, the box until Enter.
  EXPECT_EQ(f.machine.RowText(2, 22, 32), "00:00:16.17");
}

// Tells the time of each call and what stood on the screen then; the error
// box's place and the final fill's pace are its to choose.
class RecordingObserver final : public RunObserver {
 public:
  struct Call {
    std::string what;
    std::uint64_t ms;
    int index = 0;  // the run's Index, or the step's
    std::uint16_t blanks = 0;
    bool run_window = false;
    bool error_box = false;

    bool operator==(const Call&) const = default;
  };

  // The machine is held by reference and must outlive the observer. The defaults leave the box in
  // its usual place and the fill at its normal pace.
  RecordingObserver(const HeadlessMachine& machine, std::int16_t rows_up = 0,
                    std::uint32_t speed_up = 1)
      : machine_(machine), rows_up_(rows_up), speed_up_(speed_up) {}

  void BeforeFirstStep(Session&, const AutomatonRun& run) override {
    Record("before", run.index, 0);
  }
  void AfterStep(Session&, const StepRecord& step, const AutomatonRun&,
                 const BlankCounters& blanks) override {
    Record("step", step.index, blanks.blank_count);
  }
  void BeforeFinalFill(Session&) override { Record("fill", 0, 0); }
  void AfterRunWindow(Session&) override { Record("gone", 0, 0); }
  std::int16_t ErrorBoxRowsUp() const override { return rows_up_; }
  std::uint32_t FinalFillSpeedUp() const override { return speed_up_; }

  std::vector<Call> calls;

 private:
  // Reads the live cells during the call, so it catches the screen before RunAutomaton draws
  // further. The box's title is looked for rows_up_ rows above row 10, where ErrorBoxRowsUp asked
  // for it.
  void Record(const char* what, int index, std::uint16_t blanks) {
    const VideoPage& cells = machine_.Cells();
    calls.push_back(
        {what, machine_.NowMs(), index, blanks,
         PageText(cells, 11, 29, 51) ==
             std::string(" Automata en Operación "_cp437),
         PageText(cells, 10 - rows_up_, 33, 50) == " MENSAJE DE ERROR "});
  }

  const HeadlessMachine& machine_;
  std::int16_t rows_up_;
  std::uint32_t speed_up_;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RecordingObserver.
void PrintTo(const RecordingObserver::Call& call, std::ostream* os) {
  *os << call.what << " at " << call.ms << " ms, index " << call.index
      << ", blanks " << call.blanks << (call.run_window ? ", window" : "")
      << (call.error_box ? ", error box" : "");
}

// Before the first character, after each one ahead of a rejection's box,
// then around the final fill; the outcome is the run's.
TEST(RunScreenObserverTest, IsToldOfEveryStepInOrder) {
  using Call = RecordingObserver::Call;
  struct Row {
    const char* name;
    std::string line;
    std::vector<Call> calls;  // the final fill's two left out
    ScanOutcome outcome;
    bool rejected;
  };
  const std::uint64_t step = kStepMs;
  // In " 1a" the step index counts the blank, so 'a' is 3, while the blank counter reaches 1 at
  // the first step and stays there. No step follows the rejection. In the accepted line the second
  // step is the end mark.
  const Row rows[] = {
      {"accepted",
       "7",
       {{"before", kBarMs, 1, 0, true, false},
        {"step", kBarMs + step, 1, 0, true, false},
        {"step", kBarMs + 2 * step, 2, 0, true, false}},
       {.value = 7, .error_code = 0, .error_index = 0, .blank_count = 0},
       false},
      {"rejected after a blank",
       " 1a",
       {{"before", kBarMs, 1, 0, true, false},
        {"step", kBarMs + step, 1, 1, true, false},
        {"step", kBarMs + 2 * step, 2, 1, true, false},
        {"step", kBarMs + 3 * step, 3, 1, true, false}},
       {.value = 0, .error_code = 106, .error_index = 3, .blank_count = 1},
       true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ToolkitFixture f;
    f.machine.FillScreen('.', 0x07);
    ToolkitStart(f.tk);
    const std::uint64_t ok_at = kBarMs + 3 * step + 2000;
    f.machine.KeysAt(ok_at, {pc_key::kEnter});
    RecordingObserver observer(f.machine);
    const ScanOutcome outcome =
        RunAutomaton(f.tk, row.line, BuiltInDefinition(), observer);
    EXPECT_EQ(outcome.value, row.outcome.value);
    EXPECT_EQ(outcome.error_code, row.outcome.error_code);
    EXPECT_EQ(outcome.error_index, row.outcome.error_index);
    EXPECT_EQ(outcome.blank_count, row.outcome.blank_count);
    EXPECT_FALSE(outcome.internal_error);

    std::vector<Call> expected = row.calls;
    // The box closes 350 ms after its OK; the fill starts then.
    const std::uint64_t fill_at =
        row.rejected ? ok_at + 350 : row.calls.back().ms;
    expected.push_back({"fill", fill_at, 0, 0, true, false});
    expected.push_back({"gone", fill_at + 57 * 500, 0, 0, false, false});
    EXPECT_EQ(observer.calls, expected);
  }
}

TEST(RunScreenObserverTest, PlacesTheErrorBoxAndPacesTheFinalFill) {
  ToolkitFixture f;
  ToolkitStart(f.tk);
  const std::uint64_t box_at = kBarMs + kStepMs + 1000;
  f.machine.SnapshotAt(box_at);
  f.machine.KeysAt(box_at, {pc_key::kEnter});
  RecordingObserver observer(f.machine, 2, 10);
  const ScanOutcome outcome =
      RunAutomaton(f.tk, "a", BuiltInDefinition(), observer);
  EXPECT_EQ(outcome.error_code, 106);
  EXPECT_EQ(PageText(f.machine.Snapshot(box_at), 8, 33, 50),
            " MENSAJE DE ERROR ")
      << "two rows higher";
  // A rejected "a" gives four calls: before, step, fill and gone. The size is asserted first
  // because the next check indexes the last two.
  ASSERT_EQ(observer.calls.size(), 4u);
  // 500 ms divided by 10 is 50 ms per cell, 2850 ms in all instead of 28500.
  EXPECT_EQ(observer.calls[3].ms - observer.calls[2].ms, 57 * 50u)
      << "ten times quicker";
  EXPECT_EQ(f.tk.console().wait_divisor(), 1u) << "the pace is back";
}

}  // namespace
}  // namespace zorvelan
