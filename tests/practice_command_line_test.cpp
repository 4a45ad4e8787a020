// SPDX-License-Identifier: GPL-3.0-or-later
// The practice on the command line: --practica with the other modes, and
// --informe only with it, its FICHERO whatever it holds; the marked
// practice's options (--alumno, --ejercicios, --sin-esc, --informe-hoja).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "tests/support/command_line_run.hpp"
#include "tests/support/scratch_folder.hpp"

namespace zorvelan {
namespace {

using testing::Decide;
using testing::Decided;

// With no line end in the text, find gives npos and substr then returns the whole text, so an
// empty or one-line message comes back as it is; "a\nb" gives "a".
std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

TEST(PracticeCommandLineTest, ThePracticeAndItsReportStartTheProgram) {
  // clang-format off
  const struct {
    const char* name;
    std::vector<std::string> args;
    bool fast;
    // Empty where the case asks for no report; the same comparison then checks that no path
    // appears by itself.
    std::string report;
  } kCases[] = {
      {"Alone",            {"--practica"},                            false, ""},
      {"WithTheFastPace",  {"--rapido", "--practica"},                true,  ""},
      {"WithAReport",      {"--practica", "--informe", "notas.csv"},  false, "notas.csv"},
      {"ReportFirst",      {"--informe", "notas.csv", "--practica"},  false, "notas.csv"},
      {"ReportWithEquals", {"--practica", "--informe=a b.csv"},       false, "a b.csv"},
      // The argument after --informe is its FICHERO, whatever it holds.
      {"ReportLikeAnOption", {"--practica", "--informe", "--tabla"},  false, "--tabla"},
  };
  // clang-format on
  for (const auto& c : kCases) {
    // The cases share the assertions below, so a failure needs the case's name to be told apart.
    SCOPED_TRACE(c.name);
    const Decided got = Decide(c.args);
    // A command line that is accepted prints nothing, here or on the error stream.
    EXPECT_EQ(got.out, "");
    EXPECT_TRUE(got.decision.run_interactive);
    EXPECT_TRUE(got.decision.program.practice);
    EXPECT_EQ(got.decision.program.fast, c.fast);
    // The path is kept as given, blanks included: "--informe=a b.csv" gives "a b.csv". In the last
    // case "--tabla" has to come out here as a path, since read as a mode it would clash with
    // --practica.
    EXPECT_EQ(got.decision.program.report_path, c.report);
    EXPECT_EQ(got.err, "");
  }
  // Without this, a flag that was on for every command line would pass all the cases above.
  EXPECT_FALSE(Decide({"--pasos"}).decision.program.practice);
}

TEST(PracticeCommandLineTest, AReportWithoutThePracticeIsAUsageError) {
  // clang-format off
  const struct {
    const char* name;
    std::vector<std::string> args;
    // Without its line end, which the full comparison below adds.
    std::string first_line;
  } kCases[] = {
      {"ReportAlone",     {"--informe", "notas.csv"},
       "zorvelan: --informe solo vale con --practica"},
      {"ReportWithSteps", {"--pasos", "--informe", "notas.csv"},
       "zorvelan: --informe solo vale con --practica"},
      {"NoFile",          {"--practica", "--informe"},
       "zorvelan: a --informe le falta el FICHERO"},
      {"EmptyFile",       {"--practica", "--informe="},
       "zorvelan: --informe: el FICHERO está vacío"},
      {"TwoReports",      {"--practica", "--informe", "a", "--informe", "b"},
       "zorvelan: --informe se da una sola vez"},
      {"PracticeAndTable", {"--practica", "--tabla"},
       "zorvelan: --practica y --tabla no se pueden usar juntas"},
  };
  // clang-format on
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const Decided got = Decide(c.args);
    EXPECT_EQ(got.out, "");
    EXPECT_FALSE(got.decision.run_interactive);
    EXPECT_EQ(got.decision.exit_code, 2);
    EXPECT_EQ(FirstLine(got.err), c.first_line);
    // The whole error text is compared, so the message is followed by the hint and nothing else.
    // The check before it covers part of the same text but gives a shorter failure.
    EXPECT_EQ(
        got.err,
        c.first_line + "\nPruebe «zorvelan --ayuda» para más información.\n");
  }
}

}  // namespace
}  // namespace zorvelan

namespace zorvelan {
namespace {

// The marked practice's options go into the program's options; the
// student defaults to the login name only when there is a report.
TEST(PracticeCommandLineTest, TheMarkedPracticesOptions) {
  // The checks below depend on this example's contents, fourteen lines with " -12 " as the second;
  // a change to the file has to be matched here.
  const std::string list =
      std::string(ZORVELAN_SOURCE_DIR) + "/examples/entero.lineas";
  const testing::Decided got = testing::Decide(
      {"--practica", "--informe", "a.csv", "--alumno", "Ana Pérez",
       "--ejercicios", list, "--sin-esc", "--informe-hoja"});
  EXPECT_EQ(got.err, "");
  // A refused command line would make the option checks below meaningless, so the test stops here.
  ASSERT_TRUE(got.decision.run_interactive);
  const ProgramOptions& program = got.decision.program;
  EXPECT_EQ(program.student, "Ana Pérez");
  EXPECT_FALSE(program.escape_allowed);
  EXPECT_TRUE(program.report_spreadsheet);
  // Fatal on a mismatch, because the next check indexes the list and a shorter one would be read
  // out of range.
  ASSERT_EQ(program.exercises.size(), 14u);
  // As the field takes them: the trailing blank of " -12 " dropped.
  EXPECT_EQ(program.exercises[1], " -12");
  // The same fields without their options: Esc allowed, no spreadsheet form and, with no report,
  // no student.
  const testing::Decided plain = testing::Decide({"--practica"});
  EXPECT_TRUE(plain.decision.program.escape_allowed);
  EXPECT_FALSE(plain.decision.program.report_spreadsheet);
  EXPECT_EQ(plain.decision.program.student, "");
  // The login name depends on who runs the test, so it can only be checked for not being empty.
  EXPECT_NE(testing::Decide({"--practica", "--informe", "a.csv"})
                .decision.program.student,
            "");
}

TEST(PracticeCommandLineTest, TheMarkedPracticesOptionsRefused) {
  testing::ScratchFolder folder;
  const std::string bad = folder.File("mal.lineas", "12\r\n123456789012\n");
  // It exists but holds no bytes, which keeps this refusal apart from the one for a missing file.
  const std::string empty = folder.File("vacia.lineas", "");
  // clang-format off
  const struct {
    const char* name;
    std::vector<std::string> args;
    // Some of these contain a scratch file's path, so they are put together when the test runs.
    // TwoLists names the unusable list twice and still expects the complaint about repetition,
    // which therefore has to win over the one about the list's contents.
    std::string first_line;
  } kCases[] = {
      {"StudentWithoutThePractice", {"--alumno", "Ana"},
       "zorvelan: --alumno solo vale con --practica"},
      {"NoEscapeWithoutThePractice", {"--sin-esc"},
       "zorvelan: --sin-esc solo vale con --practica"},
      {"SheetWithoutThePractice", {"--informe-hoja"},
       "zorvelan: --informe-hoja solo vale con --practica"},
      {"AnEmptyName", {"--practica", "--alumno="},
       "zorvelan: --alumno: el NOMBRE está vacío"},
      {"AControlInTheName", {"--practica", "--alumno", "a\tb"},
       "zorvelan: --alumno: el NOMBRE «a<U+0009>b» tiene caracteres de control"},
      {"AListThatIsNotThere", {"--practica", "--ejercicios", "/no/existe"},
       "zorvelan: --ejercicios: «/no/existe»: no existe"},
      {"ALineTheFieldWouldNotTake", {"--practica", "--ejercicios", bad},
       "zorvelan: --ejercicios: " + bad + ":2: la línea tiene 12 caracteres y "
       "el campo de entrada admite 10"},
      {"AnEmptyList", {"--practica", "--ejercicios", empty},
       "zorvelan: --ejercicios: " + empty + " no tiene ninguna línea"},
      {"TwoLists", {"--practica", "--ejercicios", bad, "--ejercicios", bad},
       "zorvelan: --ejercicios se da una sola vez"},
  };
  // clang-format on
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const testing::Decided got = testing::Decide(c.args);
    EXPECT_FALSE(got.decision.run_interactive);
    EXPECT_EQ(got.decision.exit_code, 2);
    // Only the message is compared; the hint that follows a usage error is checked in full by the
    // report's test above.
    EXPECT_EQ(FirstLine(got.err), c.first_line);
  }
}

}  // namespace
}  // namespace zorvelan
