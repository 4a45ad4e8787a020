#include "app/main_loop.hpp"

#include <optional>

#include "app/exit_codes.hpp"
#include "app/main_screens.hpp"
#include "app/practice_report.hpp"
#include "app/printing/plain_verdict.hpp"
#include "automaton/run_screen.hpp"
#include "automaton/run_screen_field.hpp"
#include "help/about_box.hpp"
#include "help/help_pages.hpp"
#include "input/field_rules.hpp"
#include "messages/elapsed_time.hpp"
#include "messages/error_box.hpp"
#include "messages/exits.hpp"
#include "messages/worded_message.hpp"
#include "platform/append_file.hpp"
#include "platform/memory_file.hpp"
#include "platform/pc_keys.hpp"
#include "step_mode/nfa_worded_run.hpp"
#include "step_mode/practice_observer.hpp"
#include "step_mode/step_mode_introduction.hpp"
#include "step_mode/step_panel.hpp"
#include "step_mode/step_panel_comparison.hpp"
#include "step_mode/step_panel_observer.hpp"
#include "toolkit/cells.hpp"
#include "toolkit/console_wrappers.hpp"
#include "toolkit/display_state.hpp"

namespace zorvelan {
namespace {

constexpr InputField kInputField{39, 14, 15, 1, kFieldLength};
// A loaded automaton reads the line as typed, the blanks typed last too.
constexpr InputField kLoadedAutomatonField{
    39, 14, 15, 1, kFieldLength, TrailingBlanks::kKept};
constexpr std::uint16_t kAfterAboutMs = 500;
// The practice's total stands on the last row beside the elapsed-time line,
// after a gap, and short of the last column, whose character would scroll
// the screen.
constexpr std::string_view kTotalGap = "  ";
constexpr std::size_t kElapsedLineLength = 32;
constexpr std::size_t kTotalRoom =
    kColumns - kElapsedLineLength - kTotalGap.size() - 1;
// Step by step, the bar's fill after the last character goes this many
// times quicker than the pace in force: the student has seen the run by
// then and only waits for the result.
constexpr std::uint32_t kFinalFillSpeedUp = kFastWaitDivisor;
// How the report names the program's own automaton, which has no file.
constexpr std::string_view kBuiltInReportName = "enteros";

}  // namespace

Program::Program(Platform& platform, const ProgramOptions& run_options,
                 const AutomatonDefinition& definition)
    : session_(platform), run_options_(run_options), definition_(definition) {}

void Program::StartUp() {
  // The console came up with the platform; the printer channel opens
  // nothing here. The elapsed-time clock belongs to the messages layer, so
  // it starts right after the toolkit's start-up, which reads nothing but
  // the display: the stamp is the one taken between its steps.
  ToolkitStart(session_);
  StartClock(session_);
  EditorStart(session_);
  HelpStart(session_);
}

void Program::Run() {
  StartUp();
  // The screen is never cleared: everything is drawn over what it showed.
  SetColors(session_, 15, 0);
  Normal(session_);
  ShowAbout(session_);
  session_.console().WaitMs(kAfterAboutMs);
  SaveScreen(session_, start_image_);
  HideCursor(session_);
  DrawTitleBanner(session_);
  HideCursor(session_);
  SaveScreen(session_, main_image_);
  if (RunsPlainAutomaton()) {
    DrawMainWindow(session_, run_options_.automaton_name);
    DrawFieldNotice(session_, FieldNotice(definition_));
  } else {
    DrawMainWindow(session_);
  }
  // The practice's panel names its own keys.
  if (run_options_.step_by_step && !run_options_.practice) {
    if (run_options_.nondeterministic) {
      ShowStepModeIntroduction(session_, *run_options_.nondeterministic);
    } else {
      ShowStepModeIntroduction(session_, definition_);
    }
  }
  if (run_options_.practice && !run_options_.report_path.empty()) {
    StartReport();
  }
  if (run_options_.practice && !run_options_.exercises.empty()) {
    ExerciseLoop();
  }
  MainLoop();
}

void Program::ExerciseLoop() {
  const std::vector<std::string>& lines = run_options_.exercises;
  for (std::size_t e = 0; e < lines.size(); ++e) {
    // The line stands in the field as if typed; the student types none.
    std::string shown = lines[e];
    shown.resize(static_cast<std::size_t>(kInputField.length), ' ');
    WriteAt(session_, kInputField.column, kInputField.row,
            kInputField.foreground, kInputField.background, shown);
    exercise_ = static_cast<std::uint32_t>(e + 1);
    const std::uint8_t answer_key = RunAndShowResult(lines[e]);
    ++exercises_done_;
    HideCursor(session_);
    if (answer_key == 'N' || answer_key == pc_key::kEsc) {
      break;
    }
  }
  LeaveProgram(true);
}

void Program::MainLoop() {
  // The line the compared automata part on, before the student types one.
  if (run_options_.first_line) {
    const std::uint8_t answer_key = RunAndShowResult(*run_options_.first_line);
    HideCursor(session_);
    if (answer_key == 'N' || answer_key == pc_key::kEsc) {
      LeaveProgram(true);
    }
  }
  while (true) {
    const FieldEntry entry = ReadInputField(
        session_, RunsPlainAutomaton() ? kLoadedAutomatonField : kInputField);
    switch (entry.request) {
      case FieldRequest::kHelp:
        // A fresh, blank field follows: nothing typed survives.
        ShowHelp(session_);
        continue;
      case FieldRequest::kLeave:
        LeaveProgram(false);
      case FieldRequest::kRun:
        break;
    }
    const std::uint8_t answer_key = RunAndShowResult(entry.line);
    HideCursor(session_);
    if (answer_key == 'N' || answer_key == pc_key::kEsc) {
      LeaveProgram(true);
    }
  }
}

std::uint8_t Program::RunAndShowResult(std::string_view input_text) {
  std::optional<StepPanelObserver> step_panel;
  std::optional<PracticeObserver> practice;
  std::optional<ComparisonPanelObserver> comparison;
  if (run_options_.practice) {
    practice.emplace(
        definition_, kFinalFillSpeedUp, run_options_.escape_allowed,
        run_options_.nondeterministic ? &*run_options_.nondeterministic
                                      : nullptr);
  } else if (run_options_.step_by_step && run_options_.compared) {
    comparison.emplace(definition_, *run_options_.compared, kFinalFillSpeedUp);
  } else if (run_options_.step_by_step) {
    step_panel.emplace(definition_, kFinalFillSpeedUp,
                       run_options_.nondeterministic
                           ? &*run_options_.nondeterministic
                           : nullptr);
  }
  UnwatchedRun unwatched;
  RunObserver& watcher = practice     ? static_cast<RunObserver&>(*practice)
                         : step_panel ? static_cast<RunObserver&>(*step_panel)
                         : comparison ? static_cast<RunObserver&>(*comparison)
                                      : unwatched;
  // A nondeterministic automaton's rejection is said in its sets.
  std::optional<NfaWordedRun> worded;
  if (run_options_.nondeterministic) {
    worded.emplace(watcher, *run_options_.nondeterministic);
  }
  RunObserver& told = worded ? static_cast<RunObserver&>(*worded) : watcher;
  std::optional<FollowedRun> followed;
  if (run_options_.follower != nullptr) {
    followed.emplace(told, *run_options_.follower);
  }
  RunObserver& observer =
      followed ? static_cast<RunObserver&>(*followed) : told;
  const ScanOutcome outcome =
      RunAutomaton(session_, input_text, definition_, observer);
  const std::int16_t result_value = outcome.value;
  const std::uint16_t error_position = outcome.error_index;
  if (practice) {
    practice_tally_.Add(practice->tally());
    if (!run_options_.report_path.empty()) {
      WriteReportRow(input_text, outcome, practice->tally());
    }
  }

  Normal(session_);
  HideCursor(session_);
  // Step by step the panel is still up, and the window stands higher so
  // that its shadow leaves the panel's top row alone.
  const std::int16_t rows_up =
      step_panel || practice || comparison ? kResultRowsUpOverStepPanel : 0;
  std::uint8_t answer_key = 0;
  // A plain automaton may stop on a blank, which the integer one never
  // does; its position is counted as the printouts count it.
  const std::uint16_t shown_position =
      RunsPlainAutomaton()
          ? PlainRejectionOf(input_text, error_position, StateId{}).position
          : ShownPosition(error_position, outcome.blank_count);
  if (RunsPlainAutomaton()) {
    answer_key =
        error_position != 0
            ? ShowStoppedResult(session_, shown_position, input_text, rows_up)
            : ShowAcceptedResult(session_, rows_up);
  } else if (error_position != 0) {
    answer_key = ShowErrorResult(session_, shown_position, input_text, rows_up);
  } else {
    answer_key = ShowValueResult(session_, result_value, rows_up);
  }
  if (step_panel) {
    step_panel->TakeAway(session_);
  }
  if (practice) {
    practice->TakeAway(session_);
  }
  if (comparison) {
    comparison->TakeAway(session_);
  }
  return answer_key;
}

void Program::WriteReportRow(std::string_view input_text,
                             const ScanOutcome& outcome,
                             const PracticeTally& tally) {
  PracticeReportRow row = ReportRowNow(ReportRowKind::kLine);
  row.line = std::string(input_text);
  row.accepted = outcome.error_index == 0;
  row.tally = tally;
  row.exercise = exercise_;
  AppendReportRow(row);
}

PracticeReportRow Program::ReportRowNow(ReportRowKind kind) {
  PracticeReportRow row;
  row.date = session_.machine().DateRead();
  row.time = session_.machine().ClockRead();
  row.kind = kind;
  return row;
}

void Program::StartReport() {
  report_session_ = {
      .student = run_options_.student,
      .number = 0,
      .automaton = run_options_.automaton_name.empty()
                       ? std::string(kBuiltInReportName)
                       : run_options_.automaton_name,
      .fingerprint = DefinitionFingerprint(definition_),
      .exercise_count =
          run_options_.exercises.empty()
              ? std::nullopt
              : std::optional<std::uint32_t>(
                    static_cast<std::uint32_t>(run_options_.exercises.size()))};
  // The form of a new report: an existing one keeps its own.
  report_form_ = run_options_.report_spreadsheet ? ReportForm::kSpreadsheet
                                                 : ReportForm::kCsv;
  AppendReportRow(ReportRowNow(ReportRowKind::kStart));
}

void Program::AppendReportRow(const PracticeReportRow& row) {
  const bool starting = row.kind == ReportRowKind::kStart;
  // The session's number and the file's form are read under the lock the
  // first row takes, so that two sessions starting at once get their own.
  const auto compose = [&](const FileSoFar& so_far) {
    report_form_ = FormOfReport(so_far.text, report_form_);
    if (starting && so_far.readable) {
      report_session_.number = LastSessionNumber(so_far.text) + 1;
    }
    return ReportAppendText(
        so_far, report_form_,
        PracticeReportRowText(row, report_session_, report_form_));
  };
  const AppendOutcome outcome =
      run_options_.report_in_memory != nullptr
          ? run_options_.report_in_memory->Append(starting, compose)
          : AppendUnderLock(run_options_.report_path, starting, compose);
  if (outcome.ok()) {
    return;
  }
  report_row_lost_ = true;
  const ReportLoss loss =
      ReportLossOf(run_options_.report_path, outcome, row.kind);
  const WordedMessage message =
      LayOutWordedMessage(ErrorMessageTitle(loss.message_code), loss.words);
  // Over the panel while it is up; at start-up and on the way out there is
  // none, and the box stands in its own place.
  ShowErrorMessage(session_, message.Lines(),
                   row.kind == ReportRowKind::kLine
                       ? kErrorBoxRowsUpOverStepPanel
                       : std::int16_t{0});
}

void Program::LeaveProgram(bool main_window_shown) {
  // The session's summary, while the main window still stands under a box
  // that says it could not be written.
  if (run_options_.practice && !run_options_.report_path.empty()) {
    PracticeReportRow summary = ReportRowNow(ReportRowKind::kSummary);
    summary.totals = practice_tally_;
    summary.exercises_done = exercises_done_;
    AppendReportRow(summary);
  }
  // From the input field the start image alone covers the whole screen.
  if (main_window_shown) {
    RestoreScreen(session_, main_image_);
  }
  RestoreScreen(session_, start_image_);
  SetColors(session_, 15, 0);
  Normal(session_);
  SetCursorShape(session_, 'P');
  session_.console().CursorTo(1, 25);
  ReportElapsedTime(session_);
  if (run_options_.practice) {
    practice_total_line_ =
        run_options_.exercises.empty()
            ? SessionTotalText(practice_tally_)
            : SessionTotalText(
                  practice_tally_, exercises_done_,
                  static_cast<std::uint32_t>(run_options_.exercises.size()));
    session_.console().ConsoleWrite(std::string(kTotalGap) +
                                    practice_total_line_.substr(0, kTotalRoom));
  }
  session_.machine().Terminate(report_row_lost_ ? kExitReportRowLost : kExitOk);
}

}  // namespace zorvelan
