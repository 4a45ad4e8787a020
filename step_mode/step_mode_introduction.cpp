// SPDX-License-Identifier: GPL-3.0-or-later
// The introduction's words sit in one table, a line per row of the window,
// so that they can be read, and fitted to 80 x 25, in one place.
#include "step_mode/step_mode_introduction.hpp"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "automaton/automaton_core_step.hpp"
#include "messages/worded_message.hpp"
#include "platform/cp437.hpp"
#include "platform/pc_keys.hpp"
#include "step_mode/nfa_step_panel.hpp"
#include "step_mode/state_labels.hpp"
#include "step_mode/step_panel_table.hpp"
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

// The window's rows for text, and their width up to the frame's blank.
constexpr std::size_t kTextRows = kBottom - 1 - kFirstTextRow;
constexpr std::size_t kTextWidth = kRight - 2 - kTextColumn + 1;

constexpr std::string_view kClosingLine =
    "Espacio/Intro: siguiente carácter      Esc: el resto sin detenerse"_cp437;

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

constexpr std::string_view kIndent = "  ";
constexpr char kUnbrokenBlank = static_cast<char>(255);
// Counts in words, as the built-in text has them, up to the limits of a
// definition.
// clang-format off
constexpr std::array<std::string_view, 17> kCountWords = {
    "cero", "una", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho",
    "nueve", "diez", "once", "doce", "trece", "catorce", "quince",
    "dieciséis"_cp437};
// clang-format on

std::string CountWord(std::size_t count, bool feminine) {
  if (count >= kCountWords.size()) {
    return std::to_string(count);
  }
  if (count == 1 && !feminine) {
    return "un";
  }
  return std::string(kCountWords[count]);
}

// One part of the window: its lines, and how many of the last are a list
// that may be cut short when the window has too few rows.
struct IntroductionPart {
  std::vector<IntroductionLine> lines;
  std::size_t list_lines = 0;
};

IntroductionPart Paragraph(std::string_view text, bool heading) {
  IntroductionPart part;
  for (std::string& line : WrapWords(text, kTextWidth)) {
    part.lines.push_back({std::move(line), heading});
  }
  return part;
}

// A name, `mark` after it, and its short name as a legend gives them,
// kept on one line: the blank before the short name is code 255, which
// the screen shows as a blank.
std::string LegendItem(std::string_view name, std::string_view label,
                       std::string_view mark = "") {
  std::string item = std::string(name) + std::string(mark);
  if (label != name) {
    item = LegendEntry(item, label);
    item[name.size() + mark.size()] = kUnbrokenBlank;
  }
  return item;
}

// A heading, then `names` joined by commas in indented lines.
IntroductionPart List(std::string_view heading, const std::string& names) {
  IntroductionPart part = Paragraph(heading, true);
  const std::vector<std::string> wrapped =
      WrapWords(names, kTextWidth - kIndent.size());
  for (const std::string& line : wrapped) {
    part.lines.push_back({std::string(kIndent) + line, false});
  }
  part.list_lines = wrapped.size();
  return part;
}

// The parts one after another, a blank line between two, in the window's
// rows: the blank lines go first, from the first, when the rows are too
// few (the one before the keys stays longest); then the longest list
// loses lines, its last one kept says with a mark that it goes on.
std::vector<IntroductionLine> Joined(std::vector<IntroductionPart> parts) {
  const auto count = [&parts](std::size_t blanks) {
    std::size_t lines = blanks;
    for (const IntroductionPart& part : parts) {
      lines += part.lines.size();
    }
    return lines;
  };
  std::size_t blanks = parts.size() - 1;
  while (blanks > 0 && count(blanks) > kTextRows) {
    --blanks;
  }
  while (count(blanks) > kTextRows) {
    IntroductionPart* longest = nullptr;
    for (IntroductionPart& part : parts) {
      if (part.list_lines > 1 &&
          (longest == nullptr || part.list_lines > longest->list_lines)) {
        longest = &part;
      }
    }
    if (longest == nullptr) {
      break;  // no list to shorten: the window's last rows are left out
    }
    const IntroductionLine dropped = longest->lines.back();
    longest->lines.pop_back();
    --longest->list_lines;
    IntroductionLine& last = longest->lines.back();
    last.text = MarkedCut(last.text + " " + dropped.text, kTextWidth);
  }
  // The blanks kept stand between the last parts.
  std::vector<IntroductionLine> lines;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0 && i + blanks >= parts.size()) {
      lines.push_back({});
    }
    for (IntroductionLine& line : parts[i].lines) {
      lines.push_back(std::move(line));
    }
  }
  return lines;
}

void ShowLines(Toolkit& tk, std::span<const IntroductionLine> lines);

void ShowLines(Toolkit& tk, std::span<const IntroductionLine> lines) {
  ScreenImage beneath;
  HideCursor(tk);
  SaveScreen(tk, beneath);
  DrawWindow(tk, kLeft, kTop, kRight, kBottom, kForeground, kBackground, true,
             0, ' ', 2, " El autómata, paso a paso "_cp437);
  for (std::size_t i = 0; i < lines.size() && i < kTextRows; ++i) {
    const IntroductionLine& line = lines[i];
    WriteAt(tk, kTextColumn, static_cast<std::int16_t>(kFirstTextRow + i),
            line.heading ? kHeadingForeground : kForeground, kBackground,
            std::string_view(line.text).substr(0, kTextWidth));
  }
  WriteAt(tk, kCloseColumn, kBottom, kForeground, kBackground,
          " Intro/Esc: empezar ");
  (void)WaitForOneOf(tk.console(),
                     {PlainKey(pc_key::kEnter), PlainKey(pc_key::kEsc)});
  RestoreScreen(tk, beneath);
}

}  // namespace

void ShowStepModeIntroduction(Toolkit& tk) {
  std::vector<IntroductionLine> lines;
  for (const BuiltInLine& line : kLines) {
    lines.push_back({std::string(line.text), line.heading});
  }
  ShowLines(tk, lines);
}

void ShowStepModeIntroduction(Toolkit& tk,
                              const AutomatonDefinition& definition) {
  if (!HasIntegerLayer(definition)) {
    ShowLines(tk, PlainIntroductionLines(definition));
  } else {
    ShowStepModeIntroduction(tk);
  }
}

std::vector<IntroductionLine> PlainIntroductionLines(
    const AutomatonDefinition& definition) {
  // The names as the panel's table writes them: where it shortens them,
  // the lists give each short name after its own, as a legend.
  const StepTableLayout layout = LayOutStepTable(definition);
  const bool labelled = UsesLabels(layout, definition);
  std::vector<IntroductionPart> parts;
  parts.push_back(Paragraph(
      "Este autómata lee la línea carácter a carácter y, tras el último, una "
      "marca de fin, para decidir si la acepta o la rechaza."_cp437,
      false));
  const std::size_t classes = definition.ClassCount();
  std::string class_names;
  for (std::size_t c = 0; c < classes; ++c) {
    class_names += (c == 0 ? "" : ", ") + LegendItem(definition.class_names[c],
                                                     layout.class_labels[c]);
    if (c == ToIndex(definition.EndClass())) {
      class_names += " (la marca tras el último)"_cp437;
    }
  }
  parts.push_back(List(std::string("Cada carácter es de una de "_cp437) +
                           CountWord(classes, true) +
                           (classes == 1 ? " clase:" : " clases:"),
                       class_names));
  const std::size_t states = definition.states.size();
  std::string state_names;
  for (std::size_t s = 0; s < states; ++s) {
    const DefinitionState& state = definition.states[s];
    state_names +=
        (s == 0 ? "" : ", ") + LegendItem(state.name, layout.state_labels[s],
                                          state.accepting ? "*" : "");
  }
  parts.push_back(
      List(std::string("El autómata está siempre en uno de "_cp437) +
               CountWord(states, false) +
               (states == 1 ? " estado" : " estados") + "; empieza en " +
               definition.states[ToIndex(definition.start_state)].name + ":",
           state_names));
  parts.push_back(Paragraph(
      std::string("En cada paso, una tabla con un estado por fila y una clase "
                  "por columna da el estado siguiente"_cp437) +
          (labelled ? std::string(" (con los nombres cortos)")
                    : std::string()) +
          std::string(
              ". Una celda vacía (-) rechaza la línea; la marca de "
              "fin la acepta en un estado final (*). La posición de "
              "un error cuenta cada carácter, blancos incluidos."_cp437),
      false));
  parts.push_back({{{std::string(kClosingLine), true}}});
  return Joined(std::move(parts));
}

void ShowStepModeIntroduction(Toolkit& tk, const NfaRunning& running) {
  ShowLines(tk, NfaIntroductionLines(running));
}

std::vector<IntroductionLine> NfaIntroductionLines(const NfaRunning& running) {
  const NfaPanelTable table = MakeNfaPanelTable(running);
  std::vector<IntroductionPart> parts;
  parts.push_back(Paragraph(
      "Este autómata no determinista lee la línea carácter a carácter y puede "
      "estar a la vez en varios estados: el conjunto de los estados en que "
      "puede estar es su configuración."_cp437,
      false));
  std::string letters;
  for (std::size_t l = 0; l < table.headings.size(); ++l) {
    const bool epsilon = table.lambda && l + 1 == table.headings.size();
    letters += (l == 0 ? "" : ", ") + table.headings[l] +
               (epsilon ? std::string(" (sin leer nada)") : std::string());
  }
  parts.push_back(List("Sus transiciones leen:", letters));
  const std::size_t states = running.nfa.states.size();
  std::string state_names;
  for (std::size_t s = 0; s < states; ++s) {
    state_names += (s == 0 ? "" : ", ") + table.rows[s][0];
  }
  parts.push_back(List("Tiene " + CountWord(states, false) +
                           (states == 1 ? " estado" : " estados") +
                           "; empieza en " +
                           running.nfa.states[running.nfa.start].name + ":",
                       state_names));
  parts.push_back(Paragraph(
      std::string(
          "En cada paso, una tabla con un estado por fila y una columna por "
          "carácter da los estados a que lleva cada uno; se iluminan las filas "
          "del conjunto y las celdas leídas. El cierre ε añade los estados "
          "a que se llega sin leer nada. La línea se acepta si el último "
          "conjunto tiene un estado final (*) y se rechaza donde el conjunto "
          "queda vacío."_cp437),
      false));
  parts.push_back({{{std::string(kClosingLine), true}}});
  return Joined(std::move(parts));
}

}  // namespace zorvelan
