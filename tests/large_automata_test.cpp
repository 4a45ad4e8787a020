// SPDX-License-Identifier: GPL-3.0-or-later
// Automata past what the screens show, through the faces that have no
// screen: a 17-state counter and a 13-class automaton from the fixtures,
// and a 10,000-state one written out in both forms, read, checked and run
// through --lote and --traza, the verdicts held against arithmetic that
// knows no table.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "app/automaton_file.hpp"
#include "automaton/files/definition_table.hpp"
#include "tests/support/automaton_files.hpp"
#include "tests/support/command_line_run.hpp"
#include "tests/support/definition_accepts.hpp"
#include "tests/support/large_automaton.hpp"
#include "tests/support/scratch_folder.hpp"

namespace zorvelan {
namespace {

using testing::FixturePath;
using testing::LargeAutomaton;
using testing::RunWithInput;

// Paths of one fixture automaton in each form this build tests: the table form first, then the
// JFLAP file, which is left out under Emscripten. The callers run the same checks on each path.
std::vector<std::string> Forms(const std::string& name) {
  std::vector<std::string> files = {FixturePath("tabla_" + name + ".txt")};
#if !defined(__EMSCRIPTEN__)
  files.push_back(FixturePath("jflap_" + name + ".jff"));
#endif
  return files;
}

TEST(LargeAutomataTest, SeventeenStatesThroughBatchAndTrace) {
  for (const std::string& path : Forms("17_estados")) {
    // Three lines go in: sixteen a's, seventeen, and an empty one from the last newline. One is
    // accepted, so stopping a character short of the count or going one past it would change the
    // totals.
    const std::string sixteen(16, 'a');
    const auto batch = RunWithInput({"--automata", path, "--lote"},
                                    sixteen + "\n" + sixteen + "a\n\n");
    // Exit code 1 goes here with a batch that rejected lines, not with one that failed to run; the
    // totals below show that it got to its end.
    EXPECT_EQ(batch.exit_code, 1) << path << "\n" << batch.out << batch.err;
    EXPECT_NE(batch.out.find("Aceptadas: 1\nRechazadas: 2\n"),
              std::string::npos)
        << path << "\n"
        << batch.out;
    const auto trace = RunWithInput({"--automata", path, "--traza", sixteen});
    EXPECT_EQ(trace.exit_code, 0) << path << "\n" << trace.out << trace.err;
    // The trace's row for the last character: the sixteenth, an "a" of class "a", takes c15 to
    // c16. The spacing is part of what is checked.
    EXPECT_NE(trace.out.find(" 16  a         a      c15     c16\n"),
              std::string::npos)
        << path << "\n"
        << trace.out;
  }
}

TEST(LargeAutomataTest, ThirteenClassesThroughBatchAndTrace) {
  for (const std::string& path : Forms("13_clases")) {
    const auto batch =
        RunWithInput({"--automata", path, "--lote"}, "b\nak\nk\na\n");
    EXPECT_EQ(batch.exit_code, 1) << path << "\n" << batch.err;
    EXPECT_NE(batch.out.find("Aceptadas: 2\nRechazadas: 2\n"),
              std::string::npos)
        << path << "\n"
        << batch.out;
    // The totals above do not say which two lines were accepted, so "ak" is run again on its own.
    const auto trace = RunWithInput({"--automata", path, "--traza", "ak"});
    EXPECT_EQ(trace.exit_code, 0) << path << "\n" << trace.out << trace.err;
  }
}

// Lines for a 10,000-state automaton: the accepted number, with digits
// before it, near misses, and lines that are not its digits.
std::vector<std::string> LargeLines(const LargeAutomaton& shape) {
  const std::string accepted =
      testing::LargeAutomatonDigits(shape, shape.accepting);
  // Callers use positions 0 and 2, so the order matters. In decimal, with accepting state 1234 of
  // 10,000, position 2 is 30000 followed by 1234: 300001234 leaves 1234 when divided by 10,000, so
  // the digits in front do not change the verdict.
  return {accepted,
          "0" + accepted,
          testing::LargeAutomatonDigits(shape, 3 * shape.states) + accepted,
          testing::LargeAutomatonDigits(shape, shape.accepting + 1),
          accepted.substr(1),
          "",
          accepted + "a",
          "0",
          "-" + accepted,
          testing::LargeAutomatonDigits(shape, shape.states - 1)};
}

// The table form counts in decimal, the JFLAP file in binary (its elements
// for ten digits a state would pass the 4 MiB a file may take).
TEST(LargeAutomataTest, TenThousandStatesInBothForms) {
  // The paths kept in forms lead into this folder, so it is declared first and outlives them.
  testing::ScratchFolder folder;
  // The shape goes with its path because it is the source of the expected verdicts for that file.
  struct Form {
    LargeAutomaton shape;
    std::string path;
  };
  std::vector<Form> forms = {
      {LargeAutomaton{}, folder.File("grande.txt", testing::LargeAutomatonTable(
                                                       LargeAutomaton{}))}};
#if !defined(__EMSCRIPTEN__)
  // Just the base differs; the other fields keep their defaults, so the checks on e1234 and e9999
  // below serve both forms.
  const LargeAutomaton binary{.base = 2};
  forms.push_back({binary, folder.File("grande.jff",
                                       testing::LargeAutomatonJflap(binary))});
#endif
  for (const auto& [shape, path] : forms) {
    std::string input;
    int accepted = 0;
    for (const std::string& line : LargeLines(shape)) {
      input += line + "\n";
      accepted += testing::LargeAutomatonAccepts(shape, line) ? 1 : 0;
    }
    // Guards the arithmetic itself: if it refused or accepted everything, the comparisons below
    // could agree and prove little. Three are expected, the number alone and the two lines with
    // digits before it.
    ASSERT_EQ(accepted, 3) << path;
    const AutomatonFile file = ReadAutomatonFile(path);
    ASSERT_TRUE(file.definition.has_value()) << path << ": " << file.error;
    const AutomatonDefinition& definition = *file.definition;
    EXPECT_EQ(definition.states.size(), shape.states);
    EXPECT_TRUE(IsWellFormed(definition));
    // Two ways of running the definition are held to the same arithmetic: the test support's
    // Accepts, and ScanInteger, where error_code 0 stands for acceptance.
    for (const std::string& line : LargeLines(shape)) {
      EXPECT_EQ(testing::Accepts(definition, line),
                testing::LargeAutomatonAccepts(shape, line))
          << path << ": \"" << line << "\"";
      EXPECT_EQ(ScanInteger(line, definition).error_code == 0,
                testing::LargeAutomatonAccepts(shape, line))
          << path << ": \"" << line << "\"";
    }
    const auto batch = RunWithInput({"--automata", path, "--lote"}, input);
    EXPECT_EQ(batch.exit_code, 1) << path << "\n" << batch.err;
    EXPECT_NE(batch.out.find("Aceptadas: " + std::to_string(accepted) + "\n"),
              std::string::npos)
        << path << "\n"
        << batch.out;
    // The line with the most digits before the accepted number, so the trace passes through many
    // states before it stops in the accepting one.
    const auto trace =
        RunWithInput({"--automata", path, "--traza", LargeLines(shape)[2]});
    EXPECT_EQ(trace.exit_code, 0) << path << "\n" << trace.err;
    EXPECT_NE(
        trace.out.find("la línea termina en el estado e1234, que es final"),
        std::string::npos)
        << path << "\n"
        << trace.out;
    const auto table = RunWithInput({"--automata", path, "--tabla"});
    EXPECT_EQ(table.exit_code, 0) << path << "\n" << table.err;
    // For the JFLAP file this is a change of form as well: what was read from XML is printed as a
    // table and has to read back equal.
    const DefinitionRead again = ReadDefinitionTable(table.out);
    ASSERT_TRUE(std::holds_alternative<AutomatonDefinition>(again)) << path;
    EXPECT_EQ(std::get<AutomatonDefinition>(again), definition) << path;
    const auto graph =
        RunWithInput({"--automata", path, "--grafo", LargeLines(shape)[0]});
    EXPECT_EQ(graph.exit_code, 0) << path << "\n" << graph.err;
    // The last state's node, which would be missing if the graph were cut short. The text stops
    // before the closing bracket, so more attributes may follow the label.
    EXPECT_NE(graph.out.find("q9999 [label=\"e9999\""), std::string::npos)
        << path;
  }
}

}  // namespace
}  // namespace zorvelan
