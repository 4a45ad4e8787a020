// SPDX-License-Identifier: GPL-3.0-or-later
// The loaded automaton's table in the step panel: its columns fitted to
// the room there is, and its rows drawn into the panel's band.
#include "automaton/step_panel_table.hpp"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "automaton/step_panel_colours.hpp"

namespace zorvelan {
namespace {

// Right of the separator at column 42 and its blank.
constexpr int kBesideColumn = 44;
// Across the panel, where its words start.
constexpr int kAcrossColumn = 2;
constexpr std::string_view kAcceptingMark = "*";
constexpr std::string_view kEmptyCell = "-";
constexpr std::string_view kAcceptCell = "Acep";

std::size_t TableWidth(const std::vector<std::size_t>& widths) {
  // A blank before every class's column.
  return std::accumulate(widths.begin(), widths.end(), std::size_t{0}) +
         widths.size() - 1;
}

std::size_t RoomFrom(int column) {
  return static_cast<std::size_t>(kColumns - column + 1);
}

std::string StateLabel(const AutomatonDefinition& definition, std::size_t state,
                       std::size_t width) {
  const DefinitionState& named = definition.states[state];
  if (!named.accepting) {
    return named.name.substr(0, width);
  }
  // The mark stays when the name is cut.
  return named.name.substr(0, width - std::min(width, kAcceptingMark.size())) +
         std::string(kAcceptingMark);
}

// Left-aligned in `width` cells, cut or filled with blanks.
std::string Fitted(std::string_view text, std::size_t width) {
  std::string cell(text.substr(0, width));
  cell.resize(width, ' ');
  return cell;
}

int ClassColumn(const StepTableLayout& layout, std::size_t char_class) {
  std::size_t at = static_cast<std::size_t>(layout.column) + layout.widths[0];
  for (std::size_t c = layout.first_class; c < char_class; ++c) {
    at += 1 + layout.widths[1 + c];
  }
  return static_cast<int>(at + 1);
}

// How many classes from `first` fit in `room` beside the states' column.
std::size_t ClassesThatFit(const std::vector<std::size_t>& widths,
                           std::size_t first, std::size_t room) {
  std::size_t used = widths[0];
  std::size_t count = 0;
  while (first + count + 1 < widths.size() &&
         used + 1 + widths[first + count + 1] <= room) {
    used += 1 + widths[first + count + 1];
    ++count;
  }
  return count;
}

// The widest columns narrowed one character at a time, the first of them
// each time so that the narrowing is always the same, until the table fits
// in `room` or every column is one character wide.
void NarrowTo(std::vector<std::size_t>& widths, std::size_t room) {
  while (TableWidth(widths) > room) {
    auto widest = std::max_element(widths.begin(), widths.end());
    if (*widest <= 1) {
      break;
    }
    --*widest;
  }
}

}  // namespace

std::string StepTableCell(const AutomatonDefinition& definition,
                          std::size_t state, std::size_t char_class) {
  const std::optional<DefinitionEntry>& entry =
      definition.Entry(state, char_class);
  if (!entry) {
    return std::string(kEmptyCell);
  }
  if (entry->action == AutomatonAction::ActAccept) {
    return std::string(kAcceptCell);
  }
  return definition.states[ToIndex(entry->next_state)].name;
}

StepTableLayout LayOutStepTable(const AutomatonDefinition& definition) {
  const std::size_t states = definition.states.size();
  const std::size_t classes = definition.ClassCount();
  std::vector<std::size_t> widths(1 + classes, 0);
  for (std::size_t s = 0; s < states; ++s) {
    widths[0] = std::max(
        widths[0],
        definition.states[s].name.size() +
            (definition.states[s].accepting ? kAcceptingMark.size() : 0));
    for (std::size_t c = 0; c < classes; ++c) {
      widths[1 + c] = std::max({widths[1 + c], definition.class_names[c].size(),
                                StepTableCell(definition, s, c).size()});
    }
  }
  const auto panel_rows =
      static_cast<std::size_t>(kStepPanelBottom - kStepPanelTop + 1);
  if (1 + states <= panel_rows &&
      TableWidth(widths) <= RoomFrom(kBesideColumn)) {
    return {kBesideColumn, widths, true, 0, classes};
  }
  NarrowTo(widths, RoomFrom(kAcrossColumn));
  return {kAcrossColumn, widths, false, 0,
          ClassesThatFit(widths, 0, RoomFrom(kAcrossColumn))};
}

StepTableLayout LayOutStepTableBeside(const AutomatonDefinition& definition) {
  StepTableLayout layout = LayOutStepTable(definition);
  if (!layout.whole) {
    layout.column = kBesideColumn;
    NarrowTo(layout.widths, RoomFrom(kBesideColumn));
    layout.shown_classes =
        ClassesThatFit(layout.widths, 0, RoomFrom(kBesideColumn));
  }
  return layout;
}

bool CutsClasses(const StepTableLayout& layout,
                 const AutomatonDefinition& definition) {
  return layout.shown_classes < definition.ClassCount();
}

StepTableLayout ShowingClass(StepTableLayout layout,
                             std::optional<std::size_t> lit_class) {
  const std::size_t classes = layout.widths.size() - 1;
  if (!lit_class || layout.shown_classes >= classes ||
      layout.shown_classes == 0) {
    return layout;
  }
  // The lit class in the middle of those shown, as far as the ends allow.
  const std::size_t half = layout.shown_classes / 2;
  const std::size_t first = *lit_class > half ? *lit_class - half : 0;
  layout.first_class = std::min(first, classes - layout.shown_classes);
  return layout;
}

std::string StepTablePartText(const StepTableLayout& layout,
                              const AutomatonDefinition& definition) {
  // Short enough for the right half of the panel, 37 columns.
  if (CutsClasses(layout, definition)) {
    return "fila actual; clases " + std::to_string(layout.first_class + 1) +
           "-" + std::to_string(layout.first_class + layout.shown_classes) +
           " de " + std::to_string(definition.ClassCount());
  }
  return "tabla de " + std::to_string(definition.states.size()) +
         " estados: fila actual";
}

void DrawStepTableHeading(StepPanelBand& band, const StepTableLayout& layout,
                          const AutomatonDefinition& definition, int row,
                          std::optional<std::size_t> lit_class) {
  const std::size_t end = layout.first_class + layout.shown_classes;
  for (std::size_t c = layout.first_class; c < end; ++c) {
    band.Write(ClassColumn(layout, c), row,
               Fitted(definition.class_names[c], layout.widths[1 + c]),
               lit_class == c ? kHeadingForeground : kPanelForeground,
               kPanelBackground);
  }
}

void DrawStepTableRow(StepPanelBand& band, const StepTableLayout& layout,
                      const AutomatonDefinition& definition, int row,
                      std::size_t state, bool current,
                      std::optional<std::size_t> lit_class) {
  band.Write(
      layout.column, row,
      Fitted(StateLabel(definition, state, layout.widths[0]), layout.widths[0]),
      current ? kHeadingForeground : kPanelForeground, kPanelBackground);
  const std::size_t end = layout.first_class + layout.shown_classes;
  for (std::size_t c = layout.first_class; c < end; ++c) {
    const bool lit = current && lit_class == c;
    band.Write(
        ClassColumn(layout, c), row,
        Fitted(StepTableCell(definition, state, c), layout.widths[1 + c]),
        lit ? kLitForeground : kPanelForeground,
        lit ? kLitBackground : kPanelBackground);
  }
}

}  // namespace zorvelan
