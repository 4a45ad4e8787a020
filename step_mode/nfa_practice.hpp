// SPDX-License-Identifier: GPL-3.0-or-later
// The practice with a nondeterministic automaton: before each character
// the student gives the set of states the automaton goes to, λ-closure
// included, toggling the states with their keys and confirming with
// Intro; at the end of the line, whether it is accepted. The questions,
// their right answers and the bands that ask and mark them; the observer
// reads the keys.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "automaton/automaton_core.hpp"
#include "constructions/nfa_running.hpp"
#include "constructions/state_set.hpp"
#include "step_mode/practice_panel.hpp"
#include "step_mode/practice_question.hpp"
#include "step_mode/step_panel.hpp"

namespace zorvelan {

// The step the run takes next, taken on a copy of it, in the NFA's sets:
// what the question is about and, in `sets.after`, its answer.
struct NfaQuestion {
  StepRecord record;
  NfaStepSets sets;
};
[[nodiscard]] NfaQuestion NextNfaQuestion(const NfaRunning& running,
                                          const AutomatonRun& run);
// The question on a step already taken.
[[nodiscard]] NfaQuestion NfaQuestionOf(const NfaRunning& running,
                                        const StepRecord& step);

// An answer: the set of states after a character, or at the end of the
// line whether it is accepted.
struct NfaAnswer {
  StateSet states;
  bool accepts = false;

  friend bool operator==(const NfaAnswer&, const NfaAnswer&) = default;
};
[[nodiscard]] NfaAnswer RightNfaAnswer(const NfaQuestion& question);

// The states' keys, as a plain automaton's practice gives them, and "S"
// and "N" for the end of the line.
[[nodiscard]] std::vector<PracticeChoice> NfaStateChoices(
    const NfaRunning& running);
[[nodiscard]] std::vector<PracticeChoice> NfaEndChoices(
    const NfaRunning& running);
// Whether every state has a key; otherwise the practice shows the steps
// without asking and says why (NfaTooManyStatesText).
[[nodiscard]] bool NfaPracticeNamesEveryState(const NfaRunning& running);
[[nodiscard]] std::string NfaTooManyStatesText(const NfaRunning& running);

// What a wrong answer got wrong: "Elegiste {p}: falta s; sobra f.", or at
// the end "Elegiste acepta.".
[[nodiscard]] std::string NfaWrongAnswerText(const NfaRunning& running,
                                             const NfaQuestion& question,
                                             const NfaAnswer& given);

// The question, "En {p,s}, «a»: ¿a qué estados?", the keys, and for a
// character the states chosen so far (`chosen`); `footer` is the last row.
[[nodiscard]] StepPanelBand NfaQuestionBand(std::string_view line,
                                            const NfaRunning& running,
                                            const NfaQuestion& question,
                                            const StateSet& chosen,
                                            std::string_view footer);
// A notice in place of the question.
[[nodiscard]] StepPanelBand NfaNoticeBand(std::string_view line,
                                          const NfaRunning& running,
                                          const NfaQuestion& question,
                                          std::string_view notice,
                                          std::string_view footer);
// The mark with the right answer, the step's cells lit, and, with
// `given`, what the student chose wrong.
[[nodiscard]] StepPanelBand NfaMarkBand(
    std::string_view line, const NfaRunning& running,
    const NfaQuestion& question, PracticeMark mark, std::string_view footer,
    const std::optional<NfaAnswer>& given = std::nullopt);

}  // namespace zorvelan
