#include "messages/error_box.hpp"

#include "messages/error_messages.hpp"
#include "messages/mouse.hpp"
#include "messages/ok_button.hpp"
#include "messages/sound_cues.hpp"
#include "platform/cp437.hpp"
#include "toolkit/display_state.hpp"
#include "toolkit/windows.hpp"

namespace zorvelan {
namespace {

constexpr OkButtonPlace kOkButton{35, 19};
constexpr std::uint16_t kBeforeRestoreMs = 100;
constexpr std::int16_t kProgramSweeps = 3;

}  // namespace

void ErrorBox::InitErrorBox() {
  status_ = 0;
  last_key_ = 0;
  ApplyErrorColorsRule(tk_);
}

std::uint8_t ErrorBox::WaitForOk() {
  MouseOpen(tk_);
  while (true) {
    MouseShow(tk_);
    MouseRead(tk_, mouse_x_, mouse_y_, mouse_buttons_);
    if (tk_.console().KeyWaiting()) {
      last_key_ = tk_.console().UpperCaseChar(tk_.console().KeyRead());
      if (IsOkKey(last_key_)) {
        break;
      }
    }
    if (IsOkPress(kOkButton, mouse_x_, mouse_y_, mouse_buttons_)) {
      break;
    }
  }
  MouseHide(tk_);
  return last_key_;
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
  AnimateOkPress(tk_, kOkButton);
  RestoreScreen(tk_, screen_before_button_);
  Pause(tk_, kBeforeRestoreMs);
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
