/*
 * Runs the built program in a tmux terminal through a generated shell script, and follows it by
 * polling the screen and the files the script leaves in the scratch folder. SetUp has to make dir_
 * before Launch writes run.sh there. Launch returns with the script blocked on its read, so the
 * command runs only after Go. TearDown kills the script before it drops session_ and removes the
 * folder.
 */
#include "tests/terminal/program_session.hpp"

#include <signal.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <system_error>
#include <thread>
#include <utility>

namespace zorvelan::testing {
namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(50);

}  // namespace

ProgramTest::ProgramTest(std::string binary, std::string prefix)
    : binary_(std::move(binary)), prefix_(std::move(prefix)) {}

void ProgramTest::SetUp() {
  // The skip returns from SetUp with dir_ still empty, which TearDown checks before removing
  // anything.
  if (const std::string why = WhyProgramCannotRun(binary_); !why.empty()) {
    GTEST_SKIP() << why;
  }
  dir_ = MakeScratchFolder(prefix_);
  ASSERT_FALSE(dir_.empty());
}

void ProgramTest::TearDown() {
  if (session_ && session_->started()) {
    // The script and what it runs end with the terminal, before their folder
    // goes: a shell that outlived the terminal would go on writing its notes
    // into the folder as it is removed.
    const std::string pane = session_->Format("#{pane_pid}");
    const pid_t script = static_cast<pid_t>(std::atoi(pane.c_str()));
    // atoi gives 0 for text without a number, and kill(0) or kill(-1) would reach far more than
    // the script. A pane of 4321 becomes kill(-4321), which signals its whole process group.
    if (script > 1) {
      kill(-script, SIGKILL);
    }
  }
  session_.reset();
  if (!dir_.empty()) {
    // A note being renamed as the folder is read is no longer there to
    // remove; the next try finds the folder as it was left.
    std::error_code error;
    for (int attempt = 0; attempt < 5; ++attempt) {
      error.clear();
      std::filesystem::remove_all(dir_, error);
      if (!error) {
        break;
      }
      std::this_thread::sleep_for(kPollInterval);
    }
    EXPECT_FALSE(error) << "cannot remove " << dir_ << ": " << error.message();
  }
}

::testing::AssertionResult ProgramTest::Launch(const StartUp& start_up,
                                               int columns, int rows) {
  std::ofstream script(dir_ / "run.sh");
  // `before` and `after` are joined straight to the next echo, so each must end its own last line;
  // `command` and `idle` get a newline here. The exit note has to follow the command directly, as
  // $? holds only the latest status.
  script << "cd '" << dir_.string() << "'\n"
         << start_up.before << "echo ready\n"
         << "read go\n"
         << start_up.command << "\n"
         << "echo \"exit=$?\" > rc.tmp; mv rc.tmp rc.txt\n"
         << start_up.after << "echo finished\n"
         << start_up.idle << "\n";
  script.close();
  if (!script) {
    return ::testing::AssertionFailure() << "cannot write the script";
  }
  session_ = std::make_unique<TmuxSession>(
      "sh '" + (dir_ / "run.sh").string() + "'", columns, rows);
  if (!session_->started()) {
    return ::testing::AssertionFailure() << "tmux did not start";
  }
  if (!session_->WaitFor("ready", kWait)) {
    return ::testing::AssertionFailure() << "the script did not start:\n"
                                         << session_->Screen();
  }
  return ::testing::AssertionSuccess();
}

void ProgramTest::Go() { session_->Keys({"go", "Enter"}); }

bool ProgramTest::WaitForNote(const std::string& name,
                              std::chrono::milliseconds timeout) {
  return PollUntil([&] { return std::filesystem::exists(dir_ / name); },
                   timeout);
}

int ProgramTest::ExitCode(std::chrono::milliseconds timeout) {
  WaitForNote("rc.txt", timeout);
  std::smatch match;
  const std::string rc = ReadFile(dir_ / "rc.txt");
  return std::regex_search(rc, match, std::regex("exit=([0-9]+)"))
             ? std::stoi(match[1])
             : -1;
}

::testing::AssertionResult ProgramTest::LaunchProgram(
    const std::string& options) {
  StartUp start_up;
  start_up.command =
      "env -u NO_COLOR LC_ALL=C.UTF-8 '" + binary_ + "' " + options;
  ::testing::AssertionResult launched = Launch(start_up);
  if (launched) {
    Go();
  }
  return launched;
}

bool ProgramTest::WaitForCursorAt(int column) {
  // Column 38 gives "1 38 13\n": cursor shown, then x and y as tmux counts them, from 0.
  const std::string wanted = "1 " + std::to_string(column) + " 13\n";
  return PollUntil(
      [&] {
        return session_->Format("#{cursor_flag} #{cursor_x} #{cursor_y}") ==
               wanted;
      },
      kWait);
}

}  // namespace zorvelan::testing
