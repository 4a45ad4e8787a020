#include "app/program.hpp"

#include "app/main_loop.hpp"
#include "platform/program_end.hpp"

namespace zorvelan {

ProgramResult RunProgram(Platform& platform, const ProgramOptions& options) {
  platform.console.SetWaitDivisor(options.fast ? kFastWaitDivisor : 1);
  Program program(platform, RunScreenOptions{options.step_by_step});
  ProgramResult result;
  try {
    program.Run();
  } catch (const ProgramEnd& end) {
    result.exit_code = end.exit_code;
    result.restart_requested = end.kind == ProgramEnd::Kind::kRestart;
  }
  result.elapsed_line = program.session().clock.last_line;
  return result;
}

}  // namespace zorvelan
