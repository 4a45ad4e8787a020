#include "app/main_loop.hpp"

#include "app/main_screens.hpp"
#include "help/about_box.hpp"
#include "help/help_pages.hpp"
#include "messages/elapsed_time.hpp"
#include "messages/exits.hpp"
#include "platform/pc_keys.hpp"
#include "toolkit/display_state.hpp"

namespace zorvelan {
namespace {

constexpr InputField kInputField{39, 14, 15, 1, 10};
constexpr std::uint16_t kAfterAboutMs = 500;

}  // namespace

Program::Program(Platform& platform) : tk_(platform, *this) {}

void Program::StartClock() { zorvelan::StartClock(tk_); }

void Program::HeapExhausted() { zorvelan::HeapExhausted(tk_); }

void Program::LeaveFromInput() { LeaveProgram(false); }

void Program::StartUp() {
  // The console came up with the platform; the printer channel opens
  // nothing here.
  ToolkitStart(tk_);
  EditorStart(tk_);
  HelpStart(tk_);
}

void Program::Run() {
  StartUp();
  // The screen is never cleared: everything is drawn over what it showed.
  SetColors(tk_, 15, 0);
  Normal(tk_);
  ShowAbout(tk_);
  tk_.console().WaitMs(kAfterAboutMs);
  SaveScreen(tk_, start_image_);
  HideCursor(tk_);
  DrawTitleBanner(tk_);
  HideCursor(tk_);
  SaveScreen(tk_, main_image_);
  DrawMainWindow(tk_);
  MainLoop();
}

void Program::MainLoop() {
  while (true) {
    shared_.input_text.clear();
    shared_.help_requested = false;
    shared_.blanks = BlankCounters{};
    RunAutomaton(tk_, shared_, *this, result_value_, error_position_,
                 kInputField);
    if (shared_.help_requested) {
      ShowHelp(tk_);
      continue;
    }
    Normal(tk_);
    HideCursor(tk_);
    if (error_position_ != 0) {
      error_position_ =
          ShownPosition(error_position_, shared_.blanks.blank_count);
      answer_key_ = ShowErrorResult(tk_, error_position_, shared_.input_text);
    } else {
      answer_key_ = ShowValueResult(tk_, result_value_);
    }
    HideCursor(tk_);
    if (answer_key_ == 'N' || answer_key_ == pc_key::kEsc) {
      LeaveProgram(true);
    }
  }
}

void Program::LeaveProgram(bool main_window_shown) {
  // From the input field the start image alone covers the whole screen.
  if (main_window_shown) {
    RestoreScreen(tk_, main_image_);
  }
  RestoreScreen(tk_, start_image_);
  SetColors(tk_, 15, 0);
  Normal(tk_);
  SetCursorShape(tk_, 'P');
  tk_.console().CursorTo(1, 25);
  ReportElapsedTime(tk_);
  tk_.machine().Terminate(0);
}

}  // namespace zorvelan
