// SPDX-License-Identifier: GPL-3.0-or-later
// The loaded automaton's table in the step panel: its columns fitted to
// the room there is, and its rows drawn into the panel's band.
#include "step_mode/step_panel_table.hpp"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "platform/screen_landmarks.hpp"
#include "step_mode/state_labels.hpp"
#include "step_mode/step_panel_colours.hpp"

namespace zorvelan {
namespace {

// Right of the separator at column 42 and its blank.
constexpr int kBesideColumn = 44;
// Across the panel, where its words start.
constexpr int kAcrossColumn = 2;
constexpr std::string_view kAcceptingMark = "*";
constexpr std::string_view kEmptyCell = landmarks::kEmptyCell.shown;
constexpr std::string_view kAcceptCell = landmarks::kAcceptCell.shown;

std::size_t TableWidth(const std::vector<std::size_t>& widths) {
  // A blank before every class's column.
  return std::accumulate(widths.begin(), widths.end(), std::size_t{0}) +
         widths.size() - 1;
}

std::size_t RoomFrom(int column) {
  return static_cast<std::size_t>(kColumns - column + 1);
}

std::vector<std::string> StateNames(const AutomatonDefinition& definition) {
  std::vector<std::string> names;
  for (const DefinitionState& state : definition.states) {
    names.push_back(state.name);
  }
  return names;
}

// A row's label: the state's, and the accepting mark, which stays when the
// label is cut.
std::string StateLabel(const AutomatonDefinition& definition,
                       const StepTableLayout& layout, std::size_t state,
                       std::size_t width) {
  const std::string& label = layout.state_labels[state];
  if (!definition.states[state].accepting) {
    return label.substr(0, width);
  }
  return label.substr(0, width - std::min(width, kAcceptingMark.size())) +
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

// The columns' widths for the labels in `layout`: each as wide as its
// widest text.
std::vector<std::size_t> WidthsFor(const AutomatonDefinition& definition,
                                   const StepTableLayout& layout) {
  const std::size_t classes = definition.ClassCount();
  std::vector<std::size_t> widths(1 + classes, 0);
  for (std::size_t s = 0; s < definition.states.size(); ++s) {
    widths[0] = std::max(
        widths[0],
        layout.state_labels[s].size() +
            (definition.states[s].accepting ? kAcceptingMark.size() : 0));
    for (std::size_t c = 0; c < classes; ++c) {
      widths[1 + c] =
          std::max({widths[1 + c], layout.class_labels[c].size(),
                    StepTableCell(definition, layout, s, c).size()});
    }
  }
  return widths;
}

// The table from `column` on, one row high: the names when they fit in
// the room; else the labels of the widest room per name that lets it
// fit, or of one character when none does (and the cells are then cut).
// `room` is the columns it may take; 0, all of them to the right edge.
StepTableLayout FitFrom(const AutomatonDefinition& definition, int column,
                        std::size_t room = 0) {
  if (room == 0) {
    room = RoomFrom(column);
  }
  StepTableLayout layout;
  layout.column = column;
  layout.state_labels = StateNames(definition);
  layout.class_labels = definition.class_names;
  layout.widths = WidthsFor(definition, layout);
  if (TableWidth(layout.widths) <= room) {
    layout.shown_classes = definition.ClassCount();
    return layout;
  }
  const std::vector<std::string> state_names = StateNames(definition);
  std::size_t longest = 0;
  for (const std::string& name : state_names) {
    longest = std::max(longest, name.size());
  }
  for (const std::string& name : definition.class_names) {
    longest = std::max(longest, name.size());
  }
  for (std::size_t width = longest; width >= 1; --width) {
    layout.state_labels = ShortLabels(state_names, width);
    layout.class_labels = ShortLabels(definition.class_names, width);
    layout.widths = WidthsFor(definition, layout);
    if (TableWidth(layout.widths) <= room) {
      break;
    }
  }
  // Where even columns of one character do not all fit, those that do.
  layout.shown_classes = ClassesThatFit(layout.widths, 0, room);
  return layout;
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

std::string StepTableCell(const AutomatonDefinition& definition,
                          const StepTableLayout& layout, std::size_t state,
                          std::size_t char_class) {
  const std::optional<DefinitionEntry>& entry =
      definition.Entry(state, char_class);
  if (!entry || entry->action == AutomatonAction::ActAccept) {
    return StepTableCell(definition, state, char_class);
  }
  return layout.state_labels[ToIndex(entry->next_state)];
}

StepTableLayout LayOutStepTable(const AutomatonDefinition& definition) {
  StepTableLayout beside = FitFrom(definition, kBesideColumn);
  const auto panel_rows =
      static_cast<std::size_t>(kStepPanelBottom - kStepPanelTop + 1);
  if (1 + definition.states.size() <= panel_rows &&
      !UsesLabels(beside, definition) &&
      TableWidth(beside.widths) <= RoomFrom(kBesideColumn)) {
    beside.whole = true;
    return beside;
  }
  return FitFrom(definition, kAcrossColumn);
}

StepTableLayout LayOutStepTableBeside(const AutomatonDefinition& definition) {
  StepTableLayout layout = LayOutStepTable(definition);
  if (!layout.whole) {
    layout = FitFrom(definition, kBesideColumn);
  }
  return layout;
}

bool UsesLabels(const StepTableLayout& layout,
                const AutomatonDefinition& definition) {
  return NeedsLegend(StateNames(definition), layout.state_labels) ||
         NeedsLegend(definition.class_names, layout.class_labels);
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

StepTableLayout LayOutStepTableAt(const AutomatonDefinition& definition,
                                  int column, std::size_t room) {
  StepTableLayout layout = FitFrom(definition, column, room);
  layout.whole = false;
  return layout;
}

void DrawStepTableHeading(StepPanelBand& band, const StepTableLayout& layout,
                          const AutomatonDefinition& /*definition*/, int row,
                          std::optional<std::size_t> lit_class) {
  const std::size_t end = layout.first_class + layout.shown_classes;
  for (std::size_t c = layout.first_class; c < end; ++c) {
    band.Write(ClassColumn(layout, c), row,
               Fitted(layout.class_labels[c], layout.widths[1 + c]),
               lit_class == c ? kHeadingForeground : kPanelForeground,
               kPanelBackground);
  }
}

void DrawStepTableRow(StepPanelBand& band, const StepTableLayout& layout,
                      const AutomatonDefinition& definition, int row,
                      std::size_t state, bool current,
                      std::optional<std::size_t> lit_class) {
  band.Write(layout.column, row,
             Fitted(StateLabel(definition, layout, state, layout.widths[0]),
                    layout.widths[0]),
             current ? kHeadingForeground : kPanelForeground, kPanelBackground);
  const std::size_t end = layout.first_class + layout.shown_classes;
  for (std::size_t c = layout.first_class; c < end; ++c) {
    const bool lit = current && lit_class == c;
    band.Write(ClassColumn(layout, c), row,
               Fitted(StepTableCell(definition, layout, state, c),
                      layout.widths[1 + c]),
               lit ? kLitForeground : kPanelForeground,
               lit ? kLitBackground : kPanelBackground);
  }
}

}  // namespace zorvelan
