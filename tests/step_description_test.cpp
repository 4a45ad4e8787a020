// SPDX-License-Identifier: GPL-3.0-or-later
// A run's steps as described for the faces: what was read, from where to
// where, the integer automaton's actions, and at the end the verdict with
// its reason; and the description's verdict against the scan's.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "automaton/automaton_core_step.hpp"
#include "automaton/files/definition_table.hpp"
#include "tests/support/automaton_files.hpp"
#include "tests/support/definition_reads.hpp"

namespace zorvelan {
namespace {

// Runs lines of text through automaton definitions and checks the list of steps that DescribeRun
// returns for each. The definitions are read from table files by DescribedFixture, taken from
// BuiltInDefinition, or built from a table with one altered cell. Plainly flattens the steps so
// that whole runs compare with literal rows. Random lines are also put through ScanInteger, whose
// outcome the last step has to match. The accumulated value is left out of the rows and checked in
// a test of its own.
AutomatonDefinition DescribedFixture(const std::string& path) {
  return testing::DefinitionOrFailure(
      ReadDefinitionTable(testing::FileText(path)), path);
}

// A step as a row of plain values, for the table below.
struct DescribedStep {
  // Counts from 1, and the end marker takes the next number after the last character: 3 for "a1".
  std::int32_t index;
  char character;
  bool end_marker;
  std::size_t char_class;
  std::size_t from;
  std::size_t to;
  // Empty for the automata read from files; the built-in integer automaton gives a number at each
  // step.
  std::optional<std::uint8_t> action;
  StepVerdict verdict;
  std::uint16_t error_code;
  std::string reason;  // code page 437

  friend bool operator==(const DescribedStep&, const DescribedStep&) = default;
};

std::vector<DescribedStep> Plainly(const std::vector<StepDescription>& steps) {
  std::vector<DescribedStep> plain;
  for (const StepDescription& s : steps) {
    plain.push_back({s.index, static_cast<char>(s.character), s.end_marker,
                     s.char_class, s.from, s.to, s.action, s.verdict,
                     s.error_code, s.reason});
  }
  return plain;
}

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay in
// the namespace of DescribedStep.
void PrintTo(const DescribedStep& s, std::ostream* os) {
  *os << "{" << s.index << " '" << s.character << "' end " << s.end_marker
      << " class " << s.char_class << " " << s.from << "->" << s.to
      << " action " << (s.action ? std::to_string(*s.action) : "none")
      << " verdict " << static_cast<int>(s.verdict) << " error " << s.error_code
      << " \"" << s.reason << "\"}";
}

TEST(StepDescriptionTest, EachStepOfARun) {
  const AutomatonDefinition identifiers =
      DescribedFixture(testing::ExamplePath("identificadores.txt"));
  const AutomatonDefinition large =
      DescribedFixture(testing::FixturePath("tabla_grande.txt"));
  constexpr auto kOn = StepVerdict::kGoesOn;
  constexpr auto kAccepted = StepVerdict::kAccepted;
  constexpr auto kRejected = StepVerdict::kRejected;
  constexpr std::uint8_t kMinus = 2, kDigit = 3, kAccept = 5;
  struct Row {
    const char* name;
    const AutomatonDefinition* definition;
    std::string line;
    std::vector<DescribedStep> steps;
  };
  // Identifiers' classes: letra 0, dígito 1, otro 2, fin 3; states Inicio
  // 0, Ident 1. The large table's: blanco 0, letra_minuscula 2, fin 11.
  const AutomatonDefinition built_in = BuiltInDefinition();
  // A run stops at the step that rejects, so a line refused on a character has no end marker row,
  // and the refusing step keeps its state: from equals to. In "32768" the fifth digit makes 3276 x
  // 10 + 8 = 32768, past 32767, hence five rows and not six. The literal is split after \xA0
  // because a hex escape takes in every hex digit that follows, and the c of "cter" is one.
  const Row rows[] = {
      {"accepted",
       &identifiers,
       "a1",
       {{1, 'a', false, 0, 0, 1, std::nullopt, kOn, 0, ""},
        {2, '1', false, 1, 1, 1, std::nullopt, kOn, 0, ""},
        {3, '\0', true, 3, 1, 1, std::nullopt, kAccepted, 0, ""}}},
      {"rejected on a character",
       &identifiers,
       "1",
       {{1, '1', false, 1, 0, 0, std::nullopt, kRejected, 0,
         "car\xA0"
         "cter no esperado en el estado Inicio"}}},
      {"blanks read and counted, rejected at the end",
       &large,
       "  b ",
       {{1, ' ', false, 0, 0, 1, std::nullopt, kOn, 0, ""},
        {2, ' ', false, 0, 1, 2, std::nullopt, kOn, 0, ""},
        {3, 'b', false, 2, 2, 3, std::nullopt, kOn, 0, ""},
        {4, ' ', false, 0, 3, 4, std::nullopt, kOn, 0, ""},
        {5, '\0', true, 11, 4, 4, std::nullopt, kRejected, 0,
         "la l\xA1nea termina en el estado Estado_Cuatro, que no es final"}}},
      {"the integer automaton's actions",
       &built_in,
       "-5",
       {{1, '-', false, 2, 0, 1, kMinus, kOn, 0, ""},
        {2, '5', false, 3, 1, 2, kDigit, kOn, 0, ""},
        {3, '\0', true, 4, 2, 2, kAccept, kAccepted, 0, ""}}},
      {"out of range: the error's number, no words",
       &built_in,
       "32768",
       {{1, '3', false, 3, 0, 2, kDigit, kOn, 0, ""},
        {2, '2', false, 3, 2, 2, kDigit, kOn, 0, ""},
        {3, '7', false, 3, 2, 2, kDigit, kOn, 0, ""},
        {4, '6', false, 3, 2, 2, kDigit, kOn, 0, ""},
        {5, '8', false, 3, 2, 2, kDigit, kRejected, 201, ""}}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Plainly(DescribeRun(*row.definition, row.line)), row.steps)
        << row.name;
  }
}

// The description ends as the scan does, at the same place, for lines of
// every character the large table reads and some it does not.
TEST(StepDescriptionTest, EndsAsTheScanEnds) {
  const AutomatonDefinition large =
      DescribedFixture(testing::FixturePath("tabla_grande.txt"));
  // The seed is fixed and the standard defines this generator's sequence, so a failing line comes
  // back on the next run.
  std::mt19937 random(5);
  const std::string alphabet = " ;aZ02+-.,~\t";
  for (int trial = 0; trial < 3000; ++trial) {
    std::string line;
    // From 0 to 19 characters; the empty line is included, and even that must give a step.
    const auto length = random() % 20;
    for (std::size_t i = 0; i < length; ++i) {
      line += alphabet[random() % alphabet.size()];
    }
    const std::vector<StepDescription> steps = DescribeRun(large, line);
    const ScanOutcome scan = ScanInteger(line, large);
    // Stops the test here, since back() on an empty vector is undefined.
    ASSERT_FALSE(steps.empty());
    const StepDescription& last = steps.back();
    EXPECT_EQ(last.verdict == StepVerdict::kAccepted, scan.error_code == 0)
        << line;
    // The place and the words are compared only for a rejection; an accepted line has neither to
    // check.
    if (scan.error_code != 0) {
      EXPECT_EQ(last.index, scan.error_index) << line;
      EXPECT_FALSE(last.reason.empty()) << line;
    }
    // Leaves out the last step, which alone may carry a final verdict. Writing i + 1 on the left
    // avoids subtracting from an unsigned size.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
      EXPECT_EQ(steps[i].verdict, StepVerdict::kGoesOn) << line;
      EXPECT_EQ(steps[i].to, steps[i + 1].from) << line;
      EXPECT_EQ(steps[i].index, static_cast<std::int32_t>(i) + 1) << line;
    }
  }
}

// The value is the integer automaton's layer: a plain automaton's steps
// have none; a 201 keeps what passed 32767 while the value goes back to 0.
TEST(StepDescriptionTest, TheIntegerAutomatonsValue) {
  using Value = StepDescription::IntegerValue;
  const std::vector<StepDescription> range =
      DescribeRun(BuiltInDefinition(), "32768");
  ASSERT_EQ(range.size(), 5u);
  // The outer parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(range[3].value, (Value{.accumulated = 3276, .after = 3276}));
  EXPECT_EQ(range[4].value, (Value{.accumulated = 32768, .after = 0}));
  const std::vector<StepDescription> negative =
      DescribeRun(BuiltInDefinition(), "-5");
  // The digits accumulate without the sign: 5 stays positive, and the value after the end marker
  // is -5.
  EXPECT_EQ(negative.back().value, (Value{.accumulated = 5, .after = -5}));
  for (const StepDescription& step : DescribeRun(
           DescribedFixture(testing::ExamplePath("identificadores.txt")),
           "ab")) {
    EXPECT_FALSE(step.value.has_value());
  }
}

TEST(StepDescriptionTest, ADamagedTableStopsWithAnInternalError) {
  // A copy, so the other tests still see the table intact.
  TransitionTableType damaged = TransitionTable;
  // The cells lie row by row, state x classes + class: state 0 and class 3 give cell 3, the one
  // that "1" reaches first.
  damaged[0 * kCharClassCount + 3] = 9;  // Inicio on a digit: no action
  const std::vector<StepDescription> steps =
      DescribeRun(DefinitionFromTable(damaged), "1");
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].verdict, StepVerdict::kInternalError);
  // The unknown number is reported as it was read from the cell, and the state does not move.
  EXPECT_EQ(steps[0].action, std::optional<std::uint8_t>(9));
  EXPECT_EQ(steps[0].to, steps[0].from);
}

}  // namespace
}  // namespace zorvelan
