// SPDX-License-Identifier: GPL-3.0-or-later
// The step-by-step panel, composed in the run window's colours and written
// into the cells; a screen image taken before it takes it away again.
#include "step_mode/step_panel.hpp"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "automaton/automaton_core_definition.hpp"
#include "automaton/automaton_core_step.hpp"
#include "messages/worded_message.hpp"
#include "platform/cp437.hpp"
#include "platform/pc_keys.hpp"
#include "platform/screen_landmarks.hpp"
#include "step_mode/state_labels.hpp"
#include "step_mode/step_panel_colours.hpp"
#include "step_mode/step_panel_table.hpp"
#include "toolkit/cells.hpp"
#include "toolkit/colours.hpp"
#include "toolkit/pc_key.hpp"

namespace zorvelan {
namespace {

constexpr std::uint8_t Attribute(std::uint8_t foreground,
                                 std::uint8_t background) {
  return static_cast<std::uint8_t>(foreground + 16 * background);
}

constexpr std::int16_t kInfoColumn = landmarks::kStepPanelWordsColumn;
constexpr std::int16_t kSeparatorColumn = landmarks::kStepPanelSeparatorColumn;
constexpr std::int16_t kTableColumn = 44;
constexpr std::int16_t kFirstCellColumn = kTableColumn + 7;
constexpr std::int16_t kCellWidth = 5;
// A loaded automaton's words stay left of the separator, a blank before
// it, and, when its table runs across the panel, some stand right of it.
constexpr std::size_t kLeftWidth = kSeparatorColumn - kInfoColumn - 1;
constexpr std::int16_t kRightColumn = kSeparatorColumn + 2;
constexpr std::size_t kRightWidth = kColumns - kRightColumn + 1;
constexpr char kVerticalLine = landmarks::kStepPanelSeparator;
// ►, code 16, which has no character of its own to convert from.
constexpr char kArrowHead = 16;

// The line between brackets: the field's ten cells and one for the end
// marker, which is read after them.
constexpr std::string_view kLineLabel = landmarks::kStepPanelLineLabel;
constexpr std::int16_t kLineCellsColumn = kInfoColumn + 7;
constexpr int kLineCells = 11;

// The table's headings, four characters at most, and the actions in its
// cells (landmarks::kClassHeadings, kActionCells); the names in full are
// the definition's.
static_assert(landmarks::kClassHeadings.size() == kCharClassCount);

// A class's heading: the built-in automaton's own abbreviation, or the
// first four characters of a loaded one's name.
std::string_view ClassHeading(const AutomatonDefinition& definition,
                              std::size_t char_class) {
  if (HasIntegerLayer(definition) &&
      char_class < landmarks::kClassHeadings.size()) {
    return landmarks::kClassHeadings[char_class].shown;
  }
  return std::string_view(definition.class_names[char_class]).substr(0, 4);
}

std::string ActionText(std::uint8_t action, bool short_form) {
  if (!short_form) {
    return AutomatonActionName(action);
  }
  if (action < landmarks::kActionCells.size()) {
    return std::string(landmarks::kActionCells[action].shown);
  }
  // Appended rather than "?" + ...: GCC 12 at -O2 warns falsely of an
  // overlapping copy (-Wrestrict) on a literal joined to a string.
  std::string unknown = "?";
  unknown += std::to_string(action);
  return unknown;
}

std::string Number(double value) { return std::to_string(std::lround(value)); }

// Panel text in the panel's colours unless told otherwise.
class Band : public StepPanelBand {
 public:
  void Write(int column, int row, std::string_view text,
             std::uint8_t foreground = kPanelForeground,
             std::uint8_t background = kPanelBackground) {
    StepPanelBand::Write(column, row, text, foreground, background);
  }
};

// An empty band with the line between the step and the table, down to
// `last_row`.
Band EmptyBand(int last_row = kStepPanelBottom) {
  Band band;
  for (int row = kStepPanelTop; row <= last_row; ++row) {
    band.Write(kSeparatorColumn, row, std::string(1, kVerticalLine));
  }
  return band;
}

// The character's number in the line, and, unless it is a blank, its
// position as the result window counts it: without the blanks before it.
std::string PlaceText(bool blank, int index, int blanks_before) {
  std::string text = std::string("n.º "_cp437) + std::to_string(index);
  if (blank) {
    return text + ", un blanco";
  }
  return text + std::string(", posición "_cp437) +
         std::to_string(index - blanks_before);
}

// Row 21: the line, the character at `index` marked, its number and its
// position.
void DrawLine(Band& band, std::string_view line, int index, bool blank,
              int blanks_before) {
  band.Write(kInfoColumn, kStepPanelTop, kLineLabel);
  for (int cell = 1; cell <= kLineCells; ++cell) {
    const bool marked = cell == index;
    const auto character = cell <= static_cast<int>(line.size())
                               ? static_cast<std::uint8_t>(
                                     line[static_cast<std::size_t>(cell - 1)])
                               : std::uint8_t{' '};
    band.Write(kLineCellsColumn + cell - 1, kStepPanelTop,
               std::string(1, static_cast<char>(character)),
               marked ? kLitForeground : kPanelForeground,
               marked ? kLitBackground : kPanelBackground);
  }
  band.Write(kLineCellsColumn + kLineCells, kStepPanelTop,
             "] " + PlaceText(blank, index, blanks_before));
}

// What was read, in words: the character and its class.
std::string ReadText(const AutomatonDefinition& definition,
                     const StepDescription& step) {
  const std::string char_class =
      std::string(", clase "_cp437) + definition.class_names[step.char_class];
  if (step.end_marker) {
    return std::string("La marca de fin"_cp437) + char_class;
  }
  if (step.character == ' ') {
    return std::string("Un blanco"_cp437) + char_class;
  }
  return std::string("El carácter «"_cp437) +
         std::string(1, static_cast<char>(step.character)) +
         std::string("»"_cp437) + char_class;
}

std::string StateAfterText(const AutomatonDefinition& definition,
                           const StepDescription& step) {
  switch (step.verdict) {
    case StepVerdict::kAccepted:
      return "ACEPTA";
    case StepVerdict::kRejected:
      return "RECHAZA";
    case StepVerdict::kGoesOn:
    case StepVerdict::kInternalError:
      break;
  }
  return definition.states[step.to].name;
}

std::string_view PromptText(StepPanelPrompt prompt) {
  switch (prompt) {
    case StepPanelPrompt::kNone:
      break;
    case StepPanelPrompt::kNext:
      return "Espacio/Intro: siguiente  Esc: el resto";
    case StepPanelPrompt::kFinish:
      return "Espacio/Intro: terminar";
  }
  return "";
}

// Rows 24 and 25: the verdict and why, or the value so far and the keys.
void DrawOutcome(Band& band, const AutomatonDefinition& definition,
                 const StepDescription& step, std::int16_t sign,
                 StepPanelPrompt prompt) {
  constexpr int kVerdictRow = kStepPanelBottom - 1;
  const StepDescription::IntegerValue value =
      step.value.value_or(StepDescription::IntegerValue{});
  if (step.verdict == StepVerdict::kRejected &&
      step.error_code == kRangeErrorCode) {
    band.Write(kInfoColumn, kVerdictRow,
               "RECHAZADA con el error 201:", kHeadingForeground);
    band.Write(kInfoColumn, kStepPanelBottom,
               "el valor absoluto " + Number(value.accumulated) + " pasa de " +
                   std::to_string(kLargestMagnitude));
    return;
  }
  if (step.verdict == StepVerdict::kRejected) {
    band.Write(
        kInfoColumn, kVerdictRow,
        "RECHAZADA con el error " + std::to_string(step.error_code) + ":",
        kHeadingForeground);
    band.Write(kInfoColumn, kStepPanelBottom,
               "en " + definition.states[step.from].name +
                   " no se admite la clase " +
                   definition.class_names[step.char_class]);
    return;
  }
  if (step.verdict == StepVerdict::kAccepted) {
    band.Write(kInfoColumn, kVerdictRow,
               "ACEPTADA: el valor es " + Number(value.after),
               kHeadingForeground);
  } else {
    band.Write(kInfoColumn, kVerdictRow,
               std::string("Valor hasta aquí: "_cp437) + Number(value.after) +
                   ", signo " + (sign < 0 ? "-" : "+"));
  }
  band.Write(kInfoColumn, kStepPanelBottom, PromptText(prompt));
}

// The table, a row per state and a column per class, each entry the action
// it holds; the entry of `lit_state` and `lit_class` lit when given.
void DrawTable(Band& band, const AutomatonDefinition& definition,
               StateId lit_state, const ClassId* lit_class) {
  const int classes = static_cast<int>(definition.ClassCount());
  for (int c = 0; c < classes; ++c) {
    const bool lit_column =
        lit_class != nullptr && static_cast<int>(*lit_class) == c;
    band.Write(kFirstCellColumn + c * kCellWidth + 1, kStepPanelTop,
               ClassHeading(definition, static_cast<std::size_t>(c)),
               lit_column ? kHeadingForeground : kPanelForeground);
  }
  const int states = static_cast<int>(definition.states.size());
  for (int s = 0; s < states && kStepPanelTop + 1 + s <= kStepPanelBottom;
       ++s) {
    const int row = kStepPanelTop + 1 + s;
    const bool lit_row = static_cast<int>(lit_state) == s;
    band.Write(kTableColumn, row,
               definition.states[static_cast<std::size_t>(s)].name,
               lit_row ? kHeadingForeground : kPanelForeground);
    for (int c = 0; c < classes; ++c) {
      const bool lit =
          lit_row && lit_class != nullptr && static_cast<int>(*lit_class) == c;
      const auto& entry = definition.Entry(static_cast<std::size_t>(s),
                                           static_cast<std::size_t>(c));
      std::string cell =
          ActionText(static_cast<std::uint8_t>(
                         entry ? entry->action : AutomatonAction::ActReject),
                     true);
      cell.resize(kCellWidth - 1, ' ');
      band.Write(kFirstCellColumn + c * kCellWidth + 1, row, cell,
                 lit ? kLitForeground : kPanelForeground,
                 lit ? kLitBackground : kPanelBackground);
    }
  }
}

// What the panel says of a loaded automaton's step, before it is placed:
// it has no actions and no value, so the step reads as the state, the
// class and where they lead, and the run so far as whether the state it
// is in accepts.
struct PlainWords {
  std::string read;        // what was read
  std::string transition;  // the step from state to state
  // The state's finality, the acceptance, or "RECHAZADA:" and why.
  std::string outcome;
  bool accepted = false;
  bool rejected = false;
};

constexpr std::string_view kRejectedWord = "RECHAZADA:";

// A text in `width` cells: in full where it fits, else with the table's
// labels for the names (the introduction gives their legend), and cut
// with a mark if even that is too long.
std::string Fit(std::string_view full, std::string_view labelled,
                std::size_t width) {
  if (full.size() <= width) {
    return std::string(full);
  }
  return MarkedCut(labelled, width);
}

// The same over at most `rows` lines.
std::vector<std::string> FitWrapped(std::string_view full,
                                    std::string_view labelled,
                                    std::size_t width, std::size_t rows) {
  std::vector<std::string> lines = WrapWords(full, width);
  if (lines.size() <= rows) {
    return lines;
  }
  lines = WrapWords(labelled, width);
  if (lines.size() > rows) {
    lines[rows - 1] = MarkedCut(lines[rows - 1] + " " + lines[rows], width);
    lines.resize(rows);
  }
  return lines;
}

std::string FinalityText(const AutomatonDefinition& definition,
                         std::size_t state) {
  return definition.states[state].name + (definition.states[state].accepting
                                              ? " es un estado final"
                                              : " no es un estado final");
}

PlainWords PlainWordsBefore(const AutomatonDefinition& definition) {
  return {.read = std::string("Antes de leer el primer carácter,"_cp437),
          .transition = std::string("el autómata está en el estado "_cp437) +
                        definition.states[ToIndex(definition.start_state)].name,
          .outcome = FinalityText(definition, ToIndex(definition.start_state))};
}

// The step as the run described it: a loaded automaton's has no action,
// so it reads as the state, the class and where they lead.
PlainWords PlainWordsAfter(const AutomatonDefinition& definition,
                           const StepDescription& step) {
  PlainWords words;
  words.rejected = step.verdict == StepVerdict::kRejected;
  words.accepted = step.verdict == StepVerdict::kAccepted;
  words.read = ReadText(definition, step);
  const std::string& from = definition.states[step.from].name;
  words.transition = from + std::string(" ── "_cp437) +
                     definition.class_names[step.char_class] +
                     std::string(" ──"_cp437) + kArrowHead + " " +
                     (words.rejected   ? std::string("RECHAZA")
                      : words.accepted ? std::string("ACEPTA")
                                       : definition.states[step.to].name);
  if (words.rejected) {
    words.outcome = std::string(kRejectedWord) + " " + step.reason;
  } else if (words.accepted) {
    words.outcome = "ACEPTADA en el estado final " + from;
  } else {
    words.outcome = FinalityText(definition, step.to);
  }
  return words;
}

// What the panel says, with the states' and classes' names, and with the
// table's labels in their place for a text that does not fit with them.
struct PanelWords {
  PlainWords full;
  PlainWords labelled;
};

// The whole table stands right of the words, which take the rows below
// the line as the built-in automaton's do; a rejection's reason the last
// two.
void PlaceWordsBeside(Band& band, const PanelWords& words,
                      StepPanelPrompt prompt) {
  const PlainWords& full = words.full;
  const PlainWords& labelled = words.labelled;
  band.Write(kInfoColumn, kStepPanelTop + 1,
             Fit(full.read, labelled.read, kLeftWidth));
  band.Write(kInfoColumn, kStepPanelTop + 2,
             Fit(full.transition, labelled.transition, kLeftWidth));
  constexpr int kOutcomeRow = kStepPanelBottom - 1;
  if (full.rejected) {
    const std::vector<std::string> lines =
        FitWrapped(full.outcome, labelled.outcome, kLeftWidth, 2);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      band.Write(kInfoColumn, kOutcomeRow + static_cast<int>(i), lines[i]);
    }
    band.Write(kInfoColumn, kOutcomeRow, kRejectedWord, kHeadingForeground);
    return;
  }
  band.Write(kInfoColumn, kOutcomeRow,
             Fit(full.outcome, labelled.outcome, kLeftWidth),
             full.accepted ? kHeadingForeground : kPanelForeground);
  band.Write(kInfoColumn, kStepPanelBottom, PromptText(prompt));
}

// The table runs across the panel's last two rows: the words share the
// three above it, either side of the separator. A rejection's reason takes
// the third row, its first half left of the separator and the rest right
// of it, so that it reads on across the row as the rows read.
void PlaceWordsAcross(Band& band, const PanelWords& words,
                      StepPanelPrompt prompt, std::string_view table_part) {
  const PlainWords& full = words.full;
  const PlainWords& labelled = words.labelled;
  band.Write(kRightColumn, kStepPanelTop,
             Fit(full.read, labelled.read, kRightWidth));
  band.Write(kInfoColumn, kStepPanelTop + 1,
             Fit(full.transition, labelled.transition, kLeftWidth));
  band.Write(kRightColumn, kStepPanelTop + 1,
             MarkedCut(std::string(table_part), kRightWidth));
  constexpr int kOutcomeRow = kStepPanelTop + 2;
  if (full.rejected) {
    const std::vector<std::string> halves =
        FitWrapped(full.outcome, labelled.outcome, kRightWidth, 2);
    for (std::size_t i = 0; i < halves.size(); ++i) {
      band.Write(i == 0 ? kInfoColumn : kRightColumn, kOutcomeRow, halves[i]);
    }
    band.Write(kInfoColumn, kOutcomeRow, kRejectedWord, kHeadingForeground);
    return;
  }
  band.Write(kInfoColumn, kOutcomeRow, PromptText(prompt));
  band.Write(kRightColumn, kOutcomeRow,
             Fit(full.outcome, labelled.outcome, kRightWidth),
             full.accepted ? kHeadingForeground : kPanelForeground);
}

// `definition` with the table's labels for its names.
AutomatonDefinition Labelled(const AutomatonDefinition& definition,
                             const StepTableLayout& layout) {
  AutomatonDefinition labelled = definition;
  for (std::size_t s = 0; s < labelled.states.size(); ++s) {
    labelled.states[s].name = layout.state_labels[s];
  }
  labelled.class_names = layout.class_labels;
  return labelled;
}

// A loaded automaton's panel: the line with the character at `index`
// marked, the words that `words_of` gives for a definition (its own, and
// one with the table's labels for names), and its table with
// `current_state`'s row and the cell of `lit_class` lit. It counts every
// character, blanks too: its line reads as one with no blanks in it.
template <typename WordsOf>
Band PlainBand(std::string_view line, int index,
               const AutomatonDefinition& definition, WordsOf words_of,
               StepPanelPrompt prompt, std::size_t current_state,
               std::optional<std::size_t> lit_class) {
  const StepTableLayout layout =
      ShowingClass(LayOutStepTable(definition), lit_class);
  const PlainWords full = words_of(definition);
  const PanelWords words{full, UsesLabels(layout, definition)
                                   ? words_of(Labelled(definition, layout))
                                   : full};
  constexpr int kTableRowsAcross = 2;
  Band band = EmptyBand(layout.whole ? kStepPanelBottom
                                     : kStepPanelBottom - kTableRowsAcross);
  DrawLine(band, line, index, false, 0);
  if (layout.whole) {
    PlaceWordsBeside(band, words, prompt);
    DrawStepTableHeading(band, layout, definition, kStepPanelTop, lit_class);
    for (std::size_t s = 0; s < definition.states.size(); ++s) {
      DrawStepTableRow(band, layout, definition,
                       kStepPanelTop + 1 + static_cast<int>(s), s,
                       s == current_state, lit_class);
    }
  } else {
    PlaceWordsAcross(band, words, prompt,
                     StepTablePartText(layout, definition));
    DrawStepTableHeading(band, layout, definition, kStepPanelBottom - 1,
                         lit_class);
    DrawStepTableRow(band, layout, definition, kStepPanelBottom, current_state,
                     true, lit_class);
  }
  return band;
}

}  // namespace

StepPanelBand::StepPanelBand() {
  for (Row& row : rows_) {
    row.characters.fill(' ');
    row.attributes.fill(Attribute(kPanelForeground, kPanelBackground));
  }
}

void StepPanelBand::Write(int column, int row, std::string_view text,
                          std::uint8_t foreground, std::uint8_t background) {
  Row& cells = rows_[static_cast<std::size_t>(row - kStepPanelTop)];
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto at = static_cast<std::size_t>(column - 1) + i;
    if (at < cells.characters.size()) {
      cells.characters[at] = text[i];
      cells.attributes[at] = Attribute(foreground, background);
    }
  }
}

void StepPanelBand::Show(Toolkit& tk) const {
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    const Row& cells = rows_[r];
    std::size_t start = 0;
    while (start < cells.characters.size()) {
      std::size_t end = start;
      while (end < cells.characters.size() &&
             cells.attributes[end] == cells.attributes[start]) {
        ++end;
      }
      const std::uint8_t attribute = cells.attributes[start];
      WriteAt(tk, static_cast<std::int16_t>(start + 1),
              static_cast<std::int16_t>(kStepPanelTop + r), attribute & 0x0F,
              static_cast<std::uint8_t>(attribute >> 4),
              std::string_view(&cells.characters[start], end - start));
      start = end;
    }
  }
}

StepPanelBand StepPanelBefore(std::string_view line,
                              const AutomatonDefinition& definition,
                              StepPanelPrompt prompt) {
  const bool blank = !line.empty() && line.front() == ' ';
  if (!HasIntegerLayer(definition)) {
    return PlainBand(line, 1, definition, PlainWordsBefore, prompt,
                     ToIndex(definition.start_state), std::nullopt);
  }
  Band band = EmptyBand();
  DrawLine(band, line, 1, blank, 0);
  band.Write(kInfoColumn, kStepPanelTop + 1,
             std::string("Antes de leer el primer carácter,"_cp437));
  band.Write(kInfoColumn, kStepPanelTop + 2,
             std::string("el autómata está en el estado Inicio"_cp437));
  // Nothing read yet: the run goes on from the start with nothing built.
  StepDescription start;
  start.from = start.to = ToIndex(definition.start_state);
  start.value = StepDescription::IntegerValue{};
  DrawOutcome(band, definition, start, 1, prompt);
  DrawTable(band, definition, ToStateId(AutomatonState::StateStart), nullptr);
  return band;
}

StepPanelBand StepPanelAfter(std::string_view line, const StepRecord& step,
                             std::int16_t sign, std::uint16_t blanks_read,
                             const AutomatonDefinition& definition,
                             StepPanelPrompt prompt) {
  // The blank is the byte, whatever class a definition gives it.
  const bool blank = step.character == ' ';
  const int blanks_before = blanks_read - (blank ? 1 : 0);
  if (!HasIntegerLayer(definition)) {
    return StepPanelDescribed(
        line, definition,
        [&](const AutomatonDefinition& named) {
          // Described on the definition whose names are shown, the
          // reason's included.
          return DescribeStep(named, step);
        },
        prompt);
  }
  const StepDescription described = DescribeStep(definition, step);
  Band band = EmptyBand();
  DrawLine(band, line, step.index, blank, blanks_before);
  // Where the result window will give a position that is not the
  // character's number, the panel says why in place of what was read: the
  // marked character and the reason below tell that already.
  const bool rejected = described.verdict == StepVerdict::kRejected;
  band.Write(kInfoColumn, kStepPanelTop + 1,
             rejected && blanks_before > 0
                 ? std::string("La posición no cuenta los blancos."_cp437)
                 : ReadText(definition, described));
  band.Write(kInfoColumn, kStepPanelTop + 2,
             definition.states[described.from].name +
                 std::string(" ── "_cp437) +
                 ActionText(described.action.value_or(0), false) +
                 std::string(" ──"_cp437) + kArrowHead + " " +
                 StateAfterText(definition, described));
  DrawOutcome(band, definition, described, sign, prompt);
  DrawTable(band, definition, step.state_before, &step.char_class);
  return band;
}

StepPanelBand StepPanelDescribed(
    std::string_view line, const AutomatonDefinition& definition,
    const std::function<StepDescription(const AutomatonDefinition&)>& describe,
    StepPanelPrompt prompt) {
  const StepDescription step = describe(definition);
  return PlainBand(
      line, step.index, definition,
      [&](const AutomatonDefinition& named) {
        return PlainWordsAfter(named, describe(named));
      },
      prompt, step.from, step.char_class);
}

StepPanelBand EmptyStepPanelBand() { return EmptyBand(); }

std::string_view StepPanelPromptText(StepPanelPrompt prompt) {
  return PromptText(prompt);
}

std::string StepPanelActionCell(std::uint8_t action) {
  return ActionText(action, true);
}

// The pieces draw on a copy in the panel's colours, which is copied back.
void DrawStepPanelLine(StepPanelBand& band, std::string_view line, int index,
                       bool blank, int blanks_before) {
  Band drawn;
  static_cast<StepPanelBand&>(drawn) = band;
  DrawLine(drawn, line, index, blank, blanks_before);
  band = drawn;
}

void DrawStepPanelLine(StepPanelBand& band, std::string_view line, int index,
                       const AutomatonDefinition& definition, bool blank,
                       int blanks_before) {
  if (!HasIntegerLayer(definition)) {
    DrawStepPanelLine(band, line, index, false, 0);
  } else {
    DrawStepPanelLine(band, line, index, blank, blanks_before);
  }
}

void DrawStepPanelTable(StepPanelBand& band,
                        const AutomatonDefinition& definition,
                        StateId lit_state, const ClassId* lit_class) {
  if (!HasIntegerLayer(definition)) {
    // A loaded automaton's own table, beside the words on the left.
    const std::size_t current = ToIndex(lit_state);
    const std::optional<std::size_t> lit =
        lit_class != nullptr ? std::optional<std::size_t>(ToIndex(*lit_class))
                             : std::nullopt;
    const StepTableLayout layout =
        ShowingClass(LayOutStepTableBeside(definition), lit);
    DrawStepTableHeading(band, layout, definition, kStepPanelTop, lit);
    if (layout.whole) {
      for (std::size_t s = 0; s < definition.states.size(); ++s) {
        DrawStepTableRow(band, layout, definition,
                         kStepPanelTop + 1 + static_cast<int>(s), s,
                         s == current, lit);
      }
      return;
    }
    DrawStepTableRow(band, layout, definition, kStepPanelTop + 1, current, true,
                     lit);
    band.Write(kRightColumn, kStepPanelTop + 2,
               MarkedCut(StepTablePartText(layout, definition), kRightWidth),
               kPanelForeground, kPanelBackground);
    return;
  }
  Band drawn;
  static_cast<StepPanelBand&>(drawn) = band;
  DrawTable(drawn, definition, lit_state, lit_class);
  band = drawn;
}

bool WaitForNextStep(Toolkit& tk) {
  return WaitForOneOf(tk.console(),
                      {PlainKey(pc_key::kSpace), PlainKey(pc_key::kEnter),
                       PlainKey(pc_key::kEsc)}) != PlainKey(pc_key::kEsc);
}

}  // namespace zorvelan
