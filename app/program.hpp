// The whole program on a platform: start-up, the About box, the main screens
// and the main loop, to one of its ways out.
#pragma once

#include <cstdint>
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

// The options of the interactive program beyond the default one.
struct ProgramOptions {
  // Stop before each character the automaton reads, with the step panel.
  bool step_by_step = false;
  // Every wait lasts a tenth as long, for demonstrations.
  bool fast = false;
};

// How much shorter every wait is in the fast mode.
inline constexpr std::uint32_t kFastWaitDivisor = 10;

ProgramResult RunProgram(Platform& platform,
                         const ProgramOptions& options = {});

}  // namespace zorvelan
