// SPDX-License-Identifier: GPL-3.0-or-later
// The grading's rows as text: the mark's decimal, λ, the counterexamples in
// code page 437's glyphs, and the CSV's quoting and formula guard.
#include "app/printing/grading_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zorvelan {
namespace {

GradingRow WrongRow(std::string accepts, std::string reason) {
  StudentGrade grade;
  grade.right = false;
  grade.accepts_too_much = std::move(accepts);
  grade.rejects_too_much = "";
  grade.mark_tenths = 5;
  grade.reason = std::move(reason);
  return {.file = "a.jff", .grade = grade, .failure = {}};
}

TEST(GradingTextTest, MarksWithTheirDecimal) {
  EXPECT_EQ(MarkText(0, ','), "0,0");
  EXPECT_EQ(MarkText(5, '.'), "0.5");
  EXPECT_EQ(MarkText(99, ','), "9,9");
  EXPECT_EQ(MarkText(100, '.'), "10.0");
}

TEST(GradingTextTest, CsvFieldsAreQuotedAndGuarded) {
  // A string a spreadsheet would run as a formula, guarded and quoted as
  // --lote's are, and a reason with the separator.
  const GradingRow row = WrongRow("=1+1", "con la transición de a, b");
  EXPECT_EQ(GradingCsvRow(row, CsvDialect::kRfc4180),
            "a.jff,no,0.5,\"'=1+1\",λ,\"con la transición de a, b\"\r\n");
  EXPECT_EQ(GradingCsvRow(row, CsvDialect::kSpreadsheetEs),
            "a.jff;no;0,5;\"'=1+1\";λ;con la transición de a, b\r\n");
}

TEST(GradingTextTest, CounterexamplesShowTheirGlyphs) {
  // Code page 437's smiling face for byte 1, and its «ñ» for byte 164.
  LanguageComparison comparison{.status = ComparisonStatus::kDifferent,
                                .first_only = std::string("\x01\xA4"),
                                .second_only = std::string(),
                                .settled = true};
  // The sides by their names, a control in a file's shown by its code.
  EXPECT_EQ(ComparisonText(comparison, "a.jff", "b\x1b.jff"),
            "a.jff acepta «☺ñ» y b<U+001B>.jff no\n"
            "b<U+001B>.jff acepta λ y a.jff no\n");
  EXPECT_EQ(ComparisonText({}, "a.jff", SideNameOfExpression("(a+b)*")),
            "a.jff y la expresión «(a+b)*» aceptan el mismo lenguaje\n");
  const std::string table =
      GradingTableText({WrongRow("\x01", "r"),
                        {.file = "b\x1b.jff", .grade = {}, .failure = "mal"}});
  EXPECT_NE(table.find("«☺»"), std::string::npos) << table;
  // The file's name with its control shown by its code, never sent, in the
  // table and in the CSV.
  EXPECT_NE(table.find("b<U+001B>.jff"), std::string::npos) << table;
  EXPECT_EQ(GradingCsvRow({.file = "b\x1b.jff", .grade = {}, .failure = "mal"},
                          CsvDialect::kRfc4180),
            "b<U+001B>.jff,,,,,mal\r\n");
  EXPECT_NE(table.find("2 ficheros: 0 correctos, 1 incorrecto, 1 sin leer"),
            std::string::npos)
      << table;
}

}  // namespace
}  // namespace zorvelan
