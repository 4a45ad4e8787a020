// SPDX-License-Identifier: GPL-3.0-or-later
// The step panel as the practice shows it: before a character is read, the
// question and the keys that answer it, with the state's row of the table
// lit; once answered, the mark, the table's entry lit and why it is the
// right one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "automaton/automaton_core.hpp"
#include "step_mode/practice_question.hpp"
#include "step_mode/step_panel.hpp"

namespace zorvelan {

// Where the run stands before one step.
struct PracticeStepView {
  std::string_view line;
  int index = 1;  // the character about to be read; past the line, its end
  std::uint8_t character = 0;
  ClassId char_class{};
  StateId state{};
  int blanks_before = 0;  // the blanks read before it
  // The integer automaton's magnitude before the step, for its range.
  std::int32_t accumulator = 0;
};

// The view before the step that `run` reads next.
[[nodiscard]] PracticeStepView ViewBeforeStep(
    const AutomatonDefinition& definition, const AutomatonRun& run,
    const BlankCounters& blanks);
// The view before the step that `step` records; `blanks_read` count its
// character too.
[[nodiscard]] PracticeStepView ViewOfStep(std::string_view line,
                                          const StepRecord& step,
                                          std::uint16_t blanks_read);

// The question: "En Signo, «1»: ¿acción?" and the choices; with
// `chosen_action`, the action already answered and the question for the
// state. `footer` is the last row.
[[nodiscard]] StepPanelBand PracticeQuestionBand(
    const AutomatonDefinition& definition, const PracticeStepView& view,
    std::optional<std::uint8_t> chosen_action,
    const std::vector<PracticeChoice>& choices, std::string_view footer);

// A notice in place of the question, in the rows the question takes, and
// `footer` as the last row; the table is the step panel's.
[[nodiscard]] StepPanelBand PracticeNoticeBand(
    const AutomatonDefinition& definition, const PracticeStepView& view,
    std::string_view notice, std::string_view footer);

// How an answer went.
enum class PracticeMark : std::uint8_t {
  kRight,     // "¡Bien!"
  kWrong,     // "No:", with the right answer
  kNotAsked,  // read after Esc: the right answer alone
};

// The words that open a mark's row, in code page 437: "¡Bien! ", "No: ",
// or none.
[[nodiscard]] std::string MarkHeading(PracticeMark mark);

// The mark with the right answer, its entry lit and the reason below.
// `reason` in place of the table's, where the step did more than the
// table says. With `given`, a wrong answer's: the student's choice, which
// part of it is wrong and why, in place of the table's whole reason.
[[nodiscard]] StepPanelBand PracticeMarkBand(
    const AutomatonDefinition& definition, const PracticeStepView& view,
    const StepPrediction& answer, PracticeMark mark, std::string_view footer,
    const std::optional<std::string>& reason = std::nullopt,
    const std::optional<StepPrediction>& given = std::nullopt);

}  // namespace zorvelan
