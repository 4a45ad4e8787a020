// SPDX-License-Identifier: GPL-3.0-or-later
// The practice's questions as plain values: what the table says one step
// does, the keys that answer it, whether an answer is right, and the words
// that explain the right one. No screen and no keys read; texts are code
// page 437, as the panel's cells hold them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "automaton/automaton_core.hpp"
#include "automaton/automaton_core_step.hpp"

namespace zorvelan {

// Where a step leads, as the student predicts it.
enum class StepGoal : std::uint8_t {
  kState,    // the run goes on in `state`
  kAccepts,  // the line is accepted at this step
  kRejects,  // the line is rejected at this step
};

struct StepPrediction {
  // The integer automaton's action; a plain automaton's entries only move,
  // and the student is not asked for one.
  std::optional<std::uint8_t> action;
  StepGoal goal = StepGoal::kState;
  StateId state{};  // with kState

  friend bool operator==(const StepPrediction&,
                         const StepPrediction&) = default;
};

// Whether the student names the action before the state: the integer
// automaton's steps each do one; a plain automaton's only move.
[[nodiscard]] bool AsksForAction(const AutomatonDefinition& definition);

// What the table says reading a character of `char_class` does in `state`:
// its entry's action and next state, acceptance at an accepting entry, and
// rejection where there is no entry. The range check is the action's own
// work, not the table's, so a digit past 32767 is predicted as the table
// has it. Empty for an entry whose code is no action (a damaged table's),
// which nobody can be asked about.
[[nodiscard]] std::optional<StepPrediction> TablePrediction(
    const AutomatonDefinition& definition, StateId state, ClassId char_class);

// The magnitude the integer automaton's Acumular reaches at this step when
// it passes 32767, which rejects the line there with the error 201 though
// the table's entry leads on; none for any other step, and for a plain
// automaton, which keeps no value.
[[nodiscard]] std::optional<std::int32_t> RangeBreak(
    const AutomatonDefinition& definition, StateId state, ClassId char_class,
    std::uint8_t character, std::int32_t accumulator);

// The step's right answer as the run goes, which is what the practice asks
// for: the table's, but at a range break Rechazar, since the line is
// rejected at that very step. Empty where TablePrediction is.
[[nodiscard]] std::optional<StepPrediction> RunPrediction(
    const AutomatonDefinition& definition, StateId state, ClassId char_class,
    std::uint8_t character, std::int32_t accumulator);

// The right answer to the question on a step, from the run's own
// description of it: where it went, accepted or rejected, with its action
// where the automaton has actions (Rechazar for any rejection, the range's
// too). Empty for a step that met an entry whose code is no action.
[[nodiscard]] std::optional<StepPrediction> PredictionOfStep(
    const StepDescription& step);

// The magnitude Acumular reached where it passed 32767 at the described
// step, which rejected the line there with the error 201; none otherwise.
[[nodiscard]] std::optional<std::int32_t> RangeBreakOf(
    const StepDescription& step);

// What a wrong answer got wrong: for the integer automaton the action, the
// state or both; a plain automaton is only asked where the run goes.
enum class AnswerFault : std::uint8_t { kAction, kGoal, kBoth };
[[nodiscard]] AnswerFault FaultOf(const StepPrediction& given,
                                  const StepPrediction& answer);

// The student's answer as the panel repeats it, with the choices' short
// names: "Acum ──► Cola", "Rech", "Ident", "acepta".
[[nodiscard]] std::string GivenText(const AutomatonDefinition& definition,
                                    const StepPrediction& given);

// The row under a wrong answer's right one: what the student chose and
// which part of it is wrong, "Elegiste Acum ──► Cola: mal el estado." (la
// acción, or los dos).
[[nodiscard]] std::string WrongAnswerText(const AutomatonDefinition& definition,
                                          const StepPrediction& given,
                                          const StepPrediction& answer);

// Why a wrong answer is wrong, on the part that was, short enough to share
// two rows with WrongAnswerText: "En Dígitos, «2» (Dígito) va a Dígitos.",
// with the action where that was wrong, "En Inicio, «1» (Dígito):
// Acumular ──► Dígitos."
[[nodiscard]] std::string WrongReasonText(const AutomatonDefinition& definition,
                                          StateId state, std::uint8_t character,
                                          ClassId char_class,
                                          const StepPrediction& given,
                                          const StepPrediction& answer);

// One answer the panel offers: the key, as the panel names it, and what it
// chooses.
struct PracticeChoice {
  char key = 0;
  std::string label;  // code page 437
  // The action for an action question; the state, or nothing for an end.
  std::uint32_t value = 0;
  StepGoal goal = StepGoal::kState;
};

// The integer automaton's actions, "1" to "7", with the table's own short
// names.
[[nodiscard]] std::vector<PracticeChoice> ActionChoices();
// The states, "1" to "9" and then "A" on, but "S" and "N", by the
// definition's names, at most kMaxPracticeStates of them;
// for a plain automaton, also "S" (the line is accepted) and "N" (it is
// rejected): the integer automaton's ends are its actions.
[[nodiscard]] std::vector<PracticeChoice> GoalChoices(
    const AutomatonDefinition& definition);

// The most states the practice can name, one key each: "1" to "9" and the
// letters but "S" and "N", which a plain automaton's ends take.
inline constexpr std::size_t kMaxPracticeStates = 9 + 26 - 2;
// Whether every state of `definition` has a key; otherwise the practice
// shows the steps without asking, and says why with
// PracticeTooManyStatesText (code page 437).
[[nodiscard]] bool PracticeNamesEveryState(
    const AutomatonDefinition& definition);
[[nodiscard]] std::string PracticeTooManyStatesText(
    const AutomatonDefinition& definition);

// The choice `key` picks among `choices`, lower case as upper; none for a
// key that picks nothing.
[[nodiscard]] std::optional<PracticeChoice> ChoiceForKey(
    const std::vector<PracticeChoice>& choices, std::uint8_t key);

// The step as the panel writes it: "Signo ── Acumular ──► Dígitos", or for
// a plain automaton "Inicio ──► Ident"; an end is ACEPTA or RECHAZA. Names
// longer than `name_width` are shortened as ShortLabel shortens them, with
// the "~" that says so.
[[nodiscard]] std::string PredictionText(
    const AutomatonDefinition& definition, StateId state,
    const StepPrediction& prediction,
    std::size_t name_width = std::string::npos);

// A state's name, shortened the same way to at most `width` characters.
[[nodiscard]] std::string StateNameIn(const AutomatonDefinition& definition,
                                      StateId state, std::size_t width);

// What was read, as a sentence starts: "El carácter «1»", "Un blanco", "La
// marca de fin".
[[nodiscard]] std::string CharacterText(std::uint8_t character,
                                        ClassId char_class,
                                        const AutomatonDefinition& definition);

// Why the table's answer is the right one, in words: the character's class
// and where the state's row leads with it, as in "El carácter «3» es de la
// clase Dígito; en el estado Entero la tabla lleva a Entero." A plain
// automaton's rejections give the reasons a rejection has everywhere.
[[nodiscard]] std::string ReasonText(const AutomatonDefinition& definition,
                                     StateId state, std::uint8_t character,
                                     ClassId char_class,
                                     const StepPrediction& prediction);

// Why a digit the table leads on with rejects the line all the same: the
// integer automaton's range check, which makes Rechazar the step's answer.
// "Acumular da 40000 > 32767: la línea se rechaza aquí, con el error 201."
// The short form, "Acumular da 40000 > 32767: error 201.", stands after a
// wrong answer's own words.
[[nodiscard]] std::string ShortRangeReasonText(std::int32_t magnitude);
[[nodiscard]] std::string RangeReasonText(std::int32_t magnitude);

// `text` in rows of at most `width` characters, broken between words (a
// word longer than a row goes on in the next); at most `rows` rows. Text
// that does not fit is never dropped unseen: the last row then ends in
// "...".
[[nodiscard]] std::vector<std::string> WrapWords(std::string_view text,
                                                 std::size_t width,
                                                 std::size_t rows);

// The choices as the panel lists them, "1 Inicio  2 Signo", in at most
// `rows` rows of `width`: with the labels whole where they fit, else each
// shortened to the longest length that lets them all fit and keeps them
// apart (ShortDistinctLabels), down to two characters; past that, the keys
// alone, in the table's order, which the table's rows then show.
[[nodiscard]] std::vector<std::string> ChoiceRows(
    const std::vector<PracticeChoice>& choices, std::size_t width,
    std::size_t rows);
// The same over rows of the widths given, in order.
[[nodiscard]] std::vector<std::string> ChoiceRows(
    const std::vector<PracticeChoice>& choices,
    const std::vector<std::size_t>& widths);

}  // namespace zorvelan
