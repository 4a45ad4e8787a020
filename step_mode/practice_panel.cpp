// SPDX-License-Identifier: GPL-3.0-or-later
// The practice's bands: the step panel's line and table, with the question
// or the mark in its left half.
#include "step_mode/practice_panel.hpp"

#include <string>

#include "automaton/automaton_core_step.hpp"
#include "platform/cp437.hpp"
#include "step_mode/step_panel.hpp"
#include "step_mode/step_panel_table.hpp"
#include "toolkit/colours.hpp"

namespace zorvelan {
namespace {

constexpr int kTextColumn = 2;
// The left half ends a blank before the line at column 42.
constexpr std::size_t kTextWidth = 39;
constexpr int kQuestionRow = kStepPanelTop + 1;
constexpr int kChoicesRow = kStepPanelTop + 2;
constexpr std::size_t kChoiceRows = 2;
// The right half, past the line at column 42, and its rows below a table
// that shows its current row alone.
constexpr int kRightColumn = 44;
constexpr std::size_t kRightWidth = kColumns - kRightColumn;
constexpr std::size_t kRightChoiceRows = 2;
constexpr int kRightChoicesRow = kStepPanelTop + 3;
constexpr int kReasonRow = kStepPanelTop + 2;
constexpr std::size_t kReasonRows = 2;

// A name shortened in a question or a heading keeps at least this much.
constexpr std::size_t kShortestName = 6;
constexpr std::string_view kMore = "...";

// A row of the left half; what would pass it ends in "...", never cut
// unseen, and never runs into the line before the table.
void WriteText(StepPanelBand& band, int row, std::string_view text,
               std::uint8_t foreground = kWhite) {
  std::string shown(text);
  if (shown.size() > kTextWidth) {
    shown = shown.substr(0, kTextWidth - kMore.size()) + std::string(kMore);
  }
  band.Write(kTextColumn, row, shown, foreground, kBlue);
}

// `compose` with the names as long as lets its text fit the row: whole,
// else shortened a character at a time, down to kShortestName.
template <typename Compose>
std::string Fitted(Compose compose) {
  std::string text = compose(std::string::npos);
  for (std::size_t width = kTextWidth;
       text.size() > kTextWidth && width >= kShortestName; --width) {
    text = compose(width);
  }
  return text;
}

// The band with the line and the character to be read marked; a loaded
// automaton's position counts every character, as its run does.
StepPanelBand LineBand(const AutomatonDefinition& definition,
                       const PracticeStepView& view) {
  StepPanelBand band = EmptyStepPanelBand();
  DrawStepPanelLine(band, view.line, view.index, definition,
                    view.character == ' ', view.blanks_before);
  return band;
}

// What is read, in a word or the character itself.
std::string ReadWord(const AutomatonDefinition& definition,
                     const PracticeStepView& view) {
  if (view.char_class == definition.EndClass()) {
    return "fin";
  }
  if (view.character == ' ') {
    return "blanco";
  }
  return std::string("«"_cp437) + static_cast<char>(view.character) +
         std::string("»"_cp437);
}

// "En Signo, «1»: ¿acción?", the state's name in at most `name_width`.
std::string QuestionText(const AutomatonDefinition& definition,
                         const PracticeStepView& view,
                         std::optional<std::uint8_t> chosen_action,
                         std::size_t name_width) {
  std::string question = "En " +
                         StateNameIn(definition, view.state, name_width) +
                         ", " + ReadWord(definition, view) + ": ";
  if (chosen_action) {
    question += StepPanelActionCell(*chosen_action) + std::string(" ──"_cp437) +
                static_cast<char>(16) + std::string(" ¿estado?"_cp437);
  } else if (AsksForAction(definition)) {
    question += std::string("¿acción?"_cp437);
  } else {
    question += std::string("¿adónde va?"_cp437);
  }
  return question;
}

}  // namespace

PracticeStepView ViewBeforeStep(const AutomatonDefinition& definition,
                                const AutomatonRun& run,
                                const BlankCounters& blanks) {
  const std::uint8_t character = CharAt(run);
  return {.line = run.line,
          .index = run.index,
          .character = character,
          .char_class = definition.class_of[character],
          .state = run.state,
          .blanks_before = blanks.blank_count,
          .accumulator = run.accumulator};
}

PracticeStepView ViewOfStep(std::string_view line, const StepRecord& step,
                            std::uint16_t blanks_read) {
  // The core counts a blank by its character, whatever its class.
  const bool blank_read = step.character == ' ';
  return {.line = line,
          .index = step.index,
          .character = step.character,
          .char_class = step.char_class,
          .state = step.state_before,
          .blanks_before = blanks_read - (blank_read ? 1 : 0)};
}

StepPanelBand PracticeQuestionBand(const AutomatonDefinition& definition,
                                   const PracticeStepView& view,
                                   std::optional<std::uint8_t> chosen_action,
                                   const std::vector<PracticeChoice>& choices,
                                   std::string_view footer) {
  StepPanelBand band = LineBand(definition, view);
  const std::string question = Fitted([&](std::size_t width) {
    return QuestionText(definition, view, chosen_action, width);
  });
  WriteText(band, kQuestionRow, question, kYellow);
  // A loaded automaton's table too large to stand whole leaves the right
  // half's last two rows free: many choices go on there, so that each
  // keeps a label that says which state it is.
  std::vector<std::size_t> widths(kChoiceRows, kTextWidth);
  if (!HasIntegerLayer(definition) &&
      !LayOutStepTableBeside(definition).whole) {
    widths.insert(widths.end(), kRightChoiceRows, kRightWidth);
  }
  const std::vector<std::string> rows = ChoiceRows(choices, widths);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (r < kChoiceRows) {
      WriteText(band, kChoicesRow + static_cast<int>(r), rows[r]);
    } else {
      band.Write(kRightColumn,
                 kRightChoicesRow + static_cast<int>(r - kChoiceRows), rows[r],
                 kWhite, kBlue);
    }
  }
  WriteText(band, kStepPanelBottom, footer);
  DrawStepPanelTable(band, definition, view.state, nullptr);
  return band;
}

StepPanelBand PracticeNoticeBand(const AutomatonDefinition& definition,
                                 const PracticeStepView& view,
                                 std::string_view notice,
                                 std::string_view footer) {
  StepPanelBand band = LineBand(definition, view);
  const std::vector<std::string> rows =
      WrapWords(notice, kTextWidth, kStepPanelBottom - kQuestionRow);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    WriteText(band, kQuestionRow + static_cast<int>(r), rows[r], kYellow);
  }
  WriteText(band, kStepPanelBottom, footer);
  DrawStepPanelTable(band, definition, view.state, nullptr);
  return band;
}

std::string MarkHeading(PracticeMark mark) {
  switch (mark) {
    case PracticeMark::kRight:
      return std::string("¡Bien! "_cp437);
    case PracticeMark::kWrong:
      return "No: ";
    case PracticeMark::kNotAsked:
      break;
  }
  return "";
}

StepPanelBand PracticeMarkBand(const AutomatonDefinition& definition,
                               const PracticeStepView& view,
                               const StepPrediction& answer, PracticeMark mark,
                               std::string_view footer,
                               const std::optional<std::string>& reason,
                               const std::optional<StepPrediction>& given) {
  StepPanelBand band = LineBand(definition, view);
  const std::string heading = MarkHeading(mark);
  WriteText(band, kQuestionRow, Fitted([&](std::size_t width) {
              return heading +
                     PredictionText(definition, view.state, answer, width);
            }),
            mark == PracticeMark::kNotAsked ? kWhite : kYellow);
  std::string words;
  if (given && reason) {
    words = "Elegiste " + GivenText(definition, *given) + ". " + *reason;
  } else if (given) {
    words = WrongAnswerText(definition, *given, answer) + " " +
            WrongReasonText(definition, view.state, view.character,
                            view.char_class, *given, answer);
  } else {
    words = reason ? *reason
                   : ReasonText(definition, view.state, view.character,
                                view.char_class, answer);
  }
  const std::vector<std::string> reason_rows =
      WrapWords(words, kTextWidth, kReasonRows);
  for (std::size_t r = 0; r < reason_rows.size(); ++r) {
    WriteText(band, kReasonRow + static_cast<int>(r), reason_rows[r]);
  }
  WriteText(band, kStepPanelBottom, footer);
  DrawStepPanelTable(band, definition, view.state, &view.char_class);
  return band;
}

}  // namespace zorvelan
