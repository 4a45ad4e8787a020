// The whole program on a platform: start-up, the About box, the main screens
// and the main loop, to one of its ways out.
#pragma once

#include <string>

#include "platform/platform.hpp"

namespace zorvelan {

struct ProgramResult {
  int exit_code = 0;
  bool restart_requested = false;
  // The elapsed-time line as the program wrote it (code page 437), empty
  // when none was written; a terminal repeats it on its normal screen.
  std::string elapsed_line;
};

ProgramResult RunProgram(Platform& platform);

}  // namespace zorvelan
