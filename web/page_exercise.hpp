// SPDX-License-Identifier: GPL-3.0-or-later
// An exercise on the page, ?ejercicio=NOMBRE: the teacher's reference,
// fetched and read as ?automata=NOMBRE's file is and taken as the grading
// takes a file, and each automaton the student hands in compared with it
// as --comparar compares two files, in the same words. The reference is
// kept only as the grading's automaton: nothing here hands its table, its
// states or its graph to the page.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "automaton/automaton_core_definition.hpp"
#include "grading/grading_dfa.hpp"
#include "web/page_automaton.hpp"

namespace zorvelan {

// What the page queues in place of a file when the student asks to run
// the counterexample (web/page_exercise.js): no file's form is ever this.
inline constexpr std::string_view kRunCounterexampleForm = "contraejemplo";

struct PageExerciseReference {
  GradingDfa dfa;
  std::string name;  // the file's, as the answers name it (UTF-8)
};

// The reference, or the page's line when it cannot be used: the file's
// fault as ReadPageAutomaton says it, or why the grading does not take its
// automaton (the integer automaton).
using PageExerciseRead = std::variant<PageExerciseReference, std::string>;

[[nodiscard]] PageExerciseRead ReadExerciseReference(
    std::string_view exercise, const PageAutomatonFile& file);

struct PageExerciseAnswer {
  // "Correcto.", "No es correcto.", or "No se ha comparado." when the
  // student's automaton is not compared.
  std::string verdict;
  // A line each, UTF-8, as --comparar writes them (the reference first),
  // or why the student's automaton is not compared.
  std::string text;
  bool equivalent = false;
  // The first counterexample (code page 437), to run through the student's
  // automaton; none when there is none or it is longer than a loaded
  // automaton's line.
  std::optional<std::string> counterexample;
};

[[nodiscard]] PageExerciseAnswer AnswerExercise(
    const PageExerciseReference& reference, const AutomatonDefinition& student,
    std::string_view student_name);

// A counterexample as the page's button names it: «ab», or λ (UTF-8).
[[nodiscard]] std::string ShownCounterexample(std::string_view line);

// The page's lines when ?ejercicio=NOMBRE finds neither file beside it,
// and when the browser would not read them.
[[nodiscard]] std::string NoPageExerciseText(std::string_view name);
[[nodiscard]] std::string UnreadablePageExerciseText(std::string_view name);

}  // namespace zorvelan
