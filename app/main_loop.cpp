#include "app/main_loop.hpp"

#include <optional>

#include "app/main_screens.hpp"
#include "app/practice_report.hpp"
#include "app/printing/plain_verdict.hpp"
#include "automaton/practice_observer.hpp"
#include "automaton/run_screen.hpp"
#include "automaton/run_screen_field.hpp"
#include "automaton/step_mode_introduction.hpp"
#include "automaton/step_panel.hpp"
#include "automaton/step_panel_observer.hpp"
#include "help/about_box.hpp"
#include "help/help_pages.hpp"
#include "input/field_rules.hpp"
#include "messages/elapsed_time.hpp"
#include "messages/error_box.hpp"
#include "messages/exits.hpp"
#include "platform/append_file.hpp"
#include "platform/pc_keys.hpp"
#include "toolkit/console_wrappers.hpp"
#include "toolkit/display_state.hpp"

namespace zorvelan {
namespace {

constexpr InputField kInputField{39, 14, 15, 1, kFieldLength};
constexpr std::uint16_t kAfterAboutMs = 500;
// The practice's total stands on the last row beside the elapsed-time line,
// after a gap, and short of the last column, whose character would scroll
// the screen.
constexpr std::string_view kTotalGap = "  ";
constexpr std::size_t kElapsedLineLength = 32;
constexpr std::size_t kTotalRoom =
    kColumns - kElapsedLineLength - kTotalGap.size() - 1;

}  // namespace

Program::Program(Platform& platform, const RunScreenOptions& run_options,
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
  } else {
    DrawMainWindow(session_);
  }
  // The practice's panel names its own keys.
  if (run_options_.step_by_step && !run_options_.practice) {
    ShowStepModeIntroduction(session_, definition_);
  }
  MainLoop();
}

void Program::MainLoop() {
  while (true) {
    const FieldEntry entry = ReadInputField(session_, kInputField);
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
  if (run_options_.practice) {
    practice.emplace(definition_, run_options_.final_fill_speed_up);
  } else if (run_options_.step_by_step) {
    step_panel.emplace(definition_, run_options_.final_fill_speed_up);
  }
  UnwatchedRun unwatched;
  RunObserver& watcher = practice     ? static_cast<RunObserver&>(*practice)
                         : step_panel ? static_cast<RunObserver&>(*step_panel)
                                      : unwatched;
  std::optional<FollowedRun> followed;
  if (run_options_.follower != nullptr) {
    followed.emplace(watcher, *run_options_.follower);
  }
  RunObserver& observer =
      followed ? static_cast<RunObserver&>(*followed) : watcher;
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
      step_panel || practice ? kResultRowsUpOverStepPanel : 0;
  std::uint8_t answer_key = 0;
  // A plain automaton may stop on a blank, which the integer one never
  // does; its position is counted as the printouts count it.
  const std::uint16_t shown_position =
      RunsPlainAutomaton()
          ? PlainRejectionOf(input_text, error_position, 0).position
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
  return answer_key;
}

void Program::WriteReportRow(std::string_view input_text,
                             const ScanOutcome& outcome,
                             const PracticeTally& tally) {
  const PracticeReportRow row{.date = session_.machine().DateRead(),
                              .time = session_.machine().ClockRead(),
                              .line = std::string(input_text),
                              .accepted = outcome.error_index == 0,
                              .tally = tally};
  const int error =
      AppendToFile(run_options_.report_path, PracticeReportHeader(),
                   PracticeReportRowText(row));
  if (error != 0) {
    ShowErrorMessage(session_, ReportErrorMessageCode(error),
                     kErrorBoxRowsUpOverStepPanel);
  }
}

void Program::LeaveProgram(bool main_window_shown) {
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
    practice_total_line_ = SessionTotalText(practice_tally_);
    session_.console().ConsoleWrite(std::string(kTotalGap) +
                                    practice_total_line_.substr(0, kTotalRoom));
  }
  session_.machine().Terminate(0);
}

}  // namespace zorvelan
