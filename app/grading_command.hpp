// SPDX-License-Identifier: GPL-3.0-or-later
// --comparar A B and --corregir REFERENCIA ALUMNO... as the command line
// runs them: each file read as --automata reads it and made the grading's
// automaton, the students graded on every core and their rows written in
// the order given.
#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/printing/batch_table.hpp"
#include "app/printing/grading_text.hpp"
#include "automaton/automaton_core_definition.hpp"
#include "constructions/dfa.hpp"
#include "grading/grading_dfa.hpp"

namespace zorvelan {

struct GradedFile {
  std::optional<GradingDfa> dfa;
  // Without one: why, after the file's name as --automata gives it.
  std::string error;
  // Made by the subset construction from a nondeterministic automaton or
  // an expression.
  bool determinised = false;
};

// A construction's deterministic automaton as the grading takes it: its
// letters and its states as they are, a missing entry rejecting. The
// characters it names are all but those in the letter of byte 1, the
// control code no file lists (in no letter, or a table's «resto»).
[[nodiscard]] GradingDfa GradingDfaFromDfa(const Dfa& dfa);

// The file `name` as the grading takes it. This is where every form of
// automaton becomes a deterministic one: a nondeterministic automaton or an
// expression comes here through its subset construction, graded with the
// states of that construction (without the empty set) as its own.
[[nodiscard]] GradedFile ReadGradedFile(const std::string& name);

// A side of a comparison, or a reference: a file, or a regular expression
// given with --expresion EXPR.
struct GradingSide {
  std::string text;  // the file's name as given, or the expression (UTF-8)
  bool expression = false;
};

// The side as the answers name it: the file's name, or "la expresión
// «EXPR»".
[[nodiscard]] std::string SideName(const GradingSide& side);

// The side as the grading takes it: a file as ReadGradedFile reads it, an
// expression through its position automaton's subset construction; a bad
// expression's error says the column, as --expresion's does.
[[nodiscard]] GradedFile ReadGradedSide(const GradingSide& side);

// 0 when A and B accept the same language, 1 when they do not (a line per
// counterexample on `out`), 2 when one cannot be read or they are too
// large to compare (said on `err`).
[[nodiscard]] int RunComparison(const GradingSide& first,
                                const GradingSide& second, std::ostream& out,
                                std::ostream& err);

// Rows 0 to count - 1 made by `grade`, on `threads` threads (as
// PipelineThreads counts them) at once, and handed to `write` one at a
// time, in order.
void GradeRowsInOrder(std::size_t count, unsigned threads,
                      const std::function<GradingRow(std::size_t)>& grade,
                      const std::function<void(GradingRow&)>& write);

// What --comparar A B --pasos runs: both automata and the line they part
// on, the shortest counterexample (the first of the two ways); none when
// they accept the same language (said on `out`, exit code 0) or one cannot
// be read (said on `err`, 2).
struct ComparisonToShow {
  int exit_code = 0;
  std::optional<AutomatonDefinition> first;
  std::optional<AutomatonDefinition> second;
  std::string line;  // code page 437
};

[[nodiscard]] ComparisonToShow PrepareComparisonSteps(const GradingSide& first,
                                                      const GradingSide& second,
                                                      std::ostream& out,
                                                      std::ostream& err);

struct GradingRequest {
  GradingSide reference;
  std::vector<std::string> students;  // in the order given
  BatchOptions options;               // the format, the CSV and the threads
  // A workbook (.xlsx) in place of the text or the CSV.
  bool workbook = false;
};

// 0 when every student's file was read, 2 when one was not (its row says
// why) or the reference cannot be read (no rows, said on `err`). A failed
// write leaves `out` failed for the caller to report.
[[nodiscard]] int RunGrading(const GradingRequest& request, std::ostream& out,
                             std::ostream& err);

}  // namespace zorvelan
