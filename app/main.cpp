// SPDX-License-Identifier: GPL-3.0-or-later
// The zorvelan executable: the program on the terminal it was started in.
// The terminal is given back before anything is printed on it.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "app/command_line.hpp"
#include "app/exit_codes.hpp"
#include "app/program.hpp"
#include "platform/audio/audio_speaker.hpp"
#include "platform/fd_streams.hpp"
#include "platform/platform.hpp"
#include "platform/program_end.hpp"
#include "platform/terminal/terminal_device.hpp"
#include "platform/terminal/terminal_guard.hpp"

namespace {

// A way out that left nothing to repeat on the normal screen.
zorvelan::ProgramResult Ended(int exit_code) {
  zorvelan::ProgramResult result;
  result.exit_code = exit_code;
  return result;
}

// The whole run inside the terminal; the guard has given it back on return.
// Without an audio speaker (running silently) there is no sound and no bell.
zorvelan::ProgramResult RunInTerminal(
    zorvelan::Speaker& speaker, zorvelan::AudioSpeaker* audio,
    const zorvelan::ProgramOptions& options,
    const zorvelan::AutomatonDefinition& definition) {
  auto opened = zorvelan::TerminalGuard::Open({});
  if (!opened.guard) {
    zorvelan::ErrorLine(std::cerr, opened.error);
    return Ended(zorvelan::kExitNoTerminal);
  }
  opened.guard->SilenceOnCrash(audio);
  try {
    zorvelan::TerminalDevice device(*opened.guard, speaker);
    // Without sound, an alarm rings the bell. The device makes every call
    // to the speaker, so it outlives every ring.
    if (audio != nullptr) {
      audio->RingForAlarms([&device] { device.Bell(); });
    }
    zorvelan::Platform platform(device);
    zorvelan::ProgramResult result =
        zorvelan::RunProgram(platform, options, definition);
    if (!opened.guard->alternate_screen()) {
      // The program's last picture stays on the terminal, and its last
      // lines in it: they are not repeated below.
      result.elapsed_line.clear();
      result.fatal_message.clear();
      result.practice_total.clear();
    }
    return result;
  } catch (const zorvelan::ProgramEnd& end) {
    return Ended(end.exit_code);
  }
}

// Everything but the last catch: whatever escapes it is reported there.
int Run(int argc, char** argv) {
  // Options that print and end come before the terminal check, so that
  // their output can go into a pipe. Their streams know why a read or a
  // write failed.
  zorvelan::FdInputStream in(zorvelan::kStandardInput, false);
  zorvelan::FdOutputStream out(zorvelan::kStandardOutput);
  const zorvelan::CommandLineDecision decision =
      zorvelan::HandleCommandLine(argc, argv, in, out, std::cerr);
  if (!decision.run_interactive) {
    return decision.exit_code;
  }
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    zorvelan::ErrorLine(std::cerr,
                        "la entrada y la salida estándar deben ser un "
                        "terminal de al menos 80 x 25.");
    return zorvelan::kExitNoTerminal;
  }
  // The audio speaker loads the audio library at its first tone; running
  // silently, there is no audio speaker, and the library is never loaded.
  std::unique_ptr<zorvelan::AudioSpeaker> audio;
  zorvelan::SilentSpeaker silent;
  if (!decision.silent) {
    audio = std::make_unique<zorvelan::AudioSpeaker>();
  }
  zorvelan::Speaker& speaker =
      audio ? static_cast<zorvelan::Speaker&>(*audio) : silent;
  // The guard inside has given the terminal back before anything escapes.
  const zorvelan::ProgramResult result = RunInTerminal(
      speaker, audio.get(), decision.program,
      decision.automaton ? *decision.automaton : zorvelan::BuiltInDefinition());
  std::fputs(zorvelan::LinesForTheNormalScreen(result).c_str(), stdout);
  return result.exit_code;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (...) {
    return zorvelan::ExitForEscapedException(std::current_exception(),
                                             std::cerr);
  }
}
