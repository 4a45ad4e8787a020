// SPDX-License-Identifier: GPL-3.0-or-later
// Job control in a real terminal (tmux, 80 x 25): a stop sent from outside
// gives the terminal back before the program stops, and a continue takes it
// again with the whole screen sent anew, also after a stop the program
// could not see (SIGSTOP); Ctrl-Z typed is a key like any other.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>
#include <thread>

#include "tests/terminal/fast_program_test.hpp"

namespace zorvelan {
namespace {

using std::chrono::milliseconds;
using testing::PollUntil;
using testing::ReadFile;

class JobControlTest : public testing::FastProgramTest {
 protected:
  bool WaitForState(const std::string& state) {
    return PollUntil([&] { return ProcessState() == state; }, kShort);
  }

  // Whether the pane shows `screen` again, as capture-pane gives it.
  bool WaitForScreen(const std::string& screen) {
    return PollUntil([&] { return session_->Screen() == screen; }, kShort);
  }

  // Writes `text` on the terminal from outside, as a shell would while the
  // program is stopped.
  void WriteOnTheTerminal(std::string_view text) {
    std::string tty = session_->Format("#{pane_tty}");
    if (!tty.empty() && tty.back() == '\n') {
      tty.pop_back();
    }
    const int fd = open(tty.c_str(), O_WRONLY | O_NOCTTY);
    ASSERT_GE(fd, 0) << tty;
    EXPECT_EQ(write(fd, text.data(), text.size()),
              static_cast<ssize_t>(text.size()));
    close(fd);
  }
};

TEST_F(JobControlTest, StopGivesTheTerminalBackAndContinueRepaints) {
  Start("tmux-256color");
  const std::string modes_before = modes_before_;
  ToTheInputField();
  session_->Literal("12");
  ASSERT_TRUE(WaitForCursorAt(40)) << session_->Screen();
  const std::string program_screen = session_->Screen();
  const std::string program_modes = session_->Modes();
  const pid_t pid = ProgramPid();
  ASSERT_GT(pid, 0);

  ASSERT_EQ(kill(pid, SIGTSTP), 0);
  ASSERT_TRUE(WaitForState("T")) << "not stopped: " << ProcessState();
  // The shell's screen is back, with the terminal's modes and settings as
  // they were before the program.
  EXPECT_TRUE(session_->WaitFor("shell-text", kShort)) << session_->Screen();
  EXPECT_EQ(session_->Screen().find("INTRODUCE UN ENTERO:"), std::string::npos)
      << session_->Screen();
  EXPECT_EQ(session_->Modes(), modes_before);
  EXPECT_EQ(TerminalSettings(), ReadFile(dir_ / "before.txt"));

  ASSERT_EQ(kill(pid, SIGCONT), 0);
  EXPECT_TRUE(WaitForScreen(program_screen)) << session_->Screen();
  EXPECT_EQ(session_->Modes(), program_modes);
  EXPECT_TRUE(WaitForCursorAt(40)) << "the cursor is not back in the field";
  EXPECT_NE(ProcessState(), "T");

  // The field goes on where it was, and the way out is as usual.
  session_->Literal("3");
  ASSERT_TRUE(WaitForCursorAt(41)) << session_->Screen();
  session_->Keys({"Escape"});
  EXPECT_EQ(ExitCode(), 0);
  EXPECT_EQ(session_->Modes(), modes_before);
  EXPECT_EQ(ReadFile(dir_ / "after.txt"), ReadFile(dir_ / "before.txt"));
}

// SIGSTOP stops the program where it stands; whatever was written over its
// screen meanwhile goes once it is continued.
TEST_F(JobControlTest, ContinueAfterSigstopRepaintsTheWholeScreen) {
  Start("tmux-256color");
  ToTheInputField();
  session_->Literal("7");
  ASSERT_TRUE(WaitForCursorAt(39)) << session_->Screen();
  const std::string program_screen = session_->Screen();
  const pid_t pid = ProgramPid();
  ASSERT_GT(pid, 0);

  ASSERT_EQ(kill(pid, SIGSTOP), 0);
  ASSERT_TRUE(WaitForState("T"));
  WriteOnTheTerminal("\x1b[2J\x1b[H[1]+  Stopped   zorvelan\r\n$ ");
  ASSERT_TRUE(session_->WaitFor("Stopped", kShort)) << session_->Screen();

  ASSERT_EQ(kill(pid, SIGCONT), 0);
  EXPECT_TRUE(WaitForScreen(program_screen)) << session_->Screen();
  EXPECT_TRUE(WaitForCursorAt(39));
  session_->Keys({"Escape"});
  EXPECT_EQ(ExitCode(), 0);
}

// The terminal is in raw mode: Ctrl-Z reaches the field as code 26, typed
// like any other control code (code page 437 shows it as an arrow).
TEST_F(JobControlTest, CtrlZTypedIsAKey) {
  Start("tmux-256color");
  ToTheInputField();
  session_->Literal("1");
  session_->Keys({"C-z"});
  session_->Literal("2");
  ASSERT_TRUE(WaitForCursorAt(41)) << session_->Screen();
  EXPECT_NE(session_->Screen().find("1\u21922"), std::string::npos)
      << session_->Screen();
  EXPECT_NE(ProcessState(), "T");
  session_->Keys({"Escape"});
  EXPECT_EQ(ExitCode(), 0);
}

}  // namespace
}  // namespace zorvelan
