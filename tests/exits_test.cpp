// SPDX-License-Identifier: GPL-3.0-or-later
// The fatal exit and the heap-overflow screen.
#include "messages/exits.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "messages/elapsed_time.hpp"
#include "platform/cp437.hpp"
#include "platform/exit_codes.hpp"
#include "platform/pc_keys.hpp"
#include "tests/support/screen_text.hpp"
#include "tests/support/toolkit_fixture.hpp"
#include "toolkit/display_state.hpp"

namespace zorvelan {
namespace {

using testing::PageText;
using testing::ToolkitFixture;

// The program's end arrives as a ProgramEnd exception, which is turned into its exit code here.
// Other exceptions pass through.
int ExitCodeOf(const std::function<void()>& run) {
  try {
    run();
  } catch (const ProgramEnd& end) {
    return end.exit_code;
  }
  // ADD_FAILURE is used because FAIL returns without a value and cannot stand in a function that
  // returns an int. The -100 then fails a comparison with the expected code too.
  ADD_FAILURE() << "the call returned";
  return -100;
}

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') {
    text.pop_back();
  }
  return text;
}

TEST(FatalExitTest, ClearsTheScreenAndReportsWithExitCodeOne) {
  for (const std::string message : {"ERROR DEL SISTEMA", ""}) {
    ToolkitFixture f({.start_time = {9, 0, 0, 0}});
    f.machine.FillScreen('#', 0x1F);
    StartClock(f.tk);
    f.tk.console().WaitMs(1500);
    // 1, as the README's table of exit codes and the manual page give it
    // for the way out after the system-error screen.
    EXPECT_EQ(ExitCodeOf([&] { FatalExit(f.tk, message); }), 1) << message;
    EXPECT_EQ(Trimmed(f.machine.RowText(1)), message);
    EXPECT_EQ(Trimmed(f.machine.RowText(2)),
              "Tiempo Transcurrido: 00:00:01.50");
    EXPECT_EQ(Trimmed(f.machine.RowText(3)), "");
    EXPECT_EQ(f.machine.CursorStartLine(), 6) << "the underline cursor";
  }
}

// The README's table of exit codes, "| 1 | salida fatal ...", as a user
// reads it: the row of `code`, its text after the code.
std::string ExitsReadmeRow(int code) {
  std::ifstream readme(std::string(ZORVELAN_SOURCE_DIR) + "/README.md");
  const std::string start = "| " + std::to_string(code) + " | ";
  for (std::string line; std::getline(readme, line);) {
    if (line.starts_with(start)) {
      return line.substr(start.size());
    }
  }
  return {};
}

TEST(FatalExitTest, EachWayOutEndsWithTheCodeTheReadmeGivesIt) {
  ToolkitFixture fatal({}, kHeapBytes, testing::kSoundOff);
  StartClock(fatal.tk);
  const int fatal_code = ExitCodeOf([&] { FatalExit(fatal.tk, "x"); });
  EXPECT_TRUE(ExitsReadmeRow(fatal_code).starts_with("salida fatal"))
      << fatal_code << ": " << ExitsReadmeRow(fatal_code);

  ToolkitFixture heap({}, kHeapBytes, testing::kSoundOff);
  heap.machine.KeysAt(10, {pc_key::kEnter});
  const int heap_code = ExitCodeOf([&] { HeapExhausted(heap.tk); });
  EXPECT_TRUE(ExitsReadmeRow(heap_code).starts_with("memoria agotada"))
      << heap_code << ": " << ExitsReadmeRow(heap_code);
}

TEST(FatalExitTest, SkipTimeReportLeavesOutTheElapsedLine) {
  // The clock is started here as well, so the missing line is due to the switch and not to a clock
  // that never ran.
  ToolkitFixture f({}, kHeapBytes, {.skip_time_report = true});
  StartClock(f.tk);
  ExitCodeOf([&] { FatalExit(f.tk, "x"); });
  EXPECT_EQ(Trimmed(f.machine.RowText(2)), "");
}

class HeapExhaustedTest : public ::testing::Test {
 protected:
  // Without sound, as the alarm sounds all the same.
  ToolkitFixture f{{}, kHeapBytes, testing::kSoundOff};
};

TEST_F(HeapExhaustedTest, ExplainsSoundsWaitsForEnterAndEndsWith203) {
  f.machine.FillScreen('#', 0x1F);
  f.machine.SnapshotAt(100);  // during the sweeps
  // Neither x, Esc nor the extended key with Enter's scan code may end the wait, so the clock must
  // stand at 7000, the time of the real Enter.
  f.machine.TypeAt(5000, "x\x1b");
  f.machine.ExtendedKeyAt(6000, pc_scan::kEnter);
  f.machine.KeysAt(7000, {pc_key::kEnter});
  f.machine.SnapshotAt(6500);
  // 203, as the README's table of exit codes gives it.
  EXPECT_EQ(ExitCodeOf([&] { HeapExhausted(f.tk); }), 203);
  EXPECT_EQ(f.machine.NowMs(), 7000u) << "only Enter goes on";

  const VideoPage& sounding = f.machine.Snapshot(100);
  EXPECT_EQ(Trimmed(PageText(sounding, 2)), "")
      << "only the title line while it sounds";

  int sweeps = 0;
  for (const auto& e : f.machine.SpeakerLog()) {
    // Each sweep closes with an entry of 0 hertz, so counting those counts the sweeps.
    sweeps += e.hertz == 0 ? 1 : 0;
  }
  EXPECT_EQ(sweeps, 5);

  // The whole text stood on the screen while waiting for Enter.
  const VideoPage& waiting = f.machine.Snapshot(6500);
  const auto row = [&waiting](int r) { return Trimmed(PageText(waiting, r)); };
  EXPECT_EQ(row(1),
            std::string(
                "       \" Desbordamiento De La Memoria Del Montón \""_cp437));
  // The literal ends in a space that Trimmed removes from the screen row, so the expected text is
  // trimmed too.
  EXPECT_EQ(
      row(2),
      Trimmed(std::string(
          "La Memoria Asignada Al Montón Es Insuficiente Para Varia- "_cp437)));
  EXPECT_EQ(
      row(5),
      std::string("Se abortó el programa para evitar pérdida de datos."_cp437));
  EXPECT_EQ(row(6), "");
  EXPECT_EQ(row(7),
            std::string(
                "Oprima <Enter>...!Se Reiniciará el Sistema Operativo!"_cp437));
  // Afterwards the screen is cleared again.
  EXPECT_EQ(Trimmed(f.machine.RowText(1)), "");
}

TEST(EditorStartTest, SetsTheErrorColoursForTheDisplay) {
  for (const std::uint8_t mode : {3, 7}) {
    ToolkitFixture f({.video_mode = mode});
    DetectDisplay(f.tk);
    // A value that fits neither display, together with the break check switched on, makes sure
    // that the results below come from EditorStart.
    f.tk.display.error_foreground = 99;
    f.platform.machine.SetBreakCheck(true);
    EditorStart(f.tk);
    // Mode 7 is the monochrome display and gets black, 0; the colour mode gets yellow, 14.
    EXPECT_EQ(f.tk.display.error_foreground, mode == 7 ? 0 : 14);
    EXPECT_FALSE(f.platform.machine.dos_break_check());
  }
}

}  // namespace
}  // namespace zorvelan
