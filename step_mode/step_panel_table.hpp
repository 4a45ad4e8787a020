// SPDX-License-Identifier: GPL-3.0-or-later
// A loaded automaton's table as the step panel shows it: a row per state,
// its name marked "*" when it accepts, and a column per class, each cell
// the next state's name, "-" where the line is rejected and "Acep" where
// the end marker accepts it. Where the whole table fits right of the
// panel's words it stands there; otherwise it runs across the panel and
// shows the heading and the current row only, with short labels in place
// of the names that do not fit (state_labels.hpp), which the introduction
// gives as a legend; where even columns of one character do not all fit,
// the columns that fit are shown, around the lit one, and the panel says
// which. Its heading and any one row, the lit cell in it, can be drawn
// alone.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "automaton/automaton_core_definition.hpp"
#include "step_mode/step_panel.hpp"

namespace zorvelan {

struct StepTableLayout {
  int column = 0;  // of the states' names
  // The states' column, then a column per class, each after a blank.
  std::vector<std::size_t> widths;
  // Every state has its row below the heading; otherwise the current row
  // alone has.
  bool whole = false;
  // What the table writes for each state (without the accepting mark) and
  // each class: their names, or ShortLabels of them all, no wider than the
  // room each column has.
  std::vector<std::string> state_labels;
  std::vector<std::string> class_labels;
  // The classes drawn: `shown_classes` of them from `first_class`; all of
  // them where they fit.
  std::size_t first_class = 0;
  std::size_t shown_classes = 0;
};

// Whether some class is left out of the table.
[[nodiscard]] bool CutsClasses(const StepTableLayout& layout,
                               const AutomatonDefinition& definition);
// The same layout with its classes moved, where some are left out, so that
// `lit_class` is among those shown.
[[nodiscard]] StepTableLayout ShowingClass(
    StepTableLayout layout, std::optional<std::size_t> lit_class);
// What the panel says of a table it cannot show whole: "tabla de N estados:
// fila actual", or where some classes are left out, which it shows:
// "fila actual; clases 20-37 de 64".
[[nodiscard]] std::string StepTablePartText(
    const StepTableLayout& layout, const AutomatonDefinition& definition);

// Beside the panel's words, from column 44, when the heading and every
// state fit in the panel's rows and the columns up to 80 with no name cut;
// across the panel from column 2 otherwise, with the names where they fit
// and else the widest labels that let the table fit.
[[nodiscard]] StepTableLayout LayOutStepTable(
    const AutomatonDefinition& definition);

// Beside the panel's words in every case, for a panel whose words take all
// its rows on the left (the practice's): the whole table where
// LayOutStepTable places it beside them; otherwise the heading and the
// current row, labelled to fit the room right of the separator where they
// can be.
[[nodiscard]] StepTableLayout LayOutStepTableBeside(
    const AutomatonDefinition& definition);

// Whether the layout writes a label that is not its name: the table then
// needs a legend.
[[nodiscard]] bool UsesLabels(const StepTableLayout& layout,
                              const AutomatonDefinition& definition);

// The heading and the current row from `column`, the widest columns
// narrowed until the table fits in `room` columns: one of two automata
// shown side by side.
[[nodiscard]] StepTableLayout LayOutStepTableAt(
    const AutomatonDefinition& definition, int column, std::size_t room);

// What a cell holds, in full: the next state's name, "Acep" or "-".
[[nodiscard]] std::string StepTableCell(const AutomatonDefinition& definition,
                                        std::size_t state,
                                        std::size_t char_class);
// The same as `layout` writes it: the next state's label.
[[nodiscard]] std::string StepTableCell(const AutomatonDefinition& definition,
                                        const StepTableLayout& layout,
                                        std::size_t state,
                                        std::size_t char_class);

// The classes' names on `row`, `lit_class`'s in yellow.
void DrawStepTableHeading(StepPanelBand& band, const StepTableLayout& layout,
                          const AutomatonDefinition& definition, int row,
                          std::optional<std::size_t> lit_class);

// `state`'s row on `row`: its name, in yellow when it is the `current`
// one, and its cells, the one of `lit_class` lit.
void DrawStepTableRow(StepPanelBand& band, const StepTableLayout& layout,
                      const AutomatonDefinition& definition, int row,
                      std::size_t state, bool current,
                      std::optional<std::size_t> lit_class);

}  // namespace zorvelan
