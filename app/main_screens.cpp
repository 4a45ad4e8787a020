#include "app/main_screens.hpp"

#include <string>

#include "platform/pc_keys.hpp"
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

std::uint8_t AskRepeat(Toolkit& tk) {
  // Every other key is dropped without a sound; a scan code counts as the
  // letter it equals (Del is "S"), and an extended key's scan code 27 as Esc.
  while (true) {
    const std::uint8_t key = LetterCode(ReadPcKey(tk.console()));
    if (key == 'S' || key == 'N' || key == pc_key::kEsc) {
      return key;
    }
  }
}

std::int16_t Up(std::int16_t row, std::int16_t rows_up) {
  return static_cast<std::int16_t>(row - rows_up);
}

void DrawResultWindow(Toolkit& tk, std::int16_t rows_up) {
  DrawWindow(tk, 3, Up(7, rows_up), 70, Up(20, rows_up), kWhite, kCyan, true, 0,
             ' ', 2, " RESULTADOS "_cp437);
  WriteAt(tk, 5, Up(20, rows_up), kWhite, kCyan, "[Esc]");
}

std::uint8_t RepeatPrompt(Toolkit& tk, ScreenImage& image,
                          std::int16_t rows_up) {
  DrawButton(tk, 20, Up(15, rows_up), kYellow, kBlue,
             "Repetir la Operación? [S/N] "_cp437, true);
  const std::uint8_t answer = AskRepeat(tk);
  RestoreScreen(tk, image);
  return answer;
}

}  // namespace

void DrawTitleBanner(Toolkit& tk) {
  DrawBanner(tk, 3, 2, kBlack, kLightGrey, true, kBannerDelayMs, 2,
             " ZORVELAN [Ver: 2.0] "_cp437, kBannerCredit);
}

void DrawMainWindow(Toolkit& tk) {
  DrawWindow(tk, 8, 9, 70, 19, kBlack, kCyan, true, 0, ' ', 2,
             " Automata de Estados Finitos "_cp437);
  WriteAt(tk, 10, 19, kBlack, kCyan, "[Esc]");
  WriteAt(tk, 59, 19, kBlack, kCyan, "[F1] Ayuda");
  WriteAt(tk, 17, 12, kBlack, kCyan,
          "Rango de Enteros en Pascal=[-32767..32767]");
  SetColors(tk, kWhite, kBlack);
  DrawButton(tk, 18, 14, kBlack, kLightGrey,
             "INTRODUCE UN ENTERO:             ", true);
}

std::uint8_t ShowErrorResult(Toolkit& tk, std::uint16_t shown_position,
                             std::string_view input_text,
                             std::int16_t rows_up) {
  ScreenImage image;
  SaveScreen(tk, image);
  DrawResultWindow(tk, rows_up);
  std::string label = "EL ERROR OCURRIO EN LA POSICION: ";
  label += std::to_string(shown_position);
  label += " -> ";
  label += input_text;
  DrawButton(tk, 10, Up(10, rows_up), kBlack, kLightGrey, label, true);
  return RepeatPrompt(tk, image, rows_up);
}

std::uint8_t ShowValueResult(Toolkit& tk, std::int16_t value,
                             std::int16_t rows_up) {
  ScreenImage image;
  SaveScreen(tk, image);
  DrawResultWindow(tk, rows_up);
  DrawButton(tk, 20, Up(10, rows_up), kBlack, kLightGrey,
             "EL VALOR ES: " + std::to_string(value), true);
  return RepeatPrompt(tk, image, rows_up);
}

}  // namespace zorvelan
