// SPDX-License-Identifier: GPL-3.0-or-later
// The core's one step loop on definitions read from the examples: a plain
// automaton accepts at the end marker in an accepting state and rejects at a
// missing entry, watched step by step or not, and the program's own
// definition runs as the scan does.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "automaton/automaton_core.hpp"
#include "automaton/automaton_core_definition.hpp"
#include "automaton/files/definition_table.hpp"
#include "platform/cp437.hpp"
#include "tests/support/automaton_files.hpp"

namespace zorvelan {
namespace {

AutomatonDefinition ReadExample(const std::string& name) {
  const DefinitionRead read = ReadDefinitionTable(
      testing::FileText(testing::ExamplePath(name + ".txt")));
  const auto* definition = std::get_if<AutomatonDefinition>(&read);
  EXPECT_NE(definition, nullptr) << name;
  return definition != nullptr ? *definition : AutomatonDefinition{};
}

// Every example line through ScanInteger on the example's definition, and
// through RunSteps with a callback, which must end the run the same way.
TEST(DefinitionRunsTest, ExamplesGiveTheirExpectedVerdicts) {
  for (const std::string& name : testing::kExampleNames) {
    const AutomatonDefinition definition = ReadExample(name);
    ASSERT_TRUE(IsWellFormed(definition)) << name;
    const std::vector<testing::ExampleLine> lines = testing::ExampleLines(name);
    ASSERT_FALSE(lines.empty()) << name;
    for (const testing::ExampleLine& example : lines) {
      const std::optional<std::string> line = Cp437FromUtf8(example.utf8);
      ASSERT_TRUE(line.has_value()) << name << ": " << example.utf8;
      const std::string where = name + ": \"" + example.utf8 + "\"";
      const ScanOutcome outcome = ScanInteger(*line, definition);
      EXPECT_FALSE(outcome.internal_error) << where;
      EXPECT_EQ(outcome.error_code == 0, example.accepted) << where;

      AutomatonRun run = StartRun(*line);
      BlankCounters counters;
      int steps = 0;
      RunSteps(run, counters, definition,
               [&](const StepRecord&, const AutomatonRun&) { ++steps; });
      EXPECT_TRUE(run.done) << where;
      EXPECT_EQ(run.error_code, outcome.error_code) << where;
      EXPECT_EQ(run.error_index, outcome.error_index) << where;
      EXPECT_GE(steps, 1) << where;
    }
  }
}

// Where a plain run stops and what each step records: the state it leaves
// from, the entry's next state, and the missing entry that rejects.
TEST(DefinitionRunsTest, PlainRunStopsAtTheMissingEntry) {
  const AutomatonDefinition definition = ReadExample("binarios_multiplos_de_3");
  struct Row {
    const char* name;
    std::string_view line;
    std::uint16_t error_code;
    std::uint16_t error_index;
  };
  const Row rows[] = {
      {"three_accepted", "11", 0, 0},
      {"two_ends_in_rest_2", "10", kInvalidNumberCode, 3},
      {"letter_has_no_entry", "1x1", kInvalidNumberCode, 2},
      {"empty_line_in_the_start_state", "", kInvalidNumberCode, 1},
  };
  for (const Row& row : rows) {
    const ScanOutcome outcome = ScanInteger(row.line, definition);
    EXPECT_EQ(outcome.error_code, row.error_code) << row.name;
    EXPECT_EQ(outcome.error_index, row.error_index) << row.name;
    EXPECT_EQ(outcome.value, 0) << row.name;
  }

  AutomatonRun run = StartRun("110");
  BlankCounters counters;
  std::vector<std::uint8_t> states;
  RunSteps(run, counters, definition,
           [&](const StepRecord& step, const AutomatonRun&) {
             states.push_back(static_cast<std::uint8_t>(step.state_after));
           });
  // Inicio, then remainders 1, 0 (3), 0 (6); the end marker accepts there.
  EXPECT_EQ(states, (std::vector<std::uint8_t>{2, 1, 1, 1}));
  EXPECT_TRUE(run.done);
  EXPECT_EQ(run.error_code, 0);
}

// The program's own definition, and one made from its table, run as the
// scan of the program's table does, watched or not.
TEST(DefinitionRunsTest, BuiltInDefinitionRunsAsTheScan) {
  const AutomatonDefinition built_in = BuiltInDefinition();
  const AutomatonDefinition from_table = DefinitionFromTable(TransitionTable);
  EXPECT_EQ(built_in.kind, AutomatonKind::kBuiltInInteger);
  EXPECT_EQ(from_table, built_in);
  AutomatonDefinition read_entry_by_entry = built_in;
  read_entry_by_entry.kind = AutomatonKind::kIntegerOnTable;
  using namespace std::string_view_literals;
  for (const std::string_view line :
       {""sv, "   "sv, "+"sv, " -12"sv, " + 5 "sv, "12 3"sv, "32767"sv,
        "-32768"sv, "40000x"sv, "007"sv, "1.5"sv, "12\0x"sv}) {
    const ScanOutcome expected = ScanInteger(line);
    for (const AutomatonDefinition* definition :
         {&built_in,
          static_cast<const AutomatonDefinition*>(&read_entry_by_entry)}) {
      const ScanOutcome outcome = ScanInteger(line, *definition);
      EXPECT_EQ(outcome.value, expected.value) << line;
      EXPECT_EQ(outcome.error_code, expected.error_code) << line;
      EXPECT_EQ(outcome.error_index, expected.error_index) << line;
      EXPECT_EQ(outcome.blank_count, expected.blank_count) << line;
    }
  }
}

}  // namespace
}  // namespace zorvelan
