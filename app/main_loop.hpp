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
#include "automaton/automaton_core.hpp"
#include "automaton/automaton_core_definition.hpp"
#include "automaton/automaton_core_step.hpp"
#include "automaton/run_screen_follower.hpp"
#include "step_mode/practice_tally.hpp"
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
  // The report's form for a new file (an existing report keeps its own).
  ReportForm report_form = ReportForm::kCsv;
  // Who practises, as the report's rows name them (UTF-8).
  std::string student{};
  // The automaton's name in the report (code page 437).
  std::string report_automaton{};
  // A teacher's set of lines (code page 437), practised in order in place
  // of lines the student types; empty for none.
  std::vector<std::string> exercises{};
  // Esc may leave a line's remaining steps unasked.
  bool escape_allowed = true;
  // Step by step: a second automaton stepped beside the first on every
  // line, each with its table, until they part (--comparar A B --pasos).
  std::optional<AutomatonDefinition> compared{};
  // A line run at once, before the field asks for one (code page 437):
  // where the compared automata part.
  std::optional<std::string> first_line{};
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
  RunScreenOptions run_options_;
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
