// SPDX-License-Identifier: GPL-3.0-or-later
// The grading of JFLAP files: each example's JFLAP file and its table
// accept the same language, and a class's folder mixes the two forms.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "grading/language_comparison.hpp"
#include "tests/support/automaton_files.hpp"
#include "tests/support/command_line_run.hpp"
#include "tests/support/scratch_folder.hpp"

namespace zorvelan {
namespace {

// Drives the command line through RunWithInput and checks exit codes and printed text. Comparing
// two files gives 0 when the languages match and 1 when they differ, while grading a list with an
// unreadable file gives 2 and still prints a row for each file. The names here are stems,
// completed with .jff or .txt.
const std::array<std::string, 3> kGradedBothForms = {
    "identificadores", "binarios_multiplos_de_3", "reales"};

TEST(JflapGradingTest, EachExamplesTwoFormsAcceptOneLanguage) {
  for (const std::string& name : kGradedBothForms) {
    const testing::CommandLineRun got = testing::RunWithInput(
        {"--comparar", testing::ExamplePath(name + ".jff"),
         testing::ExamplePath(name + ".txt")});
    EXPECT_EQ(got.exit_code, 0) << name << "\n" << got.err;
    EXPECT_EQ(got.out, testing::ExamplePath(name + ".jff") + " y " +
                           testing::ExamplePath(name + ".txt") +
                           " aceptan el mismo lenguaje\n")
        << name;
  }
  // And two examples that are not: identifiers are no binary numbers.
  const testing::CommandLineRun different = testing::RunWithInput(
      {"--comparar", testing::ExamplePath("identificadores.jff"),
       testing::ExamplePath("binarios_multiplos_de_3.jff")});
  EXPECT_EQ(different.exit_code, 1);
  const std::string identifiers = testing::ExamplePath("identificadores.jff");
  const std::string binary =
      testing::ExamplePath("binarios_multiplos_de_3.jff");
  // Each side shows one string that it alone accepts. Both strings are fixed, so a change in which
  // counterexample is picked fails here even if the verdict stays right.
  EXPECT_EQ(different.out, identifiers + " acepta «A» y " + binary + " no\n" +
                               binary + " acepta «0» y " + identifiers +
                               " no\n");
}

TEST(JflapGradingTest, AFolderOfBothFormsAndABrokenJflapFile) {
  const testing::ScratchFolder folder;
  // The text stops inside the state element, with no closing tags, so it is not well-formed XML.
  const std::string broken = folder.File(
      "roto.jff", "<structure><type>fa</type><automaton>\n<state id=\"0\">");
  const testing::CommandLineRun got = testing::RunWithInput(
      {"--corregir", testing::ExamplePath("binarios_multiplos_de_3.txt"),
       testing::ExamplePath("binarios_multiplos_de_3.jff"), broken, "--csv"});
  EXPECT_EQ(got.exit_code, 2);
  // A right answer has its mark, then both counterexamples and the reason empty.
  EXPECT_NE(got.out.find(testing::ExamplePath("binarios_multiplos_de_3.jff") +
                         ",sí,10.0,,,"),
            std::string::npos)
      << got.out;
  // Verdict, mark and counterexamples stay empty; the reason repeats the path, and its wording
  // after the colon is left open.
  EXPECT_NE(got.out.find(broken + ",,,,," + broken + ":"), std::string::npos)
      << got.out;
}

}  // namespace
}  // namespace zorvelan
