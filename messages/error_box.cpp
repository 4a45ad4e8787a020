/*
 * Runs one modal error box from drawing to restored screen. ShowErrorMessage goes through
 * WithErrorBox, which sets up a box and calls ShowError or ShowLines; ShowError only looks up the
 * lines for its code and hands them on. ShowLines then draws, sounds the alarm, waits and puts the
 * screen back. InitErrorBox must run first, because ShowLines reads the error colours it sets.
 */
#include "messages/error_box.hpp"

#include "messages/error_messages.hpp"
#include "messages/ok_button.hpp"
#include "messages/sound_cues.hpp"
#include "platform/cp437.hpp"
#include "platform/screen_landmarks.hpp"
#include "toolkit/display_state.hpp"
#include "toolkit/window.hpp"

namespace zorvelan {
namespace {

constexpr OkButtonPlace kOkButton{35, 19};
constexpr std::int16_t kBoxLeft = 11;
constexpr std::int16_t kBoxTop = 10;
constexpr std::int16_t kBoxRight = 71;
constexpr std::int16_t kBoxBottom = 20;
// Each sweep takes 3081 x 0.1 ms plus a 25 ms gap, about 333 ms, so three hold the program for
// about a second before the button appears.
constexpr std::int16_t kProgramSweeps = 3;

}  // namespace

void ErrorBox::InitErrorBox() {
  status_ = 0;
  // A box closed by the mouse before any key is read returns this 0, since WaitForOkButton then
  // leaves the value alone.
  last_key_ = 0;
  ApplyErrorColorsRule(session_);
}

OkButtonPlace ErrorBox::ButtonPlace() const {
  // Drawing, mouse test and press all take their place from here, so they stay aligned: with
  // rows_up_ 3 the button's row is 19 - 3 = 16.
  return {kOkButton.column,
          static_cast<std::int16_t>(kOkButton.row - rows_up_)};
}

std::uint8_t ErrorBox::WaitForOk() {
  WaitForOkButton(session_, ButtonPlace(), last_key_);
  return last_key_;
}

void ErrorBox::ShowError(std::int16_t code, std::int16_t sweeps) {
  ShowLines(ErrorMessageLines(code), sweeps);
}

void ErrorBox::ShowLines(std::span<const MessageLine> lines,
                         std::int16_t sweeps) {
  const auto fg = static_cast<std::uint8_t>(session_.display.error_foreground);
  const auto bg = static_cast<std::uint8_t>(session_.display.error_background);
  HideCursor(session_);
  SaveScreen(session_, screen_before_box_);
  // Message rows are absolute screen rows for the unlifted box, so frame and text must be shifted
  // alike.
  const auto up = [this](std::int16_t row) {
    return static_cast<std::int16_t>(row - rows_up_);
  };
  DrawWindow(session_, kBoxLeft, up(kBoxTop), kBoxRight, up(kBoxBottom), fg, bg,
             true, 0, ' ', 2, landmarks::kMessageTitle);
  for (const MessageLine& line : lines) {
    WriteAt(session_, line.column, up(line.row), fg, bg, line.text);
  }
  if (session_.sound_enabled) {
    AlarmSweep(session_, sweeps);
  }
  // Taken with the frame and text already drawn, so the press can remove the button and leave the
  // message standing until the last restore.
  SaveScreen(session_, screen_before_button_);
  DrawOkButton(session_, ButtonPlace());
  // Virtual call: a derived box's own wait takes effect here.
  WaitForOk();
  PressOkButton(session_, ButtonPlace(), screen_before_button_);
  RestoreScreen(session_, screen_before_box_);
}

namespace {

// The box's bytes on the heap, InitErrorBox, `show` and the bytes given
// back.
template <typename Show>
void WithErrorBox(Session& session, std::int16_t rows_up, Show show) {
  // The block is only reserved; the ErrorBox itself is a local. Reserving comes before any
  // drawing.
  const HeapBlock bytes = session.machine().HeapAlloc(kErrorBoxHeapBytes);
  ErrorBox box(session, rows_up);
  box.InitErrorBox();
  show(box);
  session.machine().HeapFree(bytes);
}

}  // namespace

void ShowErrorMessage(Session& session, std::int16_t code,
                      std::int16_t rows_up) {
  WithErrorBox(session, rows_up,
               [code](ErrorBox& box) { box.ShowError(code, kProgramSweeps); });
}

void ShowErrorMessage(Session& session, std::span<const MessageLine> lines,
                      std::int16_t rows_up) {
  WithErrorBox(session, rows_up, [lines](ErrorBox& box) {
    box.ShowLines(lines, kProgramSweeps);
  });
}

}  // namespace zorvelan
