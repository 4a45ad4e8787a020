// SPDX-License-Identifier: GPL-3.0-or-later
// The practice's report as text: its rows in both forms, who and what each
// names, the session's number read back from a report, the form an
// existing report keeps, and what goes before the rows of a file that is
// empty or whose last line has no end.
#include "app/practice_report.hpp"

#include <gtest/gtest.h>

#include <string>

#include "automaton/automaton_core_definition.hpp"
#include "platform/cp437.hpp"
#include "tests/support/panel_run.hpp"

namespace zorvelan {
namespace {

// The last four columns take these values in this order, and the version 2.0 after them comes from
// no field here. With no exercise_count the "de" column stays blank, so tests about a numbered set
// work on a copy that fills it in.
const ReportSession kAnaSession{.student = "Ana Pérez",
                                .number = 7,
                                .automaton = "enteros",
                                .fingerprint = "0badcafe",
                                .exercise_count = std::nullopt};
// Builds the row of one answered line. Its exercise is left unset, which leaves the "ejercicio"
// column blank unless the caller assigns it afterwards.
PracticeReportRow LineRow(CalendarDate date, TimeOfDay time, std::string line,
                          bool accepted, const PracticeTally& tally) {
  PracticeReportRow row;
  row.date = date;
  row.time = time;
  row.kind = ReportRowKind::kLine;
  row.line = std::move(line);
  row.accepted = accepted;
  row.tally = tally;
  return row;
}

// Start and summary rows carry no line, verdict or tally of their own, so those members keep their
// defaults. A summary's caller must still fill totals and exercises_done.
PracticeReportRow OtherRow(CalendarDate date, TimeOfDay time,
                           ReportRowKind kind) {
  PracticeReportRow row;
  row.date = date;
  row.time = time;
  row.kind = kind;
  return row;
}

// What every row of kAnaSession ends with.
const std::string kAnaTail = "Ana Pérez,7,enteros,0badcafe,2.0\r\n";

// The first six columns are the ones the older header in TheSessionNumberIsReadBack has, so
// further columns belong after them. Blank fields keep their separators: the start row still has
// all 17 columns.
TEST(PracticeReportRowsTest, LineRowsKeepTheirFirstSixColumns) {
  PracticeTally none_wrong;
  none_wrong.Mark(1, true);
  none_wrong.Read();
  // Three steps asked, one right, the first wrong one at step 2: this gives "3,1,2" in the row.
  PracticeTally two_wrong;
  two_wrong.Mark(1, true);
  two_wrong.Mark(2, false);
  two_wrong.Mark(3, false);
  // Five reads against three marks leave two steps not asked, so the row has "5,2" after "línea".
  for (int step = 0; step < 5; ++step) {
    two_wrong.Read();
  }
  // clang-format off
  const struct {
    const char* name;
    PracticeReportRow row;
    // The whole row, with its CR LF. The 99 that ends the first case's time must not show, as the
    // text stops at the seconds. A line row with an empty tally writes zeros, while the start row
    // leaves the same columns blank.
    std::string text;
  } kCases[] = {
      {"Accepted", LineRow({2026, 3, 2}, {9, 5, 7, 99}, " -12", true, two_wrong),
       "2026-03-02T09:05:07,\" -12\",aceptada,3,1,2,línea,5,2,,,," + kAnaTail},
      {"RejectedNoneWrong", LineRow({2026, 12, 31}, {23, 59, 59, 0}, "12a", false, none_wrong),
       "2026-12-31T23:59:59,\"12a\",rechazada,1,1,,línea,1,0,,,," + kAnaTail},
      {"QuotesDoubled", LineRow({2026, 3, 2}, {10, 0, 0, 0}, "a\"b", false, none_wrong),
       "2026-03-02T10:00:00,\"a\"\"b\",rechazada,1,1,,línea,1,0,,,," + kAnaTail},
      // A spreadsheet would run it: guarded as --lote guards it.
      {"FormulaGuarded", LineRow({2026, 3, 2}, {10, 0, 0, 0}, "=1+1", false, none_wrong),
       "2026-03-02T10:00:00,\"'=1+1\",rechazada,1,1,,línea,1,0,,,," + kAnaTail},
      {"Cp437ToUtf8", LineRow({2026, 3, 2}, {10, 0, 0, 0}, std::string("ñ"_cp437), false, {}),
       "2026-03-02T10:00:00,\"ñ\",rechazada,0,0,,línea,0,0,,,," + kAnaTail},
      {"Start", OtherRow({2026, 3, 2}, {10, 0, 0, 0}, ReportRowKind::kStart),
       "2026-03-02T10:00:00,,,,,,inicio,,,,,," + kAnaTail},
  };
  // clang-format on
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PracticeReportRowText(c.row, kAnaSession, ReportForm::kCsv),
              c.text);
  }
  EXPECT_EQ(PracticeReportHeader(),
            "fecha y hora,línea,veredicto,pasos,aciertos,primer fallo,fila,"
            "pasos leídos,sin preguntar,ejercicio,de,líneas,alumno,sesión,"
            "autómata,huella,versión\r\n");
}

// A line answered one step right and then left with Esc is not a line
// answered in full: its row says how many steps it read and skipped.
TEST(PracticeReportRowsTest, StepsLeftWithEscAreSkippedNotRight) {
  PracticeTally whole;
  whole.Mark(1, true);
  whole.Read();
  // One mark and three reads: 1 asked, 1 right, 3 read and 3 - 1 = 2 skipped.
  PracticeTally left;
  left.Mark(1, true);
  left.Read();
  left.Read();
  left.Read();
  // Date, line and verdict are the same for both tallies, so a difference between the texts can
  // come only from the tally.
  const auto text = [](const PracticeTally& tally) {
    return PracticeReportRowText(
        LineRow({2026, 3, 2}, {10, 0, 0, 0}, "12", true, tally), kAnaSession,
        ReportForm::kCsv);
  };
  EXPECT_NE(text(whole), text(left));
  EXPECT_NE(text(left).find(",1,1,,línea,3,2,"), std::string::npos)
      << text(left);
}

TEST(PracticeReportRowsTest, TheSetAndTheSummary) {
  ReportSession set = kAnaSession;
  // The row holds which exercise it is and the session how many there are, so "2,5" in the text
  // joins values from both.
  set.exercise_count = 5;
  PracticeTally tally;
  tally.Mark(1, true);
  tally.Read();
  PracticeReportRow line =
      LineRow({2026, 3, 2}, {10, 0, 0, 0}, "7", true, tally);
  line.exercise = 2;
  EXPECT_EQ(
      PracticeReportRowText(line, set, ReportForm::kCsv),
      "2026-03-02T10:00:00,\"7\",aceptada,1,1,,línea,1,0,2,5,," + kAnaTail);
  PracticeReportRow summary =
      OtherRow({2026, 3, 2}, {10, 5, 0, 0}, ReportRowKind::kSummary);
  // A summary takes its counts from totals, not from a tally: asked 9 and right 7 go under "pasos"
  // and "aciertos", then 12 steps read and 3 skipped. The "3,5,3" that follows is exercises done,
  // exercises in the set, and lines.
  summary.totals = {
      .lines = 3, .asked = 9, .right = 7, .steps = 12, .skipped = 3};
  summary.exercises_done = 3;
  EXPECT_EQ(PracticeReportRowText(summary, set, ReportForm::kCsv),
            "2026-03-02T10:05:00,,,9,7,,resumen,12,3,3,5,3," + kAnaTail);
  // The spreadsheet's form: ";" between fields, and the name quoted when
  // it holds one.
  ReportSession semicolon = kAnaSession;
  semicolon.student = "Ana;B";
  // This session has no exercise_count, so "ejercicio" and "de" are both blank although the
  // summary still holds exercises_done 3.
  EXPECT_EQ(PracticeReportRowText(summary, semicolon, ReportForm::kSpreadsheet),
            "2026-03-02T10:05:00;;;9;7;;resumen;12;3;;;3;\"Ana;B\";7;enteros;"
            "0badcafe;2.0\r\n");
  // The 19 are bytes: 3 of the byte order mark, 12 of "fecha y hora", 1 separator, 1 for "l" and 2
  // for "í". Another length could cut a character in half.
  EXPECT_EQ(PracticeReportHeader(ReportForm::kSpreadsheet).substr(0, 19),
            "\xEF\xBB\xBF"
            "fecha y hora;lí");
}

TEST(PracticeReportRowsTest, TheSessionNumberIsReadBack) {
  // clang-format off
  const struct {
    const char* name;
    std::string text;
    // Zero means that no session was found, as in an empty report or one whose header has no
    // session column.
    std::uint32_t last;
  } kCases[] = {
      {"Empty", "", 0},
      {"OlderReportWithoutSessions",
       "fecha y hora,línea,veredicto,pasos,aciertos,primer fallo\r\n"
       "2026-03-02T10:00:34,\"12\",aceptada,3,2,2\r\n", 0},
      {"TheHighestNotTheLast",
       PracticeReportHeader() +
           "2026-03-02T10:00:00,,,,,,inicio,,,,,,ana,12,enteros,1,2.0\r\n"
           "2026-03-02T10:00:01,\"1,2\",rechazada,1,1,,línea,1,0,,,,luis,3,enteros,1,2.0\r\n", 12},
      {"QuotedSeparatorsAndLineEnds",
       PracticeReportHeader() +
           "2026-03-02T10:00:01,\"a,\"\"b\r\n\",x,1,1,,línea,1,0,,,,luis,4,e,1,2.0\r\n", 4},
      {"Spreadsheet",
       PracticeReportHeader(ReportForm::kSpreadsheet) +
           "2026-03-02T10:00:00;;;;;;inicio;;;;;;ana;9;enteros;1;2.0\r\n", 9},
  };
  // clang-format on
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // No form is passed, so the separator has to come from the text itself. Commas, doubled quotes
    // and line ends inside a quoted line must not shift the session column or start a new row.
    EXPECT_EQ(LastSessionNumber(c.text), c.last);
  }
}

// The second argument is the form wanted for a new report. A header already in the text wins over
// it, so that one file never mixes separators.
TEST(PracticeReportRowsTest, AnExistingReportKeepsItsForm) {
  EXPECT_EQ(FormOfReport(PracticeReportHeader(ReportForm::kSpreadsheet),
                         ReportForm::kCsv),
            ReportForm::kSpreadsheet);
  EXPECT_EQ(FormOfReport("fecha y hora,línea,veredicto\r\n",
                         ReportForm::kSpreadsheet),
            ReportForm::kCsv);
  // An empty text has no form to keep, so the one asked for comes back.
  EXPECT_EQ(FormOfReport("", ReportForm::kSpreadsheet),
            ReportForm::kSpreadsheet);
  EXPECT_EQ(FormOfReport("otra cosa\n", ReportForm::kCsv), ReportForm::kCsv);
}

TEST(PracticeReportRowsTest, WhatGoesBeforeTheRows) {
  // clang-format off
  const struct {
    const char* name;
    // In these cases the third value is the text's size in bytes, and the fourth is false only
    // where the last line has no end.
    FileSoFar so_far;
    std::string text;
  } kCases[] = {
      {"EmptyGetsTheHeader", {"", true, 0, true}, PracticeReportHeader() + "r\r\n"},
      {"EndedGetsTheRows",   {"x\r\n", true, 3, true}, "r\r\n"},
      // Else the row would be glued to the last line.
      {"UnendedIsEndedFirst", {"x", true, 1, false}, "\r\nr\r\n"},
  };
  // clang-format on
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The result is only what to append: for "x" it begins with the missing line end and does not
    // repeat the "x".
    EXPECT_EQ(ReportAppendText(c.so_far, ReportForm::kCsv, "r\r\n"), c.text);
  }
}

TEST(PracticeReportRowsTest, TheFingerprintNamesTheDefinition) {
  const std::string built_in = DefinitionFingerprint(BuiltInDefinition());
  EXPECT_EQ(built_in.size(), 8u);
  // Two separate computations must agree, or rows of different sessions with the same automaton
  // could not be matched by their fingerprint.
  EXPECT_EQ(built_in, DefinitionFingerprint(BuiltInDefinition()));
  EXPECT_NE(built_in, DefinitionFingerprint(testing::Identifiers()));
}

}  // namespace
}  // namespace zorvelan
