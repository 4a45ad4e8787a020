// SPDX-License-Identifier: GPL-3.0-or-later
// The practice on the command line: --practica with the other modes, and
// --informe only with it, its FICHERO whatever it holds.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "tests/support/command_line_run.hpp"

namespace zorvelan {
namespace {

using testing::Decide;
using testing::Decided;

std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

TEST(PracticeCommandLineTest, ThePracticeAndItsReportStartTheProgram) {
  // clang-format off
  const struct {
    const char* name;
    std::vector<std::string> args;
    bool fast;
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
    SCOPED_TRACE(c.name);
    const Decided got = Decide(c.args);
    EXPECT_EQ(got.out, "");
    EXPECT_TRUE(got.decision.run_interactive);
    EXPECT_TRUE(got.decision.program.practice);
    EXPECT_EQ(got.decision.program.fast, c.fast);
    EXPECT_EQ(got.decision.program.report_path, c.report);
    EXPECT_EQ(got.err, "");
  }
  EXPECT_FALSE(Decide({"--pasos"}).decision.program.practice);
}

TEST(PracticeCommandLineTest, AReportWithoutThePracticeIsAUsageError) {
  // clang-format off
  const struct {
    const char* name;
    std::vector<std::string> args;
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
    EXPECT_EQ(
        got.err,
        c.first_line + "\nPruebe «zorvelan --ayuda» para más información.\n");
  }
}

}  // namespace
}  // namespace zorvelan
