// SPDX-License-Identifier: GPL-3.0-or-later
// The program's spine: the modules' start-up in order, the About box, the
// banner and main window, the main loop (input, run, result, repeat) and the
// way out that gives the screen back as the program found it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/practice_report.hpp"
#include "app/program.hpp"
#include "automaton/automaton_core.hpp"
#include "automaton/automaton_core_definition.hpp"
#include "automaton/automaton_core_step.hpp"
#include "automaton/run_screen_follower.hpp"
#include "messages/session.hpp"
#include "platform/platform.hpp"
#include "step_mode/practice_tally.hpp"
#include "toolkit/cells.hpp"

namespace zorvelan {

class Program final {
 public:
  explicit Program(Platform& platform, const ProgramOptions& run_options = {},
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
  // The report's first row, which checks the file before any line and
  // numbers the session; a file that takes no row is told there.
  void StartReport();
  // A row of `kind` dated now, to fill in.
  PracticeReportRow ReportRowNow(ReportRowKind kind);
  // Appends `row`; a row that cannot be written is told in the error box,
  // which names the file, and the way out's exit code says a row was lost.
  void AppendReportRow(const PracticeReportRow& row);
  // The lines of a teacher's set, in order, each shown in the field.
  [[noreturn]] void ExerciseLoop();
  [[noreturn]] void LeaveProgram(bool main_window_shown);
  // A loaded automaton only accepts or rejects: its screens give no value.
  bool RunsPlainAutomaton() const { return !HasIntegerLayer(definition_); }

  Session session_;
  ProgramOptions run_options_;
  // A copy: the default is a temporary.
  const AutomatonDefinition definition_;
  ScreenImage start_image_;
  ScreenImage main_image_;
  SessionTally practice_tally_;
  std::string practice_total_line_;
  ReportSession report_session_;
  ReportForm report_form_ = ReportForm::kCsv;
  bool report_row_lost_ = false;
  // The set's lines practised so far, and the one being practised.
  std::uint32_t exercises_done_ = 0;
  std::optional<std::uint32_t> exercise_;
};

}  // namespace zorvelan
