// SPDX-License-Identifier: GPL-3.0-or-later
// The program's spine: the modules' start-up in order, the About box, the
// banner and main window, the main loop (input, run, result, repeat) and the
// way out that gives the screen back as the program found it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "automaton/automaton_core.hpp"
#include "automaton/automaton_core_definition.hpp"
#include "automaton/practice_tally.hpp"
#include "automaton/run_screen_follower.hpp"
#include "messages/session.hpp"
#include "platform/platform.hpp"
#include "toolkit/cells.hpp"

namespace zorvelan {

// How the run is shown beyond the default.
struct RunScreenOptions {
  // Stop before each character read, with the step panel below the window.
  bool step_by_step = false;
  // Step by step, the bar's fill after the last character goes this many
  // times quicker than the pace in force: the student has seen the run by
  // then and only waits for the result.
  std::uint32_t final_fill_speed_up = 1;
  // A loaded automaton's name (code page 437), which the main window shows
  // in place of the built-in automaton's range.
  std::string automaton_name{};
  // Step by step, asking the student for each step and marking the answers.
  bool practice = false;
  // With the practice: where a row per line is appended; empty for none.
  std::string report_path{};
  // Told of each run's start and steps, outside the screen; none by
  // default.
  RunFollower* follower = nullptr;
};

class Program final {
 public:
  explicit Program(Platform& platform, const RunScreenOptions& run_options = {},
                   const AutomatonDefinition& definition = BuiltInDefinition());

  // Runs to one of the ways out; they unwind as a ProgramEnd.
  [[noreturn]] void Run();

  const Session& session() const { return session_; }
  // The practice's total as the way out wrote it; empty until then, and
  // without the practice.
  const std::string& practice_total_line() const {
    return practice_total_line_;
  }

 private:
  void StartUp();
  [[noreturn]] void MainLoop();
  // The visible run over `input_text` and the result window after it;
  // returns the answer at the repeat prompt.
  std::uint8_t RunAndShowResult(std::string_view input_text);
  // The line's row in the report; a row that cannot be written is told
  // in the error box, and the practice goes on.
  void WriteReportRow(std::string_view input_text, const ScanOutcome& outcome,
                      const PracticeTally& tally);
  [[noreturn]] void LeaveProgram(bool main_window_shown);
  // A loaded automaton only accepts or rejects: its screens give no value.
  bool RunsPlainAutomaton() const {
    return definition_.kind == AutomatonKind::kPlain;
  }

  Session session_;
  RunScreenOptions run_options_;
  // A copy: the default is a temporary.
  const AutomatonDefinition definition_;
  ScreenImage start_image_;
  ScreenImage main_image_;
  SessionTally practice_tally_;
  std::string practice_total_line_;
};

}  // namespace zorvelan
