// SPDX-License-Identifier: GPL-3.0-or-later
// The grading's answers as text: --comparar's lines, and --corregir's rows
// as an aligned table with a summary or as CSV, as --lote gives them. A
// counterexample is written as code page 437's glyphs in UTF-8, the empty
// string as «λ».
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/printing/batch_table.hpp"
#include "grading/language_comparison.hpp"
#include "grading/student_grade.hpp"

namespace zorvelan {

// The empty string as the grading writes it.
inline constexpr std::string_view kEmptyString = "λ";

// "A y B aceptan el mismo lenguaje", or a line for each counterexample:
// "A acepta «ab» y B no", "B acepta λ y A no", with A and B the names the
// sides are known by (UTF-8, shown as VisibleText shows them): a file's as
// it was given, an expression's as SideNameOfExpression words it.
[[nodiscard]] std::string ComparisonText(const LanguageComparison& comparison,
                                         std::string_view first_name,
                                         std::string_view second_name);

// An expression as a side of a comparison: "la expresión «a*b»".
[[nodiscard]] std::string SideNameOfExpression(std::string_view expression);

// One student's file: its grade, or why it could not be graded.
struct GradingRow {
  std::string file;  // as given on the command line
  std::optional<StudentGrade> grade;
  std::string failure;  // without a grade: why (UTF-8)
};

// The mark as a row shows it, one decimal: "7,5" (text and the
// spreadsheet's CSV, which takes "," for the decimal comma), "7.5" in
// RFC 4180 CSV.
[[nodiscard]] std::string MarkText(int tenths, char decimal_separator);

// The aligned table: a heading, a row per file in the order given, and a
// line that counts them.
[[nodiscard]] std::string GradingTableText(const std::vector<GradingRow>& rows);

// The six columns' headings, and a row's cells as the CSV writes them
// (raw, λ for the empty string, the mark with `decimal_separator`).
[[nodiscard]] std::array<std::string_view, 6> GradingHeadings();
[[nodiscard]] std::array<std::string, 6> GradingCells(const GradingRow& row,
                                                      char decimal_separator);

// The CSV heading, "fichero,correcta,nota,acepta de más,rechaza de más,
// motivo" (with «;» and a byte order mark first for the spreadsheet), and
// one row; each ends in CRLF.
[[nodiscard]] std::string GradingCsvHeading(CsvDialect dialect);
[[nodiscard]] std::string GradingCsvRow(const GradingRow& row,
                                        CsvDialect dialect);

}  // namespace zorvelan
