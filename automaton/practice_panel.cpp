// SPDX-License-Identifier: GPL-3.0-or-later
// The practice's bands: the step panel's line and table, with the question
// or the mark in its left half.
#include "automaton/practice_panel.hpp"

#include <string>

#include "automaton/step_panel.hpp"
#include "platform/cp437.hpp"
#include "toolkit/colours.hpp"

namespace zorvelan {
namespace {

// Builds the coloured bands shown while a student predicts an automaton's steps. ViewBeforeStep
// describes a step about to be run and ViewOfStep one already recorded; both give the same kind of
// view, so the band builders need not know which they draw. Each builder starts from LineBand,
// writes its text in the left half through WriteText, puts the footer on the panel's bottom row
// and draws the table last. Nothing is kept between calls: a band depends only on its arguments.
constexpr int kTextColumn = 2;
// The left half ends before the line at column 42.
constexpr std::size_t kTextWidth = 40;
constexpr int kQuestionRow = kStepPanelTop + 1;
constexpr int kChoicesRow = kStepPanelTop + 2;
constexpr std::size_t kChoiceRows = 2;
constexpr int kReasonRow = kStepPanelTop + 2;
constexpr std::size_t kReasonRows = 2;

void WriteText(StepPanelBand& band, int row, std::string_view text,
               std::uint8_t foreground = kWhite) {
  // One byte of code page 437 fills one cell, so cutting at 40 bytes cuts at 40 columns; a longer
  // text loses its end without notice instead of running into the table's half.
  band.Write(kTextColumn, row, text.substr(0, kTextWidth), foreground, kBlue);
}

// The band with the line and the character to be read marked.
StepPanelBand LineBand(const PracticeStepView& view) {
  StepPanelBand band = EmptyStepPanelBand();
  DrawStepPanelLine(band, view.line, view.index, view.character == ' ',
                    view.blanks_before);
  return band;
}

// What is read, in a word or the character itself.
std::string ReadWord(const AutomatonDefinition& definition,
                     const PracticeStepView& view) {
  // The end is known by its class and is tested first, so the character that comes with it is not
  // shown, even if it is a blank.
  if (view.char_class == definition.EndClass()) {
    return "fin";
  }
  if (view.character == ' ') {
    return "blanco";
  }
  return std::string("«"_cp437) + static_cast<char>(view.character) +
         std::string("»"_cp437);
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
          .blanks_before = blanks.blank_count};
}

// `blanks_read` already includes this step's own character, so a blank is taken off again to get
// the count before the step: reading the third blank with a count of 3 gives 2, while a letter
// read after it keeps 3.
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
  StepPanelBand band = LineBand(view);
  std::string question = "En " + definition.states[ToIndex(view.state)].name +
                         ", " + ReadWord(definition, view) + ": ";
  // The chosen action has to be tested first: once it is set the definition still asks for
  // actions, and the first question would be put again.
  if (chosen_action) {
    question += StepPanelActionCell(*chosen_action) + std::string(" ──"_cp437) +
                static_cast<char>(16) + std::string(" ¿estado?"_cp437);
  } else if (AsksForAction(definition)) {
    question += std::string("¿acción?"_cp437);
  } else {
    question += std::string("¿adónde va?"_cp437);
  }
  WriteText(band, kQuestionRow, question, kYellow);
  const std::vector<std::string> rows =
      ChoiceRows(choices, kTextWidth, kChoiceRows);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    WriteText(band, kChoicesRow + static_cast<int>(r), rows[r]);
  }
  WriteText(band, kStepPanelBottom, footer);
  DrawStepPanelTable(band, definition, view.state, nullptr);
  return band;
}

StepPanelBand PracticeNoticeBand(const AutomatonDefinition& definition,
                                 const PracticeStepView& view,
                                 std::string_view notice,
                                 std::string_view footer) {
  StepPanelBand band = LineBand(view);
  // The notice may fill the rows from the question's down to the one above the footer; words that
  // do not fit there are dropped.
  const std::vector<std::string> rows =
      WrapWords(notice, kTextWidth, kStepPanelBottom - kQuestionRow);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    WriteText(band, kQuestionRow + static_cast<int>(r), rows[r], kYellow);
  }
  WriteText(band, kStepPanelBottom, footer);
  DrawStepPanelTable(band, definition, view.state, nullptr);
  return band;
}

StepPanelBand PracticeMarkBand(const AutomatonDefinition& definition,
                               const PracticeStepView& view,
                               const StepPrediction& answer, PracticeMark mark,
                               std::string_view footer,
                               const std::optional<std::string>& reason) {
  StepPanelBand band = LineBand(view);
  std::string heading;
  switch (mark) {
    case PracticeMark::kRight:
      heading = std::string("¡Bien! "_cp437);
      break;
    case PracticeMark::kWrong:
      heading = "No: ";
      break;
    case PracticeMark::kNotAsked:
      break;
  }
  WriteText(band, kQuestionRow,
            heading + PredictionText(definition, view.state, answer),
            mark == PracticeMark::kNotAsked ? kWhite : kYellow);
  // A reason passed in replaces the table's, even when it is empty. Either way the text is a
  // temporary that lives until WrapWords returns, which is enough because the rows are copies.
  const std::vector<std::string> reason_rows =
      WrapWords(reason ? *reason
                       : ReasonText(definition, view.state, view.character,
                                    view.char_class, answer),
                kTextWidth, kReasonRows);
  for (std::size_t r = 0; r < reason_rows.size(); ++r) {
    WriteText(band, kReasonRow + static_cast<int>(r), reason_rows[r]);
  }
  WriteText(band, kStepPanelBottom, footer);
  // The table is given the class read only here, with the answer on show; the question and notice
  // bands pass null for it.
  DrawStepPanelTable(band, definition, view.state, &view.char_class);
  return band;
}

}  // namespace zorvelan
