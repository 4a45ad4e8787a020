// SPDX-License-Identifier: GPL-3.0-or-later
// The two halves share the panel's separator at column 42: A's table from
// column 2, B's from column 44.
#include "step_mode/step_panel_comparison.hpp"

#include "step_mode/step_panel_colours.hpp"
#include "step_mode/step_panel_table.hpp"
#include "platform/cp437.hpp"

namespace zorvelan {
namespace {

// Each half's room is counted from its first column: 2 + 39 - 1 = 40 leaves column 41 blank before
// the separator, and 44 + 37 - 1 = 80 ends at the screen's edge.
constexpr int kFirstColumn = 2;
constexpr int kSecondColumn = 44;
constexpr std::size_t kFirstRoom = 39;   // up to the separator's blank
constexpr std::size_t kSecondRoom = 37;  // to column 80
constexpr char kArrowHead = 16;          // ►

// "P ──a──► Q", or the verdict where the step ends the run.
std::string StepWords(const AutomatonDefinition& definition,
                      const StepRecord& step) {
  // A step that ends the run has a verdict in place of a next state, error code 0 meaning
  // accepted; state_after is an index into the states only while the run goes on.
  const std::string to =
      step.done
          ? (step.error_code == 0 ? "ACEPTA" : "RECHAZA")
          : definition.states[static_cast<std::size_t>(step.state_after)].name;
  return definition.states[static_cast<std::size_t>(step.state_before)].name +
         std::string(" ──"_cp437) +
         definition.class_names[static_cast<std::size_t>(step.char_class)] +
         std::string("──"_cp437) + kArrowHead + " " + to;
}

ComparedStep StepShown(const AutomatonDefinition& definition,
                       const StepRecord& step) {
  return {.state = static_cast<std::size_t>(step.state_before),
          .lit_class = static_cast<std::size_t>(step.char_class),
          .words = StepWords(definition, step)};
}

// Fills three rows under the marked line: the step's words, the class heading and the current row.
// The band holds one char a cell, so cutting the words to `room` counts columns; without the cut,
// long words of A would run over the separator.
void DrawHalf(StepPanelBand& band, const AutomatonDefinition& definition,
              const ComparedStep& step, std::string_view label, int column,
              std::size_t room) {
  band.Write(column, kStepPanelTop + 1,
             (std::string(label) + ": " + step.words).substr(0, room),
             kPanelForeground, kPanelBackground);
  // The heading and the row share this one layout, which keeps every entry under its class's
  // label. An empty lit_class equals no class number, so before the first step no entry is lit.
  const StepTableLayout layout = LayOutStepTableAt(definition, column, room);
  DrawStepTableHeading(band, layout, definition, kStepPanelTop + 2,
                       step.lit_class);
  DrawStepTableRow(band, layout, definition, kStepPanelTop + 3, step.state,
                   true, step.lit_class);
}

// With one verdict of each kind the sentence has 44 characters; the 25 of the key hint that
// AfterStep adds make 69, within the 79 columns from column 2 to 80.
std::string Verdicts(bool first, bool second) {
  const auto verb = [](bool accepts) {
    return accepts ? std::string("acepta") : std::string("rechaza");
  };
  return "Se separan: A " + verb(first) +
         std::string(" la línea y B la "_cp437) + verb(second);
}

}  // namespace

StepPanelBand ComparisonPanelBand(std::string_view line, int index,
                                  const AutomatonDefinition& first,
                                  const ComparedStep& first_step,
                                  const AutomatonDefinition& second,
                                  const ComparedStep& second_step,
                                  std::string_view last_row) {
  StepPanelBand band = EmptyStepPanelBand();
  // `index` counts from 1. BeforeFirstStep passes 1 even for an empty line, and the bounds keep
  // that from reading a character that is not there.
  const bool blank = index >= 1 &&
                     static_cast<std::size_t>(index) <= line.size() &&
                     line[static_cast<std::size_t>(index - 1)] == ' ';
  DrawStepPanelLine(band, line, index, blank, 0);
  DrawHalf(band, first, first_step, "A", kFirstColumn, kFirstRoom);
  DrawHalf(band, second, second_step, "B", kSecondColumn, kSecondRoom);
  // Across the bottom row, over the separator.
  band.Write(kFirstColumn, kStepPanelBottom,
             std::string(kColumns - kFirstColumn + 1, ' '), kPanelForeground,
             kPanelBackground);
  band.Write(kFirstColumn, kStepPanelBottom, last_row, kHeadingForeground,
             kPanelBackground);
  return band;
}

void ComparisonPanelObserver::BeforeFirstStep(Session& session,
                                              const AutomatonRun& run) {
  // B gets a run and blank counters of its own, apart from those of the run screen; AfterStep
  // carries them on from step to step, so this has to come first.
  second_run_ = StartRun(run.line, second_);
  second_blanks_ = {};
  // Both verdicts come from a scan of the whole line, since at the parting one automaton may have
  // stopped while the other still has characters to read.
  first_accepts_ = ScanInteger(run.line, definition()).error_index == 0;
  second_accepts_ = ScanInteger(run.line, second_).error_index == 0;
  second_step_ = {.state = ToIndex(second_.start_state),
                  .lit_class = {},
                  .words = "empieza en " +
                           second_.states[ToIndex(second_.start_state)].name};
  const ComparedStep first_step{
      .state = ToIndex(definition().start_state),
      .lit_class = {},
      .words = "empieza en " +
               definition().states[ToIndex(definition().start_state)].name};
  ShowBand(session,
           ComparisonPanelBand(run.line, 1, definition(), first_step, second_,
                               second_step_,
                               "Espacio/Intro: siguiente  Esc: el resto"));
  stopping_ = WaitForNextStep(session);
}

void ComparisonPanelObserver::AfterStep(Session& session,
                                        const StepRecord& step,
                                        const AutomatonRun& run,
                                        const BlankCounters& /*blanks*/) {
  // B reads the same character, unless it has stopped already.
  if (!second_run_.done) {
    // AutomatonStep changes second_run_ in place, so the state before is taken first and the rest
    // afterwards. Only the fields that StepShown and StepWords read are filled in.
    StepRecord second;
    second.state_before = second_run_.state;
    const StepResult result =
        AutomatonStep(second_run_, second_blanks_, second_);
    second.char_class = result.char_class;
    second.state_after = second_run_.state;
    second.done = second_run_.done;
    second.error_code = second_run_.error_code;
    // Kept in a member, as B may stop before A: its half then goes on showing its last step.
    second_step_ = StepShown(second_, second);
  }
  const ComparedStep first_step = StepShown(definition(), step);
  // They part where one has stopped and the other not, or where both have
  // and their verdicts differ.
  const bool first_done = step.done;
  const bool second_done = second_run_.done;
  // If A reads on after B has stopped, the two differ in `done` at every later step as well;
  // parted_ lets only the first of them count as the parting.
  const bool parts_here =
      !parted_ && (first_done != second_done ||
                   (first_done && first_accepts_ != second_accepts_));
  parted_ = parted_ || parts_here;
  std::string last_row;
  const bool rejected = step.done && step.error_code != 0;
  // A rejection does not wait here, except at the parting, where the panel stops so that both
  // verdicts can be read.
  const bool waits = stopping_ && (!rejected || parts_here);
  if (parts_here) {
    last_row =
        Verdicts(first_accepts_, second_accepts_) + "  Espacio/Intro: terminar";
  } else if (waits) {
    last_row = step.done ? "Espacio/Intro: terminar"
                         : "Espacio/Intro: siguiente  Esc: el resto";
  }
  const auto band = [&](std::string_view text) {
    return ComparisonPanelBand(run.line, step.index, definition(), first_step,
                               second_, second_step_, text);
  };
  ShowBand(session, band(last_row));
  if (!waits) {
    return;
  }
  // The wait stands first in the condition, so the key is still awaited at the parting. Whatever
  // the answer, stopping_ is then false and the later steps do not wait; with the operands swapped
  // the wait would be skipped.
  stopping_ = WaitForNextStep(session) && !parts_here;
  // The parting stays in sight up to the result's answer, without its keys.
  if (parts_here || step.done) {
    ShowBand(session,
             band(parts_here ? Verdicts(first_accepts_, second_accepts_) : ""));
  }
}

}  // namespace zorvelan
