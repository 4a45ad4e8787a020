// SPDX-License-Identifier: GPL-3.0-or-later
// The introduction's words sit in one table, a line per row of the window,
// so that they can be read, and fitted to 80 x 25, in one place.
#include "automaton/step_mode_introduction.hpp"

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/cp437.hpp"
#include "platform/pc_keys.hpp"
#include "toolkit/cells.hpp"
#include "toolkit/colours.hpp"
#include "toolkit/display_state.hpp"
#include "toolkit/pc_key.hpp"
#include "toolkit/window.hpp"

namespace zorvelan {
namespace {

// All of the banner goes under the window, its shadow falling on the
// screen's first column, where nothing stands, and on row 24.
constexpr std::int16_t kLeft = 2;
constexpr std::int16_t kTop = 1;
constexpr std::int16_t kRight = 79;
constexpr std::int16_t kBottom = 23;
constexpr std::int16_t kTextColumn = kLeft + 4;
constexpr std::int16_t kFirstTextRow = kTop + 2;
constexpr std::int16_t kCloseColumn = kRight - 22;

// The run window's colours, which the panel keeps too.
constexpr std::uint8_t kForeground = kWhite;
constexpr std::uint8_t kBackground = kBlue;
constexpr std::uint8_t kHeadingForeground = kYellow;

struct IntroductionLine {
  std::string_view text;
  bool heading;
};

// clang-format off
constexpr std::array<IntroductionLine, 19> kLines = {{
    {"Este autómata lee la línea carácter a carácter y, tras el último, una"_cp437, false},
    {"marca de fin, para decidir si es un entero entre -32767 y 32767."_cp437, false},
    {"", false},
    {"Cada carácter es de una de seis clases:"_cp437, true},
    {"  blanco  el espacio                 dígito  del 0 al 9"_cp437, false},
    {"  más     el signo +                 fin     la marca tras el último"_cp437, false},
    {"  menos   el signo -                 otro    cualquier otro carácter"_cp437, false},
    {"", false},
    {"El autómata está siempre en uno de cuatro estados:"_cp437, true},
    {"  Inicio   solo ha leído blancos"_cp437, false},
    {"  Signo    ha leído un signo y aún ningún dígito"_cp437, false},
    {"  Dígitos  ha leído algún dígito y ningún blanco tras él"_cp437, false},
    {"  Cola     ha leído blancos tras los dígitos"_cp437, false},
    {"", false},
    {"En cada paso, una tabla con un estado por fila y una clase por columna"_cp437, false},
    {"da la acción: saltar, tomar el signo, acumular, pasar a la cola,"_cp437, false},
    {"aceptar o rechazar. La posición de un error no cuenta los blancos."_cp437, false},
    {"", false},
    {"Espacio/Intro: siguiente carácter      Esc: el resto sin detenerse"_cp437, true},
}};
// clang-format on

static_assert(kFirstTextRow + static_cast<int>(kLines.size()) <= kBottom - 1,
              "the introduction's lines stay inside its frame");

void WaitForEnterOrEsc(Toolkit& tk) {
  while (true) {
    const PcKey key = ReadPcKey(tk.console());
    if (key == PlainKey(pc_key::kEnter) || key == PlainKey(pc_key::kEsc)) {
      return;
    }
  }
}

}  // namespace

void ShowStepModeIntroduction(Toolkit& tk) {
  ScreenImage beneath;
  HideCursor(tk);
  SaveScreen(tk, beneath);
  DrawWindow(tk, kLeft, kTop, kRight, kBottom, kForeground, kBackground, true,
             0, ' ', 2, " El autómata, paso a paso "_cp437);
  for (std::size_t i = 0; i < kLines.size(); ++i) {
    const IntroductionLine& line = kLines[i];
    WriteAt(tk, kTextColumn, static_cast<std::int16_t>(kFirstTextRow + i),
            line.heading ? kHeadingForeground : kForeground, kBackground,
            line.text);
  }
  WriteAt(tk, kCloseColumn, kBottom, kForeground, kBackground,
          " Intro/Esc: empezar ");
  WaitForEnterOrEsc(tk);
  RestoreScreen(tk, beneath);
}

}  // namespace zorvelan
