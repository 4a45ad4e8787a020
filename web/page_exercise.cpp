// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise's reference read and the student's automaton compared, by
// the grading's own comparison and --comparar's own words.
#include "web/page_exercise.hpp"

#include "app/printing/grading_text.hpp"
#include "app/printing/visible_text.hpp"
#include "grading/language_comparison.hpp"
#include "grading/language_product.hpp"
#include "platform/cp437.hpp"

namespace zorvelan {
namespace {

// Shared by the two exits of AnswerExercise that reach no verdict: an automaton the grading does
// not take, and a pair too large to compare.
constexpr std::string_view kNotCompared = "No se ha comparado.";

}  // namespace

PageExerciseRead ReadExerciseReference(std::string_view exercise,
                                       const PageAutomatonFile& file) {
  const std::string refused =
      "El ejercicio «" + std::string(exercise) + "» no se puede usar: ";
  // Read without nondeterminism whatever the page's options say, so a reference is held to the
  // deterministic forms.
  PageAutomatonRead read = ReadPageAutomaton(file);
  if (const auto* refusal = std::get_if<std::string>(&read)) {
    // The refusal already starts with the file's name; the grading's reason below does not, so the
    // name is added there.
    return refused + *refusal;
  }
  GradingDfaRead graded =
      GradingDfaFromDefinition(std::get<AutomatonDefinition>(read));
  if (!graded.dfa) {
    return refused + VisibleText(file.name) + ": " + graded.reason;
  }
  return PageExerciseReference{.dfa = std::move(*graded.dfa),
                               .name = file.name};
}

PageExerciseAnswer AnswerExercise(const PageExerciseReference& reference,
                                  const AutomatonDefinition& student,
                                  std::string_view student_name) {
  // For a nondeterministic hand-in, `student` is the definition of its subset automaton, so both
  // kinds are compared in the same way.
  const GradingDfaRead graded = GradingDfaFromDefinition(student);
  if (!graded.dfa) {
    return {.verdict = std::string(kNotCompared),
            .text = VisibleText(student_name) + ": " + graded.reason + "\n",
            .equivalent = false,
            .counterexample = std::nullopt};
  }
  const LanguageComparison comparison =
      CompareLanguages(reference.dfa, *graded.dfa);
  // Built ahead of the outcome because two cases use it: no comparison at all, and one that left a
  // direction unchecked.
  const std::string too_large =
      VisibleText(reference.name) + " y " + VisibleText(student_name) +
      " juntos pasan de " + std::to_string(kMaxProductPairs) +
      " pares de estados";
  if (comparison.status == ComparisonStatus::kTooLarge) {
    return {.verdict = std::string(kNotCompared),
            .text = too_large + ", y no se comparan\n",
            .equivalent = false,
            .counterexample = std::nullopt};
  }
  // kTooLarge has already returned, so any status but kEquivalent counts as not correct.
  const bool equivalent = comparison.status == ComparisonStatus::kEquivalent;
  PageExerciseAnswer answer{
      .verdict = equivalent ? "Correcto." : "No es correcto.",
      .text = ComparisonText(comparison, reference.name, student_name),
      .equivalent = equivalent,
      .counterexample = FirstCounterexample(comparison)};
  // The verdict stands; the added line only says that the other direction was not checked.
  if (!comparison.settled) {
    answer.text += too_large + ": el otro sentido no se ha comprobado\n";
  }
  // Only the offer to run it is withdrawn: verdict and text stay as they are. A line of exactly
  // kMaxScanLine bytes is kept.
  if (answer.counterexample && answer.counterexample->size() > kMaxScanLine) {
    answer.counterexample.reset();
  }
  return answer;
}

std::string ShownCounterexample(std::string_view line) {
  // An empty line is a real counterexample, the empty word, and differs from having none; empty
  // quotes would not show it.
  return line.empty() ? std::string(kEmptyString)
                      : "«" + Utf8FromCp437(line) + "»";
}

std::string NoPageExerciseText(std::string_view name) {
  const std::string file = "automatas/" + std::string(name);
  return "No se encontró el ejercicio «" + std::string(name) + "»: ni " + file +
         ".jff ni " + file + ".txt junto a la página.";
}

// Does not suggest loading a file, as the automaton's line does: a file loaded during an exercise
// is taken as the student's answer, not as the reference.
std::string UnreadablePageExerciseText(std::string_view name) {
  const std::string file = "automatas/" + std::string(name);
  return "El navegador no deja que una página abierta desde el disco lea " +
         file + ".jff ni " + file +
         ".txt, la referencia del ejercicio: sirva la carpeta de la página.";
}

}  // namespace zorvelan
