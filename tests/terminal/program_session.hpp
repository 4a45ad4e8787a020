// SPDX-License-Identifier: GPL-3.0-or-later
// A fixture for tests that run the built program in a real terminal
// (TmuxSession) through a start-up script in a scratch folder of its own.
// The script runs some set-up lines, says "ready" and waits for a line,
// runs the program, notes its exit code in rc.txt, runs some closing lines,
// says "finished" and then idles until the terminal goes. Notes appear
// whole: each is written under another name, then renamed.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/terminal/tmux_session.hpp"

namespace zorvelan::testing {

// What the start-up script runs, each part as shell lines, in the
// scratch folder.
struct StartUp {
  std::string before;                      // before "ready"
  std::string command;                     // the program's command line
  std::string after;                       // once its exit code is noted
  std::string idle = "exec sleep 100000";  // once "finished"
};

class ProgramTest : public ::testing::Test {
 protected:
  static constexpr std::chrono::milliseconds kWait{15'000};

  // `binary`: the built program; `prefix`: the scratch folder's name.
  ProgramTest(std::string binary, std::string prefix);

  // Skips when the program cannot run here, and makes the scratch folder.
  void SetUp() override;
  // Ends the terminal, then removes the scratch folder.
  void TearDown() override;

  // Writes the script, starts the terminal of `columns` x `rows` on it and
  // waits for "ready".
  ::testing::AssertionResult Launch(const StartUp& start_up, int columns = 80,
                                    int rows = 25);
  // The go the script waits for.
  void Go();

  // Waits for the note `name` in the scratch folder to appear.
  bool WaitForNote(const std::string& name,
                   std::chrono::milliseconds timeout = kWait);
  // The program has ended; its exit code, or -1 when none was noted.
  int ExitCode(std::chrono::milliseconds timeout = kWait);

  // The program with `options` (shell words) in the UTF-8 locale and with
  // colours, whatever the caller's environment: launched and let go.
  ::testing::AssertionResult LaunchProgram(const std::string& options);

  // The cursor is shown on row 14 (the input field's) at `column`, both
  // counted from 0.
  bool WaitForCursorAt(int column);
  // The cursor is shown in the main window's empty input field, on row 14
  // at column 39.
  bool WaitForTheField() { return WaitForCursorAt(38); }

  std::string binary_;
  std::filesystem::path dir_;
  std::unique_ptr<TmuxSession> session_;

 private:
  std::string prefix_;
};

}  // namespace zorvelan::testing
