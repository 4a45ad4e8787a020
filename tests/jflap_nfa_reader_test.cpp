// SPDX-License-Identifier: GPL-3.0-or-later
// JFLAP files that only an NFA holds: several transitions on a character,
// an empty <read/>, a string read whole, and a regular expression.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "automaton/files/jflap_reader.hpp"
#include "automaton/files/nfa_table.hpp"
#include "constructions/nfa_machine.hpp"
#include "tests/support/automaton_files.hpp"
#include "tests/support/random_automata.hpp"

namespace zorvelan {
namespace {

// Failures go through ADD_FAILURE, which records them and lets the function carry on to its
// return; a fatal ASSERT macro cannot be used in a function that returns a value. What comes back
// after a failure is an Nfa without states, which a caller can tell by states.empty().
Nfa JflapNfaOrFail(const std::string& fixture) {
  const AutomatonRead read =
      ReadJflapAutomaton(testing::FileText(testing::FixturePath(fixture)));
  if (const auto* error = std::get_if<DefinitionError>(&read)) {
    ADD_FAILURE() << fixture << ":" << error->line << ":" << error->column
                  << ": " << error->message;
    return {};
  }
  // Reading without an error is not enough: a file that comes back as an AutomatonDefinition fails
  // here too, so a test that uses this helper also holds the reader to its choice of the NFA form.
  if (!std::holds_alternative<Nfa>(read)) {
    ADD_FAILURE() << fixture << " read as a deterministic automaton";
    return {};
  }
  return std::get<Nfa>(read);
}

// The first three fixtures are ones that ReadJflap answers with a located error in
// jflap_reader_test.cpp; here the same files have to read and run.
TEST(JflapNfaReaderTest, FilesTheDeterministicReaderRefusesRunAsNfas) {
  struct Row {
    const char* fixture;
    std::vector<std::string> accepted;
    std::vector<std::string> rejected;
  };
  // The rejected lines pin the meaning as much as the accepted ones. With jflap_dos_caracteres.jff
  // the string "ab" is read whole, so "a" and "b" fail as halves of it and "abab" fails as the
  // string read twice.
  const Row rows[] = {
      {"jflap_no_determinista.jff", {"a", "aaa"}, {"", "b", "ab"}},
      {"jflap_cadena_vacia.jff", {""}, {"a"}},
      {"jflap_dos_caracteres.jff", {"ab"}, {"a", "abab", "b"}},
      {"jflap_afn.jff",
       {"abb", "aabbabb", "babbabb", "abbabb"},
       {"ab", "abba", ""}},
      {"jflap_expresion.jff", {"abb", "aabb", "babb"}, {"ab", "abba", ""}},
  };
  for (const Row& row : rows) {
    const Nfa nfa = JflapNfaOrFail(row.fixture);
    // The helper has already recorded the failure, so the row is skipped and the other fixtures
    // still run.
    if (nfa.states.empty()) {
      continue;
    }
    const NfaMachine machine(nfa);
    for (const std::string& line : row.accepted) {
      EXPECT_TRUE(machine.Accepts(line)) << row.fixture << " " << line;
    }
    for (const std::string& line : row.rejected) {
      EXPECT_FALSE(machine.Accepts(line)) << row.fixture << " " << line;
    }
  }
}

TEST(JflapNfaReaderTest, StringTransitionGetsIntermediateStates) {
  const Nfa nfa = JflapNfaOrFail("jflap_afn.jff");
  // Fatal, because states[3] on the next line would be out of range in a shorter list. The state
  // made for the string comes last, after the others.
  ASSERT_EQ(nfa.states.size(), 4U);
  EXPECT_EQ(nfa.states[3].name, "q0.1");
}

// What --automata F --tabla writes of an NFA loads back to it.
TEST(JflapNfaReaderTest, TableFormOfAFileReadsBackToTheSameNfa) {
  for (const char* fixture : {"jflap_afn.jff", "jflap_no_determinista.jff",
                              "jflap_cadena_vacia.jff"}) {
    const Nfa nfa = JflapNfaOrFail(fixture);
    const std::string table = WriteNfaTable(nfa);
    const std::optional<NfaRead> back = ReadNfaTable(table);
    // The optional is checked before it is dereferenced, and the variant before std::get, which
    // throws when another alternative is held.
    ASSERT_TRUE(back) << table;
    ASSERT_TRUE(std::holds_alternative<Nfa>(*back)) << table;
    const NfaMachine a(nfa);
    const NfaMachine b(std::get<Nfa>(*back));
    // Transitions are not compared directly. The states are, then the table written a second time
    // against the first one, then the verdicts of both machines line by line.
    EXPECT_EQ(std::get<Nfa>(*back).states, nfa.states) << fixture;
    EXPECT_EQ(WriteNfaTable(std::get<Nfa>(*back)), table) << fixture;
    for (const std::string& line : testing::AllLines("ab", 8)) {
      EXPECT_EQ(a.Accepts(line), b.Accepts(line)) << fixture << " " << line;
    }
  }
}

TEST(JflapNfaReaderTest, DeterministicFilesStayDefinitions) {
  const AutomatonRead read = ReadJflapAutomaton(
      testing::FileText(testing::FixturePath("jflap_valido.jff")));
  EXPECT_TRUE(std::holds_alternative<AutomatonDefinition>(read));
  // A deterministic file the definition refuses keeps its error.
  const AutomatonRead two_initial = ReadJflapAutomaton(
      testing::FileText(testing::FixturePath("jflap_dos_iniciales.jff")));
  const auto* error = std::get_if<DefinitionError>(&two_initial);
  ASSERT_NE(error, nullptr);
  // The expected error is whatever ReadJflap gives for the same file, not a fixed text, so a
  // change of wording in one reader alone shows up here.
  EXPECT_EQ(*error, std::get<DefinitionError>(ReadJflap(testing::FileText(
                        testing::FixturePath("jflap_dos_iniciales.jff")))));
  // And one the text check refuses before any parser, as the reader of
  // deterministic files does.
  const std::string doctype =
      testing::FileText(testing::FixturePath("jflap_doctype.jff"));
  const AutomatonRead declared = ReadJflapAutomaton(doctype);
  ASSERT_TRUE(std::holds_alternative<DefinitionError>(declared));
  EXPECT_EQ(std::get<DefinitionError>(declared),
            std::get<DefinitionError>(ReadJflap(doctype)));
}

TEST(JflapNfaReaderTest, FaultsAreLocated) {
  struct Row {
    const char* name;
    std::string text;
    int line;
    int column;
    const char* says;
  };
  const std::string head =
      "<?xml version=\"1.0\"?>\n<structure>\n<type>fa</type>\n<automaton>\n";
  // Lines and columns count from 1, and the place is where the element at fault opens: in
  // "expression missing" the eleven characters of <structure> put <type> at column 12.
  const Row rows[] = {
      {"bad expression",
       testing::FileText(testing::FixturePath("jflap_expresion_mala.jff")), 4,
       22, "falta el «)» del «(» de la columna 1"},
      {"expression missing", "<structure><type>re</type></structure>", 1, 12,
       "falta la expresión"},
      {"lambda to an undeclared state",
       head + "<state id=\"0\"><initial/></state>\n"
              "<transition><from>0</from><to>5</to><read/></transition>\n"
              "</automaton></structure>",
       6, 1, "no declarado: «5»"},
      {"string outside code page 437",
       head + "<state id=\"0\"><initial/></state>\n"
              "<transition><from>0</from><to>0</to><read>a€</read>"
              "</transition>\n</automaton></structure>",
       6, 1, "página de códigos 437"},
      {"two initial states",
       head + "<state id=\"0\"><initial/></state>\n"
              "<state id=\"1\"><initial/></state>\n"
              "<transition><from>0</from><to>1</to><read/></transition>\n"
              "</automaton></structure>",
       6, 1, "más de un estado inicial"},
  };
  for (const Row& row : rows) {
    const AutomatonRead read = ReadJflapAutomaton(row.text);
    const auto* error = std::get_if<DefinitionError>(&read);
    // get_if gives null for either automaton form, so a text that reads without fault stops the
    // test here, before error is dereferenced.
    ASSERT_NE(error, nullptr) << row.name;
    EXPECT_EQ(error->line, row.line) << row.name << ": " << error->message;
    EXPECT_EQ(error->column, row.column) << row.name << ": " << error->message;
    EXPECT_NE(error->message.find(row.says), std::string::npos)
        << row.name << ": " << error->message;
  }
}

}  // namespace
}  // namespace zorvelan
