// SPDX-License-Identifier: GPL-3.0-or-later
// The built zorvelan in a real terminal (tmux, 80 x 25), driven as a user
// drives it: the About box, the banner, the help, a line run in real time
// and at the fast pace, the mouse, a terminal too small, NO_COLOR, signals
// and the terminal going away; each time the terminal is given back as it
// was.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "tests/terminal/program_session.hpp"

namespace zorvelan {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
using testing::ReadFile;

constexpr const char* kBinary = ZORVELAN_BINARY;

// Generous: CI machines are slow, and the sanitizer build slower.
constexpr auto kShort = seconds(15);
// A run of the automaton over a short line takes about 45 s.
constexpr auto kRun = seconds(90);

class EndToEndTest : public testing::ProgramTest {
 protected:
  EndToEndTest() : ProgramTest(kBinary, "zorvelan-e2e") {}

  // Starts a shell in a terminal of `columns` x `rows` that sets the
  // terminal's modes with `stty` (the user's own, when not the defaults),
  // notes them, waits for the go, runs the program with `env` added to its
  // environment and `options` after its name, and notes how it ended and
  // the modes again. A hang-up does not end the shell before it has noted
  // the exit code, and once the program has ended the shell waits for the
  // terminal to go.
  void Start(const std::string& env = "", int columns = 80, int rows = 25,
             const std::string& stty = "", const std::string& options = "") {
    testing::StartUp start_up;
    start_up.before = "trap true HUP\n";
    if (!stty.empty()) {
      start_up.before += "stty " + stty + "\n";
    }
    start_up.before += "stty -a > before.txt\n";
    start_up.command =
        "env -u NO_COLOR LC_ALL=C.UTF-8 " + env +
        " sh -c 'echo $$ > pid.tmp; mv pid.tmp pid.txt; exec \"$0\" \"$@\"' '" +
        std::string(kBinary) + "' " + options;
    start_up.after = "stty -a > after.tmp 2>&1; mv after.tmp after.txt\n";
    start_up.idle = "exec cat > /dev/null";
    ASSERT_TRUE(Launch(start_up, columns, rows));
    modes_before_ = session_->Modes();
    Go();
  }

  // The program has ended, and the modes after it are noted; its exit code.
  int ExitCode(std::chrono::milliseconds timeout = kShort) {
    WaitForNote("after.txt", timeout);
    return ProgramTest::ExitCode(timeout);
  }

  // The terminal is as the program found it.
  void ExpectTerminalGivenBack() {
    EXPECT_EQ(session_->Modes(), modes_before_);
    EXPECT_EQ(ReadFile(dir_ / "after.txt"), ReadFile(dir_ / "before.txt"))
        << "stty settings changed";
  }

  pid_t ProgramPid() {
    std::string pid;
    testing::PollUntil(
        [&] { return !(pid = ReadFile(dir_ / "pid.txt")).empty(); }, kShort);
    return pid.empty() ? -1 : std::stoi(pid);
  }

  // The About box drawn whole: its OK button comes last.
  bool WaitForAboutBox() {
    return session_->WaitFor(" Acerca ", kShort) &&
           session_->WaitFor("OK", kShort);
  }

  // Through the About box to the main window with its input field.
  void ToTheInputField() {
    ASSERT_TRUE(WaitForAboutBox()) << session_->Screen();
    session_->Keys({"Enter"});
    ASSERT_TRUE(session_->WaitFor("INTRODUCE UN ENTERO:", kShort))
        << session_->Screen();
    // The field is ready once the editor has shown the cursor in it.
    ASSERT_TRUE(WaitForTheField()) << session_->Screen();
  }

  std::string modes_before_;
};

TEST_F(EndToEndTest, AboutBannerHelpAndLeave) {
  Start();
  ASSERT_TRUE(WaitForAboutBox()) << session_->Screen();
  // Ctrl-C is a key: it does not end the program, and the box ignores it.
  session_->Keys({"C-c"});
  std::this_thread::sleep_for(milliseconds(500));
  EXPECT_NE(session_->Screen().find(" Acerca "), std::string::npos);
  EXPECT_EQ(session_->Format("#{alternate_on} #{mouse_button_flag}"), "1 1\n");

  session_->Keys({"Enter"});
  ASSERT_TRUE(session_->WaitFor("ZORVELAN [Ver: 2.0]", kShort))
      << session_->Screen();
  ASSERT_TRUE(session_->WaitFor("Automata de Estados Finitos", kShort));
  ASSERT_TRUE(session_->WaitFor("INTRODUCE UN ENTERO:", kShort));
  EXPECT_EQ(session_->Screen().find(" Acerca "), std::string::npos);

  session_->Keys({"F1"});
  ASSERT_TRUE(session_->WaitFor("Pagina 1", kShort)) << session_->Screen();
  EXPECT_NE(session_->Screen().find(" AYUDA "), std::string::npos);
  session_->Keys({"NPage"});
  ASSERT_TRUE(session_->WaitFor("Pagina 2", kShort)) << session_->Screen();
  session_->Keys({"NPage"});
  ASSERT_TRUE(session_->WaitFor("Pagina 3", kShort)) << session_->Screen();
  session_->Keys({"PPage"});
  ASSERT_TRUE(session_->WaitFor("Pagina 2", kShort)) << session_->Screen();
  session_->Keys({"Escape"});
  ASSERT_TRUE(session_->WaitForGone(" AYUDA ", kShort)) << session_->Screen();
  ASSERT_TRUE(session_->WaitFor("INTRODUCE UN ENTERO:", kShort));

  std::this_thread::sleep_for(milliseconds(300));
  session_->Keys({"Escape"});
  EXPECT_EQ(ExitCode(), 0);
  const std::string screen = session_->Screen();
  EXPECT_NE(screen.find("Tiempo Transcurrido: 00:00:"), std::string::npos)
      << screen;
  EXPECT_NE(screen.find("finished"), std::string::npos) << screen;
  // On the normal screen, on its own line, before the shell goes on.
  EXPECT_TRUE(std::regex_search(
      screen, std::regex("Tiempo Transcurrido: [0-9]{2}:[0-9]{2}:[0-9]{2}\\."
                         "[0-9]{2}\nfinished")))
      << screen;
  ExpectTerminalGivenBack();
}

TEST_F(EndToEndTest, KeysTypedDuringTheBannerAreKept) {
  Start();
  ASSERT_TRUE(WaitForAboutBox()) << session_->Screen();
  // Typed while the box closes and the banner slides in, as on the PC's
  // keyboard buffer: the help opens once the input field reads them.
  session_->Keys({"Enter"});
  std::this_thread::sleep_for(milliseconds(200));
  session_->Keys({"F1"});
  session_->Keys({"NPage"});
  ASSERT_TRUE(session_->WaitFor("Pagina 2", kShort)) << session_->Screen();
  session_->Keys({"Escape"});
  ASSERT_TRUE(session_->WaitForGone(" AYUDA ", kShort)) << session_->Screen();
  std::this_thread::sleep_for(milliseconds(300));
  session_->Keys({"Escape"});
  EXPECT_EQ(ExitCode(), 0);
  ExpectTerminalGivenBack();
}

// A pace for the run of a line: the program's own, in real time, or the
// fast one (--rapido), every wait a tenth as long.
struct Pace {
  const char* name;
  const char* option;  // after the program's name
  int divisor;
  bool real_time;
  friend void PrintTo(const Pace& pace, std::ostream* out) {
    *out << pace.name;
  }
};

class OneLineTest : public EndToEndTest,
                    public ::testing::WithParamInterface<Pace> {};

TEST_P(OneLineTest, ThroughTheAutomaton) {
  const Pace& pace = GetParam();
  if (pace.real_time && !ZORVELAN_REAL_TIME_TESTS) {
    GTEST_SKIP() << "the real-time pacing is checked in the plain build";
  }
  Start("", 80, 25, "", pace.option);
  ToTheInputField();
  session_->Literal("12");
  ASSERT_TRUE(WaitForCursorAt(40)) << session_->Screen();  // after the 2
  session_->Keys({"Enter"});
  const auto entered = std::chrono::steady_clock::now();
  ASSERT_TRUE(session_->WaitFor("Automata en Operaci\u00f3n", kShort))
      << session_->Screen();
  // The bar fills one block every 500 ms: after a few seconds some of it.
  std::this_thread::sleep_for(milliseconds(4'000) / pace.divisor);
  const std::string filling = session_->Screen();
  EXPECT_NE(filling.find("\u2588\u2588\u2588"), std::string::npos) << filling;
  EXPECT_NE(filling.find("\u2593\u2593\u2593"), std::string::npos) << filling;
  // The characters' progress line: at the fast pace it stands for less
  // time than the screen takes to read back.
  if (pace.real_time) {
    ASSERT_TRUE(session_->WaitFor("UN MOMENTO: ", kRun)) << session_->Screen();
  }
  ASSERT_TRUE(session_->WaitFor(" RESULTADOS ", kRun)) << session_->Screen();
  const auto shown = std::chrono::steady_clock::now();
  // The repeat prompt is drawn last.
  ASSERT_TRUE(session_->WaitFor("[S/N]", kShort)) << session_->Screen();
  EXPECT_NE(session_->Screen().find("EL VALOR ES: 12"), std::string::npos)
      << session_->Screen();
  EXPECT_NE(session_->Screen().find("Repetir la Operaci\u00f3n? [S/N]"),
            std::string::npos);
  // The pacing is the program's: 15 s of bar, 3 characters, 28.5 s of bar.
  EXPECT_GE(shown - entered, milliseconds(43'000) / pace.divisor);

  session_->Keys({"n"});
  EXPECT_EQ(ExitCode(), 0);
  // At least the run: 43 s in real time, 4.3 s at the fast pace.
  const std::string elapsed =
      pace.real_time ? "00:00:[4-9][0-9]" : "00:00:(0[4-9]|[1-9][0-9])";
  EXPECT_TRUE(std::regex_search(session_->Screen(),
                                std::regex("Tiempo Transcurrido: " + elapsed)))
      << session_->Screen();
  ExpectTerminalGivenBack();
}

// The real-time run is the one check of the program's own pacing in a real
// terminal, in the plain build only; the fast one runs in every build.
INSTANTIATE_TEST_SUITE_P(Paces, OneLineTest,
                         ::testing::Values(Pace{"RealTime", "", 1, true},
                                           Pace{"Fast", "--rapido", 10, false}),
                         [](const auto& info) {
                           return std::string(info.param.name);
                         });

TEST_F(EndToEndTest, SigtermMidAnimationGivesTheTerminalBack) {
  Start();
  ToTheInputField();
  session_->Literal("7");
  session_->Keys({"Enter"});
  ASSERT_TRUE(session_->WaitFor("Automata en Operaci\u00f3n", kShort));
  std::this_thread::sleep_for(seconds(2));  // the bar is filling
  const pid_t pid = ProgramPid();
  ASSERT_GT(pid, 0);
  ASSERT_EQ(kill(pid, SIGTERM), 0);
  EXPECT_EQ(ExitCode(), 128 + SIGTERM);
  const std::string screen = session_->Screen();
  EXPECT_EQ(screen.find("Automata en Operaci"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("Tiempo Transcurrido"), std::string::npos) << screen;
  ExpectTerminalGivenBack();
}

TEST_F(EndToEndTest, OtherTerminationSignalsToo) {
  for (const int signal_number : {SIGHUP, SIGINT, SIGQUIT}) {
    Start();
    ASSERT_TRUE(WaitForAboutBox());
    const pid_t pid = ProgramPid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(kill(pid, signal_number), 0);
    EXPECT_EQ(ExitCode(), 128 + signal_number) << "signal " << signal_number;
    ExpectTerminalGivenBack();
    session_.reset();
    std::filesystem::remove(dir_ / "rc.txt");
    std::filesystem::remove(dir_ / "after.txt");
    std::filesystem::remove(dir_ / "pid.txt");
  }
}

// The user's own modes too: flow control off and no flush on an interrupt
// come back as they were, not as a terminal starts.
TEST_F(EndToEndTest, ACrashGivesTheTerminalBack) {
  for (const std::string stty : {"", "-ixon noflsh"}) {
    SCOPED_TRACE("stty " + stty);
    Start("", 80, 25, stty);
    ASSERT_TRUE(WaitForAboutBox());
    const pid_t pid = ProgramPid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(kill(pid, SIGSEGV), 0);
    EXPECT_EQ(ExitCode(), 128 + SIGSEGV);
    EXPECT_EQ(session_->Format("#{alternate_on} #{cursor_flag} "
                               "#{mouse_button_flag} #{mouse_sgr_flag}"),
              "0 1 0 0\n");
    ExpectTerminalGivenBack();
    if (!stty.empty()) {
      const std::string after = ReadFile(dir_ / "after.txt");
      EXPECT_TRUE(std::regex_search(after, std::regex("(^|\\s)-ixon(\\s|$)")))
          << after;
      EXPECT_TRUE(std::regex_search(after, std::regex("(^|\\s)noflsh(\\s|$)")))
          << after;
    }
    session_.reset();
    for (const char* note : {"rc.txt", "after.txt", "pid.txt", "before.txt"}) {
      std::filesystem::remove(dir_ / note);
    }
  }
}

TEST_F(EndToEndTest, MouseClickOnOkClosesTheAboutBox) {
  Start();
  ASSERT_TRUE(WaitForAboutBox());
  // A press on the button's frame (column 29, row 18), as SGR reports it.
  session_->Bytes("\x1b[<0;29;18M");
  std::this_thread::sleep_for(milliseconds(100));
  session_->Bytes("\x1b[<0;29;18m");
  ASSERT_TRUE(session_->WaitFor("ZORVELAN [Ver: 2.0]", kShort))
      << session_->Screen();
}

TEST_F(EndToEndTest, MouseBesideTheButtonDoesNothing) {
  Start();
  ASSERT_TRUE(WaitForAboutBox());
  session_->Bytes("\x1b[<0;28;18M\x1b[<0;28;18m");  // one column to the left
  std::this_thread::sleep_for(milliseconds(500));
  EXPECT_NE(session_->Screen().find(" Acerca "), std::string::npos);
  session_->Bytes("\x1b[<0;28;18M\x1b[<32;30;19M");  // dragged onto it
  ASSERT_TRUE(session_->WaitFor("ZORVELAN [Ver: 2.0]", kShort))
      << session_->Screen();
}

TEST_F(EndToEndTest, TerminalTooSmallWaitsAndRedraws) {
  Start("", 70, 20);
  ASSERT_TRUE(session_->WaitFor("80 x 25", kShort)) << session_->Screen();
  EXPECT_NE(session_->Screen().find("70 x 20"), std::string::npos);
  session_->Resize(80, 25);
  ASSERT_TRUE(WaitForAboutBox()) << session_->Screen();
  session_->Resize(60, 25);
  ASSERT_TRUE(session_->WaitFor("60 x 25", kShort)) << session_->Screen();
  session_->Resize(100, 30);
  ASSERT_TRUE(WaitForAboutBox()) << session_->Screen();
  // The whole screen again, from the cells: the box's bottom frame too.
  EXPECT_NE(session_->Screen().find("\u255a\u2550\u2550"), std::string::npos);
  session_->Keys({"Escape"});
  ASSERT_TRUE(session_->WaitFor("INTRODUCE UN ENTERO:", kShort));
}

TEST_F(EndToEndTest, KeysAtTheSizeNoticeAreDropped) {
  Start();
  ASSERT_TRUE(WaitForAboutBox()) << session_->Screen();
  session_->Resize(60, 25);
  ASSERT_TRUE(session_->WaitFor("60 x 25", kShort)) << session_->Screen();
  // Esc at the notice does not close the About box behind it.
  session_->Keys({"Escape"});
  std::this_thread::sleep_for(milliseconds(300));  // past the Esc timeout
  session_->Resize(80, 25);
  ASSERT_TRUE(WaitForAboutBox()) << session_->Screen();
  std::this_thread::sleep_for(milliseconds(500));
  EXPECT_NE(session_->Screen().find(" Acerca "), std::string::npos)
      << session_->Screen();

  session_->Keys({"Escape"});
  ASSERT_TRUE(session_->WaitFor("INTRODUCE UN ENTERO:", kShort));
  ASSERT_TRUE(WaitForTheField()) << session_->Screen();
  // Nor does a line typed there start a run once the window is back.
  session_->Resize(60, 25);
  ASSERT_TRUE(session_->WaitFor("60 x 25", kShort)) << session_->Screen();
  session_->Literal("12");
  session_->Keys({"Enter"});
  std::this_thread::sleep_for(milliseconds(300));
  session_->Resize(80, 25);
  ASSERT_TRUE(session_->WaitFor("INTRODUCE UN ENTERO:", kShort))
      << session_->Screen();
  std::this_thread::sleep_for(milliseconds(500));
  EXPECT_EQ(session_->Screen().find("Automata en Operaci"), std::string::npos)
      << session_->Screen();
  EXPECT_TRUE(WaitForTheField()) << "the field is not empty";
}

TEST_F(EndToEndTest, NoColorDrawsInMonochrome) {
  Start("NO_COLOR=1");
  ASSERT_TRUE(WaitForAboutBox());
  const std::string screen = session_->ScreenWithAttributes();
  // Reverse video for the box's black on light grey, and no colour at all.
  EXPECT_TRUE(
      std::regex_search(screen, std::regex("\x1b\\[([0-9;]*;)?7(;[0-9;]*)?m")))
      << screen;
  EXPECT_FALSE(std::regex_search(
      screen, std::regex("\x1b\\[([0-9;]*;)?(3[0-7]|4[0-7]|9[0-7]|38;5)[;m]")))
      << screen;
  // The box's shadow beside the button is faint, its characters kept.
  EXPECT_EQ(testing::ColoursAt(screen, 27, 18),
            (testing::CellColours{"", "", true}))
      << screen;
}

TEST_F(EndToEndTest, ColoursOnAColourTerminal) {
  Start();
  ASSERT_TRUE(WaitForAboutBox());
  const std::string screen = session_->ScreenWithAttributes();
  using testing::CellColours;
  using testing::ColoursAt;
  // White (97) on light grey (47) for the box's frame, on green (42) for
  // the button's, yellow (93) for the button's hot key, and the shadow's
  // dark grey (90) on black beside it; the screen around stays black.
  EXPECT_EQ(ColoursAt(screen, 17, 4), (CellColours{"97", "47"})) << screen;
  EXPECT_EQ(ColoursAt(screen, 28, 17), (CellColours{"97", "42"})) << screen;
  EXPECT_EQ(ColoursAt(screen, 34, 18), (CellColours{"93", "42"})) << screen;
  EXPECT_EQ(ColoursAt(screen, 27, 18), (CellColours{"90", "40"})) << screen;
}

TEST_F(EndToEndTest, LocaleWithoutUtf8DrawsFramesWithLineDrawing) {
  Start("LC_ALL=C");
  ASSERT_TRUE(WaitForAboutBox());
  const std::string screen = session_->ScreenWithAttributes();
  // Shift Out into the line-drawing set: corner and lines of the box.
  EXPECT_NE(screen.find("\x0elqqqqqqqqqqqqq\x0f Acerca \x0eqqqq"),
            std::string::npos)
      << screen;
  // Letters the locale cannot show stand in as plain ones.
  EXPECT_NE(session_->Screen().find("Teoria de Automatas"), std::string::npos)
      << session_->Screen();
  session_->Keys({"Escape"});
  ASSERT_TRUE(session_->WaitFor("INTRODUCE UN ENTERO:", kShort));
}

TEST_F(EndToEndTest, TerminalGoingAwayEndsTheProgram) {
  Start();
  ASSERT_TRUE(WaitForAboutBox());
  const pid_t pid = ProgramPid();
  ASSERT_GT(pid, 0);
  session_->Kill();
  // It ends through its hang-up handler, and does not spin on a dead
  // terminal: the shell that waited for it notes how.
  EXPECT_EQ(ExitCode(), 128 + SIGHUP);
}

TEST(NotATerminalTest, RefusesWithExitCode2AndDrawsNothing) {
  if (std::string(kBinary).empty() || !std::filesystem::exists(kBinary)) {
    GTEST_SKIP() << "the zorvelan executable is not built yet";
  }
  // Standard input from /dev/null, output to a pipe.
  const testing::CommandResult result = testing::RunCommand({kBinary});
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_EQ(result.output, "");
  // The refusal goes to standard error, and nothing is drawn anywhere.
  const testing::CommandResult both = testing::RunCommand(
      {"sh", "-c", std::string("'") + kBinary + "' </dev/null 2>&1 | cat"});
  EXPECT_NE(both.output.find("terminal"), std::string::npos) << both.output;
  EXPECT_EQ(both.output.find("\x1b"), std::string::npos) << both.output;
}

}  // namespace
}  // namespace zorvelan
