// SPDX-License-Identifier: GPL-3.0-or-later
// What a reader of the 80 x 25 cells knows the screens by: the windows'
// titles, the prompts and labels that stand at known places, and the step
// panel's rows, colours and short forms. The screens write them from here
// and the page's narration reads the cells by them, so that a text changed
// on a screen is never left behind in what is said of it. Texts are code
// page 437, as the cells hold them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/cp437.hpp"

namespace zorvelan::landmarks {

// The windows' titles, blanks around them as their frames carry them.
inline constexpr std::string_view kMessageTitle = " MENSAJE DE ERROR ";
inline constexpr std::string_view kHelpTitle = " AYUDA ";
inline constexpr std::string_view kBibliographyTitle = " BIBLIOGRAFIA ";
inline constexpr std::string_view kResultsTitle = " RESULTADOS ";
inline constexpr std::string_view kRunTitle = " Automata en Operación "_cp437;
inline constexpr std::string_view kAboutTitle = " Acerca ";
inline constexpr std::string_view kMainTitle = " Automata de Estados Finitos ";

// The results window's question, and the answers it names, which end it.
inline constexpr std::string_view kRepeatQuestion =
    "Repetir la Operación? [S/N] "_cp437;
inline constexpr std::string_view kRepeatAnswers = "[S/N]";

// The main window: the prompt on the field's button, the program's own
// automaton's or a loaded one's, and the legend above the field.
inline constexpr std::string_view kIntegerPrompt = "INTRODUCE UN ENTERO:";
inline constexpr std::string_view kLinePrompt = "INTRODUCE UNA LINEA:";
inline constexpr std::string_view kIntegerRange =
    "Rango de Enteros en Pascal=[-32767..32767]";
// A loaded automaton's legend: this, then its name.
inline constexpr std::string_view kAutomatonLegend = "Autómata: "_cp437;

// The run window's progress: this, then the percentage and "%".
inline constexpr std::string_view kProgressLabel = "UN MOMENTO: ";

// A help page's label on the help window's frame: this, then its number.
inline constexpr std::string_view kHelpPageLabel = "Pagina ";

// The step panel below the run window, in --pasos and the practice: its
// rows and columns (1-based), its colours as attributes (foreground + 16
// x background), and the label of its first row, the line being read.
inline constexpr int kStepPanelTop = 21;
inline constexpr int kStepPanelBottom = 25;
inline constexpr int kStepPanelWordsColumn = 2;
// The vertical line between the words and the table.
inline constexpr int kStepPanelSeparatorColumn = 42;
inline constexpr char kStepPanelSeparator = static_cast<char>(179);  // │
// White on blue, the run window's.
inline constexpr std::uint8_t kStepPanelAttribute = 0x1F;
// The marked character and the lit entry: black on light grey.
inline constexpr std::uint8_t kStepPanelLitAttribute = 0x70;
inline constexpr std::string_view kStepPanelLineLabel = "Línea ["_cp437;

// A text the panel's table shows short, and what it stands for.
struct ShortForm {
  std::string_view shown;
  std::string_view full;
};

// The program's own automaton's classes as the table's headings show
// them, four characters at most, in class order; the full names are its
// definition's class names.
// clang-format off
inline constexpr std::array<ShortForm, 6> kClassHeadings = {{
    {"Blan", "Blanco"}, {"Más"_cp437, "Más"_cp437}, {"Men", "Menos"},
    {"Díg"_cp437, "Dígito"_cp437}, {"Fin", "Fin"}, {"Otro", "Otro"}}};
// Its actions as the table's cells show them, in action order; the full
// names are the core's action names.
inline constexpr std::array<ShortForm, 7> kActionCells = {{
    {"Salt", "Saltar"}, {"Pos", "Positivo"}, {"Neg", "Negativo"},
    {"Acum", "Acumular"}, {"FinD", "FinDígitos"_cp437}, {"Acep", "Aceptar"},
    {"Rech", "Rechazar"}}};
// clang-format on
// A loaded automaton's cells: no entry (the line is rejected there), and
// the end marker's entry of an accepting state.
inline constexpr ShortForm kEmptyCell = {"-", "rechaza"};
inline constexpr ShortForm kAcceptCell = {"Acep", "Aceptar"};

// The practice's choice that says a loaded automaton accepts the line: its
// key, a blank, and this label.
inline constexpr char kAcceptsKey = 'S';
inline constexpr std::string_view kAcceptsLabel = "acepta";

}  // namespace zorvelan::landmarks
