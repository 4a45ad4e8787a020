// SPDX-License-Identifier: GPL-3.0-or-later
// A fixture for the end-to-end tests of the terminal's seams (keys, job
// control, the way out): the built program at its fast pace and silent, in
// a real terminal (tmux) of a chosen type and size, with nothing of the
// caller's environment but what it is given here.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>

#include "tests/terminal/program_session.hpp"

namespace zorvelan::testing {

class FastProgramTest : public ProgramTest {
 protected:
  // Generous: CI machines are slow, and the sanitizer build slower.
  static constexpr std::chrono::seconds kShort{15};

  FastProgramTest();

  // A terminal of `columns` x `rows` whose shell writes `shell_text`, notes
  // its modes in before.txt, and on the go runs the program with TERM set
  // to `term` in a UTF-8 locale; once the program has ended it notes the
  // modes again in after.txt and says "finished".
  void Start(const std::string& term, int columns = 80, int rows = 25,
             const std::string& shell_text = "shell-text");

  // The program's process, once it has started; -1 when it did not.
  pid_t ProgramPid();
  // The state letter of the program's process ("R", "S", "T", ...).
  std::string ProcessState();
  // Through the About box to the input field, ready for keys.
  void ToTheInputField();
  // The program has ended, and the modes after it are noted; its exit code.
  int ExitCode();
  // The terminal's settings as stty gives them, read while the program
  // runs (or is stopped).
  std::string TerminalSettings();

  // The terminal's modes as the shell left them, read before the program
  // was let go: read after Start, they may already be the program's.
  std::string modes_before_;
};

}  // namespace zorvelan::testing
