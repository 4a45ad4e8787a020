// SPDX-License-Identifier: GPL-3.0-or-later
// The constructions' automata to and from the core's definitions: the
// examples read as NFAs keep their verdicts, and a construction's result
// becomes a definition that the core's own step loop runs the same.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "automaton/files/definition_table.hpp"
#include "constructions/definition_conversion.hpp"
#include "constructions/minimisation.hpp"
#include "constructions/nfa_machine.hpp"
#include "constructions/subset_construction.hpp"
#include "platform/cp437.hpp"
#include "tests/support/automaton_files.hpp"
#include "tests/support/definition_accepts.hpp"
#include "tests/support/definition_reads.hpp"
#include "tests/support/random_automata.hpp"

namespace zorvelan {
namespace {

TEST(DefinitionConversionTest, ExamplesKeepTheirVerdictsThroughEveryStep) {
  for (const std::string& name : testing::kExampleNames) {
    if (name == "entero") {
      continue;  // the integer automaton is more than moves
    }
    const AutomatonDefinition definition = testing::DefinitionOrFailure(
        ReadDefinitionTable(
            testing::FileText(testing::ExamplePath(name + ".txt"))),
        name);
    const std::optional<Nfa> nfa = NfaFromDefinition(definition);
    const NfaMachine machine(*nfa);
    const auto dfa = DfaFromNfa(*nfa);
    ASSERT_TRUE(dfa) << name;
    const Minimisation minimal = Minimise(*dfa);
    const auto back = DefinitionFromDfa(minimal.minimal);
    ASSERT_TRUE(back) << name;
    const auto determinised = Determinise(*nfa);
    ASSERT_TRUE(determinised.dfa);
    for (const auto& line : testing::ExampleLines(name)) {
      const std::string cp437 = *Cp437FromUtf8(line.utf8);
      EXPECT_EQ(machine.Accepts(cp437), line.accepted)
          << name << " " << line.utf8;
      EXPECT_EQ(DfaAccepts(*dfa, cp437), line.accepted) << name;
      EXPECT_EQ(DfaAccepts(*determinised.dfa, cp437), line.accepted) << name;
      EXPECT_EQ(testing::Accepts(*back, cp437), line.accepted)
          << name << " " << line.utf8;
      EXPECT_EQ(ScanInteger(cp437, *back).error_code == 0, line.accepted)
          << name << " " << line.utf8;
    }
  }
  // The integer automaton's moves: its syntax, without the range.
  const NfaMachine integer(NfaFromDefinition(BuiltInDefinition()));
  EXPECT_TRUE(integer.Accepts(" -99999 "));
  EXPECT_FALSE(integer.Accepts("1-"));
}

TEST(DefinitionConversionTest, DeterminisedRandomNfasRunOnTheCore) {
  std::mt19937 random(31);
  const auto lines = testing::AllLines("ab", 7);
  for (int trial = 0; trial < 25; ++trial) {
    const auto raw =
        testing::RandomRawNfa(random, 1 + trial % 4, 3 + trial % 7, "ab");
    const auto made = Determinise(testing::NfaOf(raw));
    const Minimisation minimal = Minimise(*made.dfa);
    const auto definition = DefinitionFromDfa(minimal.minimal);
    ASSERT_TRUE(definition);
    EXPECT_TRUE(IsWellFormed(*definition)) << trial;
    // The table form reads back to the same definition, whatever its size.
    const std::string table = WriteDefinitionTable(*definition);
    EXPECT_EQ(testing::DefinitionOrFailure(ReadDefinitionTable(table)),
              *definition)
        << table;
    for (const std::string& line : lines) {
      ASSERT_EQ(ScanInteger(line, *definition).error_code == 0,
                testing::RawAccepts(raw, line))
          << trial << " " << line;
    }
    // A byte outside the alphabet falls in "otro" and rejects.
    EXPECT_NE(ScanInteger("az", *definition).error_code, 0);
  }
}

}  // namespace
}  // namespace zorvelan
