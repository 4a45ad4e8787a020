#include "app/main_loop.hpp"

#include "app/main_screens.hpp"
#include "automaton/step_mode_introduction.hpp"
#include "automaton/step_panel.hpp"
#include "help/about_box.hpp"
#include "help/help_pages.hpp"
#include "messages/elapsed_time.hpp"
#include "messages/exits.hpp"
#include "platform/pc_keys.hpp"
#include "toolkit/console_wrappers.hpp"
#include "toolkit/display_state.hpp"

namespace zorvelan {
namespace {

constexpr InputField kInputField{39, 14, 15, 1, 10};
constexpr std::uint16_t kAfterAboutMs = 500;

}  // namespace

Program::Program(Platform& platform, const RunScreenOptions& run_options,
                 const AutomatonDefinition& definition)
    : session_(platform), run_options_(run_options), definition_(definition) {}

void Program::LeaveFromInput() { LeaveProgram(false); }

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
  DrawMainWindow(session_);
  if (run_options_.step_by_step) {
    ShowStepModeIntroduction(session_);
  }
  MainLoop();
}

void Program::MainLoop() {
  while (true) {
    shared_.input_text.clear();
    shared_.help_requested = false;
    shared_.blanks = BlankCounters{};
    RunAutomaton(session_, shared_, *this, result_value_, error_position_,
                 kInputField, definition_, run_options_);
    if (shared_.help_requested) {
      ShowHelp(session_);
      continue;
    }
    Normal(session_);
    HideCursor(session_);
    // Step by step the panel is still up, and the window stands higher so
    // that its shadow leaves the panel's top row alone.
    const std::int16_t rows_up =
        run_options_.step_by_step ? kResultRowsUpOverStepPanel : 0;
    if (error_position_ != 0) {
      error_position_ =
          ShownPosition(error_position_, shared_.blanks.blank_count);
      answer_key_ = ShowErrorResult(session_, error_position_,
                                    shared_.input_text, rows_up);
    } else {
      answer_key_ = ShowValueResult(session_, result_value_, rows_up);
    }
    if (run_options_.step_by_step) {
      TakeAwayStepPanel(session_, shared_);
    }
    HideCursor(session_);
    if (answer_key_ == 'N' || answer_key_ == pc_key::kEsc) {
      LeaveProgram(true);
    }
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
  session_.machine().Terminate(0);
}

}  // namespace zorvelan
