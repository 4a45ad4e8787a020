#include "app/main_screens.hpp"

#include <algorithm>
#include <string>

#include "platform/pc_keys.hpp"
#include "platform/screen_landmarks.hpp"
#include "toolkit/banner.hpp"
#include "toolkit/button.hpp"
#include "toolkit/cells.hpp"
#include "toolkit/colours.hpp"
#include "toolkit/display_state.hpp"
#include "toolkit/pc_key.hpp"
#include "toolkit/window.hpp"

namespace zorvelan {
namespace {

constexpr std::int16_t kBannerDelayMs = 15;
// The legend above the input field runs from column 17 to the window's
// right frame, at column 70.
constexpr std::int16_t kLegendColumn = 17;
constexpr std::size_t kLegendWidth = 70 - kLegendColumn;
// The prompt's button runs on in blanks after its colon: the field
// stands inside them.
constexpr std::size_t kPromptBlanks = 13;

std::uint8_t AskRepeat(Toolkit& tk) {
  // Every other key is dropped without a sound; a scan code counts as the
  // letter it equals (Del is "S"), and an extended key's scan code 27 as Esc.
  return LetterCode(WaitForOneOf(
      tk.console(), {PlainKey('S'), PlainKey('N'), PlainKey(pc_key::kEsc)},
      KeyMatch::kLetter));
}

std::int16_t Up(std::int16_t row, std::int16_t rows_up) {
  return static_cast<std::int16_t>(row - rows_up);
}

void DrawResultWindow(Toolkit& tk, std::int16_t rows_up) {
  DrawWindow(tk, 3, Up(7, rows_up), 70, Up(20, rows_up), kWhite, kCyan, true, 0,
             ' ', 2, landmarks::kResultsTitle);
  WriteAt(tk, 5, Up(20, rows_up), kWhite, kCyan, "[Esc]");
}

std::uint8_t RepeatPrompt(Toolkit& tk, ScreenImage& image,
                          std::int16_t rows_up) {
  DrawButton(tk, 20, Up(15, rows_up), kYellow, kBlue,
             landmarks::kRepeatQuestion, true);
  const std::uint8_t answer = AskRepeat(tk);
  RestoreScreen(tk, image);
  return answer;
}

}  // namespace

void DrawTitleBanner(Toolkit& tk) {
  DrawBanner(tk, 3, 2, kBlack, kLightGrey, true, kBannerDelayMs, 2,
             " ZORVELAN [Ver: 2.0] "_cp437, kBannerCredit);
}

namespace {

// The main window with `legend` above the input field and `prompt`, as
// wide as the built-in one, on its button.
void DrawMainWindowWith(Toolkit& tk, std::string_view legend,
                        std::string_view prompt) {
  DrawWindow(tk, 8, 9, 70, 19, kBlack, kCyan, true, 0, ' ', 2,
             landmarks::kMainTitle);
  WriteAt(tk, 10, 19, kBlack, kCyan, "[Esc]");
  WriteAt(tk, 59, 19, kBlack, kCyan, "[F1] Ayuda");
  WriteAt(tk, kLegendColumn, 12, kBlack, kCyan, legend);
  SetColors(tk, kWhite, kBlack);
  DrawButton(tk, 18, 14, kBlack, kLightGrey, prompt, true);
}

// The window where a rejected line stopped: `label` then the position and
// the line as typed.
std::uint8_t ShowPositionResult(Toolkit& tk, std::string_view label,
                                std::uint16_t shown_position,
                                std::string_view input_text,
                                std::int16_t rows_up) {
  ScreenImage image;
  SaveScreen(tk, image);
  DrawResultWindow(tk, rows_up);
  std::string text(label);
  text += std::to_string(shown_position);
  text += " -> ";
  text += input_text;
  DrawButton(tk, 10, Up(10, rows_up), kBlack, kLightGrey, text, true);
  return RepeatPrompt(tk, image, rows_up);
}

// The window of an accepted line, `label` on its button.
std::uint8_t ShowAcceptanceResult(Toolkit& tk, std::string_view label,
                                  std::int16_t rows_up) {
  ScreenImage image;
  SaveScreen(tk, image);
  DrawResultWindow(tk, rows_up);
  DrawButton(tk, 20, Up(10, rows_up), kBlack, kLightGrey, label, true);
  return RepeatPrompt(tk, image, rows_up);
}

}  // namespace

void DrawMainWindow(Toolkit& tk) {
  DrawMainWindowWith(
      tk, landmarks::kIntegerRange,
      std::string(landmarks::kIntegerPrompt) + std::string(kPromptBlanks, ' '));
}

void DrawMainWindow(Toolkit& tk, std::string_view automaton_name) {
  std::string legend(landmarks::kAutomatonLegend);
  legend += automaton_name;
  legend.resize(std::min(legend.size(), kLegendWidth));
  // The built-in prompt's width: the field stands one blank after the
  // colon, inside the run of blanks.
  DrawMainWindowWith(
      tk, legend,
      std::string(landmarks::kLinePrompt) + std::string(kPromptBlanks, ' '));
}

void DrawFieldNotice(Toolkit& tk, std::string_view notice) {
  // Two rows under the field's button and its shadow, from a blank inside
  // the frame to a blank before it.
  constexpr std::int16_t kNoticeColumn = 10;
  constexpr std::int16_t kNoticeRow = 17;
  constexpr std::size_t kNoticeWidth = 70 - 1 - kNoticeColumn;
  if (!notice.empty()) {
    WriteAt(tk, kNoticeColumn, kNoticeRow, kBlack, kCyan,
            notice.substr(0, kNoticeWidth));
  }
}

std::uint8_t ShowErrorResult(Toolkit& tk, std::uint16_t shown_position,
                             std::string_view input_text,
                             std::int16_t rows_up) {
  return ShowPositionResult(tk,
                            "EL ERROR OCURRIO EN LA POSICION: ", shown_position,
                            input_text, rows_up);
}

std::uint8_t ShowValueResult(Toolkit& tk, std::int16_t value,
                             std::int16_t rows_up) {
  return ShowAcceptanceResult(tk, "EL VALOR ES: " + std::to_string(value),
                              rows_up);
}

std::uint8_t ShowStoppedResult(Toolkit& tk, std::uint16_t shown_position,
                               std::string_view input_text,
                               std::int16_t rows_up) {
  return ShowPositionResult(tk, "EL AUTOMATA SE DETUVO EN LA POSICION: ",
                            shown_position, input_text, rows_up);
}

std::uint8_t ShowAcceptedResult(Toolkit& tk, std::int16_t rows_up) {
  return ShowAcceptanceResult(tk, "LA LINEA ES ACEPTADA", rows_up);
}

}  // namespace zorvelan
