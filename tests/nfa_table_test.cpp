// SPDX-License-Identifier: GPL-3.0-or-later
// The table form of a nondeterministic automaton: sets in cells and a λ
// column read, each fault at its place, and every NFA written reads back
// to itself.
#include "automaton/files/nfa_table.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <variant>

#include "constructions/nfa_machine.hpp"
#include "tests/support/automaton_files.hpp"
#include "tests/support/random_automata.hpp"

namespace zorvelan {
namespace {

// The automaton with its transitions in one order, for comparing two that
// list them differently.
Nfa NfaTableCanonical(Nfa nfa) {
  // The flag sits beside the character because value_or(0) gives a λ transition the same value as
  // one that reads character 0. With it, λ sorts ahead of any character between the same two
  // states.
  const auto key = [](const NfaTransition& t) {
    return std::tuple(t.from, t.to, t.read.has_value(), t.read.value_or(0));
  };
  std::sort(nfa.transitions.begin(), nfa.transitions.end(),
            [&](const auto& a, const auto& b) { return key(a) < key(b); });
  // std::unique drops only neighbours that are equal, so the sort has to come first. Afterwards a
  // transition listed twice counts once.
  nfa.transitions.erase(
      std::unique(nfa.transitions.begin(), nfa.transitions.end()),
      nfa.transitions.end());
  return nfa;
}

// ADD_FAILURE records the failure and lets the function go on to return a value, which an ASSERT
// could not do here. The caller then gets an empty Nfa and must bear with it.
Nfa NfaTableOrFail(std::string_view text) {
  const std::optional<NfaRead> read = ReadNfaTable(text);
  if (!read) {
    ADD_FAILURE() << "not read as an NFA table:\n" << text;
    return {};
  }
  if (const auto* error = std::get_if<DefinitionError>(&*read)) {
    ADD_FAILURE() << error->line << ":" << error->column << ": "
                  << error->message << "\n"
                  << text;
    return {};
  }
  return std::get<Nfa>(*read);
}

TEST(NfaTableTest, ReadsSetsAndTheLambdaColumn) {
  const Nfa nfa =
      NfaTableOrFail(testing::FileText(testing::FixturePath("tabla_afn.txt")));
  // Stops the test here when the read failed and left an empty Nfa, before a machine is built on
  // it.
  ASSERT_EQ(nfa.states.size(), 4U);
  EXPECT_TRUE(HasLambda(nfa));
  const NfaMachine machine(nfa);
  for (const char* line : {"abb", "aabb", "abbabb", "babbaabb"}) {
    EXPECT_TRUE(machine.Accepts(line)) << line;
  }
  for (const char* line : {"", "ab", "abba", "c"}) {
    EXPECT_FALSE(machine.Accepts(line)) << line;
  }
}

TEST(NfaTableTest, RandomNfasReadBackToThemselves) {
  std::mt19937 random(4);
  for (int trial = 0; trial < 40; ++trial) {
    // The sizes run over 1 to 6 and 2 to 10: trial 7 asks for 2 and 9. The alphabet holds the
    // space, # and -, which table text also uses between cells, for comments and for an empty
    // cell.
    const auto raw =
        testing::RandomRawNfa(random, 1 + trial % 6, 2 + trial % 9, "ab #-");
    const Nfa nfa = testing::NfaOf(raw);
    const std::string table = WriteNfaTable(nfa);
    Nfa back;
    // A DefinitionError also fills the optional, so a table that reads with a fault goes on to
    // NfaTableOrFail and fails there.
    if (const std::optional<NfaRead> read = ReadNfaTable(table)) {
      back = NfaTableOrFail(table);
    } else {
      continue;  // no set and no λ: the table form's own reader's
    }
    // Reading may list the transitions in another order, so both sides are sorted; the text
    // written again must match exactly.
    EXPECT_EQ(NfaTableCanonical(back), NfaTableCanonical(nfa)) << table;
    EXPECT_EQ(WriteNfaTable(back), table);
  }
}

TEST(NfaTableTest, TablesWithoutSetsOrLambdaAreLeftToTheTableReader) {
  EXPECT_FALSE(ReadNfaTable(
      testing::FileText(testing::FixturePath("tabla_valida.txt"))));
  EXPECT_FALSE(ReadNfaTable("estados: a\n"));
}

TEST(NfaTableTest, FaultsAreLocatedWhereTheyStand) {
  struct Row {
    const char* name;
    const char* table;  // after the lines that declare two states
    int line;
    // Counted from 1 in characters, not bytes: in "   x  λ  λ" the second λ is at 10, though the
    // first takes two bytes in UTF-8. A fault inside a set is placed at its opening brace.
    int column;
    const char* says;
  };
  // clang-format off
  const Row rows[] = {
      {"undeclared state in a set", "   x      λ\np  {p,z}  -\nr  -      -\n", 8, 4, "«z» no está declarado"},
      {"undeclared state in λ",     "   x  λ\np  -  s\nr  -  -\n",            8, 7, "«s» no está declarado"},
      {"set not closed",            "   x    λ\np  {p,r  -\nr  -    -\n",      8, 4, "no es un conjunto"},
      {"empty name in a set",       "   x     λ\np  {p,}  -\nr  -     -\n",     8, 4, "nombre vacío"},
      {"two λ columns",             "   x  λ  λ\np  -  -  -\nr  -  -  -\n",   7, 10, "dos columnas"},
      {"row short of the λ",        "   x  λ\np  -\nr  -  -\n",               8, 1, "tiene 1 casilla y la tabla 2"},
      // Found by the table form's reader, at the same place in the file.
      {"undeclared class",          "   y  λ\np  -  p\nr  -  -\n",            7, 4, "«y» no está declarada"},
      {"undeclared row",            "   x       λ\nq  {p,r}  -\nr  -       -\n", 8, 1, "«q» no está declarado"},
  };
  // clang-format on
  for (const Row& row : rows) {
    const std::string text =
        std::string("estados: p r\ninicial: p\nfinales: r\nclase x = x\n") +
        "# una línea de comentario\ntabla:\n" + row.table;
    const std::optional<NfaRead> read = ReadNfaTable(text);
    ASSERT_TRUE(read) << row.name;
    const auto* error = std::get_if<DefinitionError>(&*read);
    // Ends the test if a faulty table was read as an automaton, since error is dereferenced next.
    ASSERT_NE(error, nullptr) << row.name;
    EXPECT_EQ(error->line, row.line) << row.name << ": " << error->message;
    EXPECT_EQ(error->column, row.column) << row.name << ": " << error->message;
    EXPECT_NE(error->message.find(row.says), std::string::npos)
        << row.name << ": " << error->message;
  }
}

}  // namespace
}  // namespace zorvelan
