#include "messages/error_box.hpp"

#include "messages/error_messages.hpp"
#include "messages/ok_button.hpp"
#include "messages/sound_cues.hpp"
#include "platform/cp437.hpp"
#include "toolkit/display_state.hpp"
#include "toolkit/windows.hpp"

namespace zorvelan {
namespace {

constexpr OkButtonPlace kOkButton{35, 19};
constexpr std::int16_t kProgramSweeps = 3;

}  // namespace

void ErrorBox::InitErrorBox() {
  status_ = 0;
  wait_.last_key = 0;
  ApplyErrorColorsRule(tk_);
}

std::uint8_t ErrorBox::WaitForOk() {
  WaitForOkButton(tk_, kOkButton, wait_);
  return wait_.last_key;
}

void ErrorBox::ShowError(std::int16_t code, std::int16_t sweeps) {
  const auto fg = static_cast<std::uint8_t>(tk_.settings.error_foreground);
  const auto bg = static_cast<std::uint8_t>(tk_.settings.error_background);
  HideCursor(tk_);
  SaveScreen(tk_, screen_before_box_);
  DrawWindow(tk_, 11, 10, 71, 20, fg, bg, true, 0, ' ', 2,
             " MENSAJE DE ERROR "_cp437);
  for (const MessageLine& line : ErrorMessageLines(code)) {
    WriteAt(tk_, line.column, line.row, fg, bg, line.text);
  }
  if (tk_.settings.sound_enabled) {
    AlarmSweep(tk_, sweeps);
  }
  SaveScreen(tk_, screen_before_button_);
  DrawOkButton(tk_, kOkButton);
  WaitForOk();
  PressOkButton(tk_, kOkButton, screen_before_button_);
  RestoreScreen(tk_, screen_before_box_);
}

void ShowErrorMessage(Toolkit& tk, std::int16_t code) {
  const HeapBlock bytes = tk.machine().HeapAlloc(kErrorBoxHeapBytes);
  ErrorBox box(tk);
  box.InitErrorBox();
  box.ShowError(code, kProgramSweeps);
  tk.machine().HeapFree(bytes);
}

}  // namespace zorvelan
