// The whole program on a platform: start-up, the About box, the main screens
// and the main loop, to one of its ways out.
#pragma once

#include <string>

#include "automaton/automaton_core.hpp"
#include "platform/platform.hpp"

namespace zorvelan {

struct ProgramResult {
  int exit_code = 0;
  bool restart_requested = false;
  // The elapsed-time line as the program wrote it (code page 437), empty
  // when none was written; a terminal repeats it on its normal screen.
  std::string elapsed_line;
  // The message of a fatal exit, written above the elapsed line (code page
  // 437), empty after any other way out.
  std::string fatal_message;
};

// Runs the automaton over `table`: a bad entry ends in the system error.
ProgramResult RunProgram(Platform& platform,
                         const TransitionTableType& table = TransitionTable);

// What a terminal repeats on its normal screen once the program's own
// screen is gone: the fatal message, then the elapsed line, in UTF-8, one
// line each.
std::string LinesForTheNormalScreen(const ProgramResult& result);

}  // namespace zorvelan
