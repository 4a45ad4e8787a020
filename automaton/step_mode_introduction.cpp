// SPDX-License-Identifier: GPL-3.0-or-later
// The introduction's words sit in one table, a line per row of the window,
// so that they can be read, and fitted to 80 x 25, in one place.
#include "automaton/step_mode_introduction.hpp"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "messages/worded_message.hpp"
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
// The closing hint is 20 characters long, so from column 57 it ends at column 76, short of the
// window's right edge at 79.
constexpr std::int16_t kCloseColumn = kRight - 22;

// The run window's colours, which the panel keeps too.
constexpr std::uint8_t kForeground = kWhite;
constexpr std::uint8_t kBackground = kBlue;
constexpr std::uint8_t kHeadingForeground = kYellow;

// The window's rows for text, and their width up to the frame's blank.
constexpr std::size_t kTextRows = kBottom - 1 - kFirstTextRow;
// Columns 6 to 77, 72 cells. Code page 437 has one byte per character, so a text's length in bytes
// is also its width in cells.
constexpr std::size_t kTextWidth = kRight - 2 - kTextColumn + 1;

// Both wordings end with this line. It gives the keys of the run that follows, not of this window,
// which takes only Enter or Esc.
constexpr std::string_view kClosingLine =
    "Espacio/Intro: siguiente carácter      Esc: el resto sin detenerse"_cp437;

// Views are enough for the fixed table below; IntroductionLine owns its text, because a loaded
// automaton's lines are put together at run time.
struct BuiltInLine {
  std::string_view text;
  bool heading;
};

// clang-format off
constexpr std::array<BuiltInLine, 19> kLines = {{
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
    {kClosingLine, true},
}};
// clang-format on

static_assert(kLines.size() <= kTextRows,
              "the introduction's lines stay inside its frame");

// Room for the names of the classes and of the states: what the window's
// other rows leave.
constexpr std::size_t kClassNameRows = 2;
// With both name lists at their limits, PlainIntroductionLines gives 18 lines: 13 fixed ones, 2 of
// classes and 3 of states. The window has 19 rows, so raising either limit by more than one in all
// would push the closing line out.
constexpr std::size_t kStateNameRows = 3;
constexpr std::string_view kIndent = "  ";
// Counts in words, as the built-in text has them, up to the limits of a
// definition.
// clang-format off
constexpr std::array<std::string_view, 17> kCountWords = {
    "cero", "una", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho",
    "nueve", "diez", "once", "doce", "trece", "catorce", "quince",
    "dieciséis"_cp437};
// clang-format on

std::string CountWord(std::size_t count, bool feminine) {
  // The table ends at 16, so 17 and above come out in digits instead of reading past its end.
  if (count >= kCountWords.size()) {
    return std::to_string(count);
  }
  if (count == 1 && !feminine) {
    return "un";
  }
  return std::string(kCountWords[count]);
}

// The first `count` of `names` joined by commas, and where some are left
// out, how many: ", y 12 más".
std::string JoinedNames(const std::vector<std::string>& names,
                        std::size_t count) {
  std::string joined;
  for (std::size_t n = 0; n < count; ++n) {
    joined += (n == 0 ? "" : ", ") + names[n];
  }
  if (count < names.size()) {
    joined += (count == 0 ? "" : ", ") + std::string("y "_cp437) +
              std::to_string(names.size() - count) + " m\xA0s";
  }
  return joined;
}

// `names` joined by commas, in indented lines of the window's width, at
// most `rows` of them: as many names as those rows hold, and how many more
// there are.
void AddNames(std::vector<IntroductionLine>& lines,
              const std::vector<std::string>& names, std::size_t rows) {
  const std::size_t width = kTextWidth - kIndent.size();
  const auto fits = [&](std::size_t count) {
    return WrapWords(JoinedNames(names, count), width).size() <= rows;
  };
  std::size_t count = names.size();
  if (!fits(count)) {
    // The most names that fit with the count of the rest, found by halving:
    // an automaton may have thousands.
    std::size_t low = 0;
    std::size_t high = names.size();
    while (low + 1 < high) {
      const std::size_t middle = low + (high - low) / 2;
      (fits(middle) ? low : high) = middle;
    }
    count = low;
  }
  std::vector<std::string> wrapped =
      WrapWords(JoinedNames(names, count), width);
  wrapped.resize(std::min(wrapped.size(), rows));
  for (const std::string& line : wrapped) {
    lines.push_back({std::string(kIndent) + line, false});
  }
}

void WaitForEnterOrEsc(Toolkit& tk);
void ShowLines(Toolkit& tk, std::span<const IntroductionLine> lines);

// Enter and Esc end the wait alike and nothing is returned, so Esc here does not skip the run or
// its steps.
void WaitForEnterOrEsc(Toolkit& tk) {
  while (true) {
    const PcKey key = ReadPcKey(tk.console());
    if (key == PlainKey(pc_key::kEnter) || key == PlainKey(pc_key::kEsc)) {
      return;
    }
  }
}

void ShowLines(Toolkit& tk, std::span<const IntroductionLine> lines) {
  ScreenImage beneath;
  HideCursor(tk);
  // The image has to be taken before the window is drawn, as it is what RestoreScreen puts back at
  // the end.
  SaveScreen(tk, beneath);
  DrawWindow(tk, kLeft, kTop, kRight, kBottom, kForeground, kBackground, true,
             0, ' ', 2, " El autómata, paso a paso "_cp437);
  // Lines past the 19th are not drawn, which keeps the text off the frame. The static_assert
  // covers only the built-in table; a loaded automaton's lines rely on this bound and on the row
  // limits of AddNames.
  for (std::size_t i = 0; i < lines.size() && i < kTextRows; ++i) {
    const IntroductionLine& line = lines[i];
    // Nothing is wrapped here: a line longer than 72 characters is cut, so that a long name in a
    // heading cannot run over the frame.
    WriteAt(tk, kTextColumn, static_cast<std::int16_t>(kFirstTextRow + i),
            line.heading ? kHeadingForeground : kForeground, kBackground,
            std::string_view(line.text).substr(0, kTextWidth));
  }
  // The hint shares the window's bottom row with the frame, so it is written after DrawWindow,
  // which would otherwise cover it.
  WriteAt(tk, kCloseColumn, kBottom, kForeground, kBackground,
          " Intro/Esc: empezar ");
  WaitForEnterOrEsc(tk);
  RestoreScreen(tk, beneath);
}

}  // namespace

// Copies the fixed table into owned lines, so that both wordings go through the same ShowLines.
void ShowStepModeIntroduction(Toolkit& tk) {
  std::vector<IntroductionLine> lines;
  for (const BuiltInLine& line : kLines) {
    lines.push_back({std::string(line.text), line.heading});
  }
  ShowLines(tk, lines);
}

void ShowStepModeIntroduction(Toolkit& tk,
                              const AutomatonDefinition& definition) {
  // Any kind but kPlain gets the built-in words, and nothing of the definition beyond its kind is
  // then used.
  if (definition.kind == AutomatonKind::kPlain) {
    ShowLines(tk, PlainIntroductionLines(definition));
  } else {
    ShowStepModeIntroduction(tk);
  }
}

std::vector<IntroductionLine> PlainIntroductionLines(
    const AutomatonDefinition& definition) {
  std::vector<IntroductionLine> lines = {
      {std::string("Este autómata lee la línea carácter a carácter y, tras el "
                   "último, una"_cp437)},
      {std::string(
          "marca de fin, para decidir si la acepta o la rechaza."_cp437)},
      {},
  };
  const std::size_t classes = definition.ClassCount();
  lines.push_back({std::string("Cada carácter es de una de "_cp437) +
                       CountWord(classes, true) +
                       (classes == 1 ? " clase:" : " clases:"),
                   true});
  std::vector<std::string> class_names;
  for (std::size_t c = 0; c < classes; ++c) {
    class_names.push_back(definition.class_names[c]);
    if (c == ToIndex(definition.EndClass())) {
      class_names.back() += " (la marca tras el último)"_cp437;
    }
  }
  AddNames(lines, class_names, kClassNameRows);
  lines.push_back({});
  const std::size_t states = definition.states.size();
  lines.push_back(
      {std::string("El autómata está siempre en uno de "_cp437) +
           CountWord(states, false) + (states == 1 ? " estado" : " estados") +
           "; empieza en " +
           definition.states[ToIndex(definition.start_state)].name + ":",
       true});
  std::vector<std::string> state_names;
  for (std::size_t s = 0; s < states; ++s) {
    state_names.push_back(definition.states[s].name);
    if (definition.states[s].accepting) {
      state_names.back() += "*";
    }
  }
  AddNames(lines, state_names, kStateNameRows);
  lines.push_back({});
  for (
      const std::string_view text : {
          "En cada paso, una tabla con un estado por fila y una clase por "
          "columna"_cp437,
          "da el estado siguiente. Una celda vacía (-) rechaza la línea; la"_cp437,
          "marca de fin la acepta en un estado final (*). La posición de un"_cp437,
          "error no cuenta los blancos."_cp437,
      }) {
    lines.push_back({std::string(text)});
  }
  lines.push_back({});
  lines.push_back({std::string(kClosingLine), true});
  return lines;
}

}  // namespace zorvelan
