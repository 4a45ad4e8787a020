// SPDX-License-Identifier: GPL-3.0-or-later
// --comparar A B --pasos: the program runs at once the line the two parts
// on, A on the run screen and B beside it in the panel, step by step, each
// with its step and the current row of its table, until they part; and
// the command line's decision that starts it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.hpp"
#include "automaton/files/definition_table.hpp"
#include "tests/support/command_line_run.hpp"
#include "tests/support/definition_reads.hpp"
#include "tests/support/panel_run.hpp"
#include "tests/support/scratch_folder.hpp"

namespace zorvelan {
namespace {

// Strings of «a» and «b» that end in «a», and b*a, which has no way on
// from Q: the two part on «aa», where B finds no entry.
constexpr std::string_view kStepsReference =
    "estados: P Q\ninicial: P\nfinales: Q\nclase a = a\nclase b = b\n"
    "tabla:\n   a  b\nP  Q  P\nQ  Q  P\n";
constexpr std::string_view kStepsStudent =
    "estados: P Q\ninicial: P\nfinales: Q\nclase a = a\nclase b = b\n"
    "tabla:\n   a  b\nP  Q  P\nQ  -  -\n";

// The panel's rows without their trailing blanks.
std::vector<std::string> StepsRows(const VideoPage& page) {
  std::vector<std::string> rows = testing::Panel(page).text;
  for (std::string& row : rows) {
    row.erase(row.find_last_not_of(' ') + 1);
  }
  return rows;
}

AutomatonDefinition StepsDefinition(std::string_view text) {
  return testing::DefinitionOrFailure(ReadDefinitionTable(text));
}

// The line runs as soon as the introduction is closed: its reading starts
// once the bar's first 30 cells are full.
constexpr std::uint64_t kComparedReadingFrom =
    testing::kIntroductionClosedAt + testing::kBarMs;
constexpr std::uint64_t ComparedKeyTime(int key) {
  return kComparedReadingFrom + 5000 + static_cast<std::uint64_t>(key) * 1000;
}

TEST(GradingStepsTest, BothRunSideBySideUntilTheyPart) {
  testing::ProgramFixture f;
  f.machine.KeysAt(testing::kAboutEnterAt, {pc_key::kEnter});
  f.machine.KeysAt(testing::kIntroductionClosedAt, {pc_key::kEnter});
  for (int key = 0; key <= 2; ++key) {
    f.machine.SnapshotAt(ComparedKeyTime(key) - 1);
    f.machine.KeysAt(ComparedKeyTime(key), {pc_key::kSpace});
  }
  f.machine.TypeAt(ComparedKeyTime(2) + 60000, "N");
  const ProgramResult result =
      f.Run({.step_by_step = true,
             .fast = false,
             .automaton_name = "profesor",
             .practice = false,
             .report_path = {},
             .compared = StepsDefinition(kStepsStudent),
             .first_line = "aa"},
            StepsDefinition(kStepsReference));
  EXPECT_EQ(result.exit_code, 0);

  const std::vector<std::string> before =
      StepsRows(f.machine.Snapshot(ComparedKeyTime(0) - 1));
  EXPECT_TRUE(before[0].starts_with(" Línea [aa         ]")) << before[0];
  EXPECT_EQ(before[1],
            " A: empieza en P                         │ B: empieza en P");
  EXPECT_EQ(before[2],
            "    a b otro fin                         │    a b otro fin");
  EXPECT_EQ(before[3],
            " P  Q P -    -                           │ P  Q P -    -");
  EXPECT_EQ(before[4], " Espacio/Intro: siguiente  Esc: el resto");

  const VideoPage& after_first = f.machine.Snapshot(ComparedKeyTime(1) - 1);
  EXPECT_EQ(StepsRows(after_first)[1],
            " A: P ──a──► Q                           │ B: P ──a──► Q");
  // The «a» cell of each current row lit.
  const testing::PanelRows first = testing::Panel(after_first);
  EXPECT_EQ(first.attributes[3].substr(0, 8), "wyywLwww");
  EXPECT_EQ(first.attributes[3].substr(43, 8), "yywLwwww");

  const std::vector<std::string> parted =
      StepsRows(f.machine.Snapshot(ComparedKeyTime(2) - 1));
  EXPECT_EQ(parted[1],
            " A: Q ──a──► Q                           │ B: Q ──a──► RECHAZA");
  EXPECT_EQ(parted[3],
            " Q* Q P -    Acep                        │ Q* - - -    Acep");
  EXPECT_EQ(parted[4],
            " Se separan: A acepta la línea y B la rechaza  Espacio/Intro: "
            "terminar");
}

TEST(GradingStepsTest, TheCommandLineStartsItOnlyWhereTheyDiffer) {
  const testing::ScratchFolder folder;
  const std::string reference = folder.File("ref.txt", kStepsReference);
  const std::string student = folder.File("eva.txt", kStepsStudent);
  const testing::Decided differ = testing::Decide(
      {"--comparar", reference, student, "--pasos", "--rapido"});
  EXPECT_TRUE(differ.decision.run_interactive) << differ.err;
  EXPECT_TRUE(differ.decision.program.step_by_step);
  EXPECT_TRUE(differ.decision.program.fast);
  EXPECT_EQ(differ.decision.program.first_line, "aa");
  EXPECT_EQ(differ.decision.program.compared, StepsDefinition(kStepsStudent));
  EXPECT_EQ(differ.decision.automaton, StepsDefinition(kStepsReference));

  const testing::Decided same =
      testing::Decide({"--comparar", reference, reference, "--pasos"});
  EXPECT_FALSE(same.decision.run_interactive);
  EXPECT_EQ(same.decision.exit_code, 0);
  EXPECT_EQ(same.out,
            reference + " y " + reference + " aceptan el mismo lenguaje\n");

  const testing::Decided fast_alone =
      testing::Decide({"--comparar", reference, student, "--rapido"});
  EXPECT_FALSE(fast_alone.decision.run_interactive);
  EXPECT_EQ(fast_alone.decision.exit_code, 2);
  EXPECT_EQ(fast_alone.err.substr(0, fast_alone.err.find('\n')),
            "zorvelan: --rapido solo vale con --comparar junto con --pasos");
  const testing::Decided practice =
      testing::Decide({"--comparar", reference, student, "--practica"});
  EXPECT_EQ(practice.decision.exit_code, 2);
}

TEST(GradingStepsTest, AnExpressionSideRunsItsSubsetConstruction) {
  const testing::ScratchFolder folder;
  const std::string reference = folder.File("ref.txt", kStepsReference);
  const std::string student = folder.File("eva.txt", kStepsStudent);
  // The reference as an expression, run on the screen: the student's
  // table beside it, and the line they part on as with the file.
  const testing::Decided first = testing::Decide(
      {"--comparar", "--expresion", "(a+b)*a", student, "--pasos"});
  ASSERT_TRUE(first.decision.run_interactive) << first.err;
  EXPECT_TRUE(first.decision.program.step_by_step);
  EXPECT_EQ(first.decision.program.first_line, "aa");
  EXPECT_EQ(first.decision.program.compared, StepsDefinition(kStepsStudent));
  ASSERT_TRUE(first.decision.automaton.has_value());
  EXPECT_EQ(first.decision.program.automaton_name, "(a+b)*a");
  // The student's automaton as an expression, beside the reference's file.
  const testing::Decided second = testing::Decide(
      {"--comparar", reference, "--expresion", "b*a", "--pasos"});
  ASSERT_TRUE(second.decision.run_interactive) << second.err;
  EXPECT_EQ(second.decision.program.first_line, "aa");
  EXPECT_EQ(second.decision.automaton, StepsDefinition(kStepsReference));
  EXPECT_TRUE(second.decision.program.compared.has_value());
}

}  // namespace
}  // namespace zorvelan
