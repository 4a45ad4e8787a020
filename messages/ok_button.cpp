#include "messages/ok_button.hpp"

#include "messages/mouse.hpp"
#include "messages/sound_cues.hpp"
#include "platform/cp437.hpp"
#include "platform/pc_keys.hpp"
#include "toolkit/button.hpp"
#include "toolkit/cells.hpp"
#include "toolkit/colours.hpp"
#include "toolkit/console_wrappers.hpp"
#include "toolkit/display_state.hpp"
#include "toolkit/pc_key.hpp"

namespace zorvelan {
namespace {

constexpr std::uint16_t kOkToneHertz = 450;
constexpr std::uint16_t kOkToneMs = 50;
constexpr std::uint16_t kPressedMs = 150;
constexpr std::uint16_t kReleasedMs = 50;
constexpr std::uint16_t kBeforeRestoreMs = 100;
constexpr std::uint8_t kLetterK = 'K';
constexpr std::int32_t kPixelsPerCell = 8;
constexpr std::int32_t kLeftButton = 1;
constexpr std::int32_t kRightButton = 2;
// "O" and "K" stand in the middle of the eleven blanks.
constexpr std::int16_t kLetterOffset = 4;

constexpr std::string_view kOkLabel = "           ";

void DrawLetters(Toolkit& tk, OkButtonPlace place, std::uint8_t o_fg,
                 std::uint8_t o_bg, std::uint8_t k_fg, std::uint8_t k_bg) {
  const auto o_column = static_cast<std::int16_t>(place.column + kLetterOffset);
  WriteAt(tk, o_column, place.row, o_fg, o_bg, "O");
  WriteAt(tk, static_cast<std::int16_t>(o_column + 1), place.row, k_fg, k_bg,
          "K");
}

// Enter, Esc and "K", upper-cased.
bool IsOkKey(std::uint8_t key) {
  return key == kLetterK || key == pc_key::kEnter || key == pc_key::kEsc;
}

// A left or right button alone, held with the pointer on the frame: one
// column either side of the label, one row above and below.
bool IsOkPress(OkButtonPlace place, std::int32_t x, std::int32_t y,
               std::int32_t buttons) {
  const std::int32_t left = kPixelsPerCell * (place.column - 2);
  const std::int32_t right =
      kPixelsPerCell * (place.column + static_cast<int>(kOkLabel.size()) - 1);
  const std::int32_t top = kPixelsPerCell * (place.row - 2);
  const std::int32_t bottom = kPixelsPerCell * place.row;
  return x >= left && x <= right && y >= top && y <= bottom &&
         (buttons == kLeftButton || buttons == kRightButton);
}

}  // namespace

void DrawOkButton(Toolkit& tk, OkButtonPlace place) {
  DrawButton(tk, place.column, place.row, kWhite, kGreen, kOkLabel, true);
  DrawLetters(tk, place, kWhite, kGreen, kYellow, kGreen);
}

void WaitForOkButton(Toolkit& tk, OkButtonPlace place, std::uint8_t& last_key) {
  MouseOpen(tk);
  while (true) {
    MouseShow(tk);
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t buttons = 0;
    MouseRead(tk, x, y, buttons);
    if (tk.console().KeyWaiting()) {
      last_key = LetterCode(ReadPcKey(tk.console()));
      if (IsOkKey(last_key)) {
        break;
      }
    }
    if (IsOkPress(place, x, y, buttons)) {
      break;
    }
  }
  MouseHide(tk);
}

void PressOkButton(Session& session, OkButtonPlace place,
                   ScreenImage& beneath_button) {
  if (session.sound_enabled) {
    Tone(session, kOkToneHertz, kOkToneMs);
  }
  DrawButton(session, place.column, place.row, kGreen, kWhite, kOkLabel, true);
  DrawLetters(session, place, kGreen, kWhite, kGreen, kYellow);
  Pause(session, kPressedMs);
  // The release is drawn one row lower over the pressed button; the letters
  // stay on their row, the lowered button's top frame line.
  DrawButton(session, place.column, static_cast<std::int16_t>(place.row + 1),
             kWhite, kGreen, kOkLabel, true);
  DrawLetters(session, place, kWhite, kGreen, kYellow, kGreen);
  Pause(session, kReleasedMs);
  RestoreScreen(session, beneath_button);
  Pause(session, kBeforeRestoreMs);
}

}  // namespace zorvelan
