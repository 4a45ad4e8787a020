// The program's spine: the modules' start-up in order, the About box, the
// banner and main window, the main loop (input, run, result, repeat) and the
// way out that gives the screen back as the program found it.
#pragma once

#include <cstdint>
#include <string>

#include "automaton/run_screen.hpp"
#include "messages/session.hpp"
#include "platform/platform.hpp"
#include "toolkit/cells.hpp"

namespace zorvelan {

class Program final : public ProgramLeaver {
 public:
  explicit Program(Platform& platform, const RunScreenOptions& run_options = {},
                   const AutomatonDefinition& definition = BuiltInDefinition());

  // Runs to one of the ways out; they unwind as a ProgramEnd.
  [[noreturn]] void Run();

  const Session& session() const { return session_; }

  // Esc or an empty line in the input field.
  [[noreturn]] void LeaveFromInput() override;

 private:
  void StartUp();
  [[noreturn]] void MainLoop();
  [[noreturn]] void LeaveProgram(bool main_window_shown);

  Session session_;
  RunScreenOptions run_options_;
  // A copy: the default is a temporary.
  const AutomatonDefinition definition_;
  ScreenImage start_image_;
  ScreenImage main_image_;
  SharedLineState shared_;
  std::int16_t result_value_ = 0;
  std::uint16_t error_position_ = 0;
  std::uint8_t answer_key_ = 0;
};

}  // namespace zorvelan
