/*
 * Turns one run into a ProgramResult, from either the construction animation or the interactive
 * program, whose exits can arrive as a ProgramEnd exception. The result's code page 437 texts then
 * become UTF-8 lines for the terminal.
 */
#include "app/program.hpp"

#include "app/main_loop.hpp"
#include "platform/cp437.hpp"
#include "platform/program_end.hpp"

namespace zorvelan {

ProgramResult RunProgram(Platform& platform, const ProgramOptions& options,
                         const AutomatonDefinition& definition) {
  if (options.construction) {
    platform.console.SetWaitDivisor(options.fast ? kFastWaitDivisor : 1);
    ProgramResult shown;
    // The result's texts stay empty on this path, so LinesForTheNormalScreen gives an empty string
    // for it.
    shown.exit_code = ShowConstruction(platform, *options.construction) ? 0 : 2;
    return shown;
  }
  return RunInteractiveProgram(platform, options, definition);
}

ProgramResult RunInteractiveProgram(Platform& platform,
                                    const ProgramOptions& options,
                                    const AutomatonDefinition& definition) {
  platform.console.SetWaitDivisor(options.fast ? kFastWaitDivisor : 1);
  // Declared outside the try block, so that its session can still be read after ProgramEnd has
  // unwound Run.
  Program program(platform, options, definition);
  ProgramResult result;
  try {
    program.Run();
  } catch (const ProgramEnd& end) {
    result.exit_code = end.exit_code;
    result.restart_requested = end.kind == ProgramEnd::Kind::kRestart;
  }
  result.elapsed_line = program.session().clock.last_line;
  result.fatal_message = program.session().fatal_message;
  result.practice_total = program.practice_total_line();
  return result;
}

std::string LinesForTheNormalScreen(const ProgramResult& result) {
  std::string lines;
  for (const std::string* line :
       {&result.fatal_message, &result.elapsed_line, &result.practice_total}) {
    // An empty text adds no blank line: with only elapsed_line set, one line comes out.
    if (!line->empty()) {
      lines += Utf8FromCp437(*line) + "\n";
    }
  }
  return lines;
}

}  // namespace zorvelan
