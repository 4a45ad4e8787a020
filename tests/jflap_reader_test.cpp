// SPDX-License-Identifier: GPL-3.0-or-later
// The JFLAP reader: a small file read into states, classes and entries, the
// names it keeps and the ones it cannot, and a located Spanish error for
// each fault, from its fixture file.
#include "automaton/files/jflap_reader.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "automaton/files/definition_table.hpp"
#include "tests/support/automaton_files.hpp"
#include "tests/support/definition_accepts.hpp"
#include "tests/support/definition_reads.hpp"

namespace zorvelan {
namespace {

std::string Jflap(const std::string& automaton) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<structure>\n"
         "<type>fa</type>\n<automaton>\n" +
         automaton + "</automaton>\n</structure>\n";
}

AutomatonDefinition ReadJflapText(const std::string& text) {
  return testing::DefinitionOrFailure(ReadJflap(text));
}

// a* b: the a's and the b in classes of their own, the rest in "otro", the
// end marker last; the name with blanks kept as written.
TEST(JflapReaderTest, ReadsStatesClassesAndEntries) {
  const AutomatonDefinition definition = ReadJflapText(
      testing::FileText(testing::FixturePath("jflap_valido.jff")));
  ASSERT_TRUE(IsWellFormed(definition));
  EXPECT_EQ(definition.kind, AutomatonKind::kPlain);
  ASSERT_EQ(definition.states.size(), 2u);
  EXPECT_EQ(definition.states[0].name, "q0");
  EXPECT_EQ(definition.states[1].name, "fin de a");
  EXPECT_FALSE(definition.states[0].accepting);
  EXPECT_TRUE(definition.states[1].accepting);
  EXPECT_EQ(definition.class_names,
            (std::vector<std::string>{"a", "b", "otro", "fin"}));
  for (const std::string line : {"b", "ab", "aaab"}) {
    EXPECT_TRUE(testing::Accepts(definition, line)) << line;
  }
  for (const std::string line : {"", "a", "ba", "abb", "c"}) {
    EXPECT_FALSE(testing::Accepts(definition, line)) << line;
  }
}

// Classes by column, named by their characters in runs, with the
// characters a name cannot hold spelled out; a blank read as a blank; the
// older files' states straight in <structure>; positions ignored.
TEST(JflapReaderTest, GroupsCharactersByColumnAndNamesThem) {
  std::string transitions;
  for (const char c : std::string("0123456789")) {
    transitions += "<transition><from>0</from><to>1</to><read>" +
                   std::string(1, c) + "</read></transition>\n";
  }
  for (const char c : std::string(" #x")) {
    transitions += "<transition><from>1</from><to>0</to><read>" +
                   std::string(1, c) + "</read></transition>\n";
  }
  const std::string text =
      "<structure><type>fa</type>\n"
      "<state id=\"0\" name=\"a b\"><x>1.0</x><y>2.0</y><initial/></state>\n"
      "<state id=\"1\" name=\"dígitos\"><final/></state>\n" +
      transitions + "</structure>\n";
  const AutomatonDefinition definition = ReadJflapText(text);
  ASSERT_TRUE(IsWellFormed(definition));
  EXPECT_EQ(definition.states[0].name, "a b");
  EXPECT_EQ(definition.states[1].name, "d\xA1gitos");
  EXPECT_EQ(definition.class_names,
            (std::vector<std::string>{"espacio,almohadilla,x", "0-9", "otro",
                                      "fin"}));
  EXPECT_TRUE(testing::Accepts(definition, "1 2#3x4"));
  EXPECT_FALSE(testing::Accepts(definition, "12"));
  // The names the reader makes are ones the table form writes and reads.
  EXPECT_EQ(std::get<AutomatonDefinition>(
                ReadDefinitionTable(WriteDefinitionTable(definition))),
            definition);
}

// A file edited by hand may have blanks around an id or the type; the
// character a transition reads is taken as it stands.
TEST(JflapReaderTest, BlanksAroundIdsAndTypeAreLeftOut) {
  const std::string text =
      "<structure><type> fa\n</type><automaton>"
      "<state id=\"0\"><initial/><final/></state>"
      "<transition><from> 0 </from><to>\n0\n</to><read> </read></transition>"
      "</automaton></structure>";
  const AutomatonDefinition definition = ReadJflapText(text);
  EXPECT_TRUE(testing::Accepts(definition, "   "));
  EXPECT_FALSE(testing::Accepts(definition, "0"));
}

// Primes, as textbooks name states, are kept and written back.
TEST(JflapReaderTest, NamesWithPrimesAreKept) {
  const AutomatonDefinition definition =
      ReadJflapText(Jflap("<state id=\"0\" name=\"q'\"><initial/></state>\n"
                          "<state id=\"1\" name=\"q''\"><final/></state>\n"
                          "<transition><from>0</from><to>1</to><read>'</read>"
                          "</transition>\n"));
  ASSERT_EQ(definition.states.size(), 2u);
  EXPECT_EQ(definition.states[0].name, "q'");
  EXPECT_EQ(definition.states[1].name, "q''");
  EXPECT_TRUE(testing::Accepts(definition, "'"));
  const DefinitionRead again =
      ReadDefinitionTable(WriteDefinitionTable(definition));
  ASSERT_TRUE(std::holds_alternative<AutomatonDefinition>(again))
      << WriteDefinitionTable(definition);
  EXPECT_EQ(std::get<AutomatonDefinition>(again), definition);
}

// The first keeps the name; the second is named by its id, and the
// notice says so.
TEST(JflapReaderTest, TwoStatesOfOneNameTheSecondIsRenamed) {
  std::string notice;
  const AutomatonDefinition definition = testing::DefinitionOrFailure(
      ReadJflap(Jflap("<state id=\"4\" name=\"q\"><initial/></state>\n"
                      "<state id=\"9\" name=\"q\"><final/></state>\n"),
                notice));
  ASSERT_EQ(definition.states.size(), 2u);
  EXPECT_EQ(definition.states[0].name, "q");
  EXPECT_EQ(definition.states[1].name, "q9");
  EXPECT_EQ(notice,
            "1 estado toma otro nombre: id «9», «q», como el de id «4», pasa "
            "a «q9»");
}

// One row per fault: its fixture file, where the error is and what it says.
TEST(JflapReaderTest, EachFaultIsLocatedAndSaidInSpanish) {
  struct Row {
    const char* file;
    int line;
    int column;
    const char* says;  // a part of the message
  };
  // clang-format off
  const Row rows[] = {
      {"jflap_mal_formado.jff",          7, 48, "no es XML bien formado"},
      {"jflap_no_es_fa.jff",             3,  2, "de tipo «pda»"},
      {"jflap_sin_inicial.jff",          4,  2, "ningún estado es inicial"},
      {"jflap_dos_iniciales.jff",        6,  3, "más de un estado inicial"},
      {"jflap_cadena_vacia.jff",         7,  3, "la cadena vacía"},
      {"jflap_dos_caracteres.jff",       7,  3, "lee «ab», más de un carácter"},
      {"jflap_no_determinista.jff",      8,  3, "no es determinista: desde «q0» hay dos transiciones con «a»"},
      {"jflap_estado_no_declarado.jff",  7,  3, "un estado no declarado: «7»"},
      {"jflap_fuera_de_cp437.jff",       7,  3, "«€» no está en la página de códigos 437"},
  };
  // clang-format on
  for (const Row& row : rows) {
    const std::string text = testing::FileText(testing::FixturePath(row.file));
    ASSERT_FALSE(text.empty()) << row.file;
    testing::ExpectLocatedError(ReadJflap(text), row.file, row.line, row.column,
                                row.says);
  }
}

TEST(JflapReaderTest, FaultsOfAFileThatIsNotAnAutomaton) {
  struct Row {
    const char* name;
    std::string text;
    const char* says;
  };
  const Row rows[] = {
      {"empty", "", "no es XML bien formado"},
      {"another root", "<automaton/>", "falta el elemento <structure>"},
      {"no type", "<structure><state id=\"0\"><initial/></state></structure>",
       "falta el tipo"},
      {"no states", Jflap(""), "no tiene ningún estado"},
      {"a state without id", Jflap("<state name=\"q0\"><initial/></state>"),
       "sin el atributo id"},
      {"two states of one id",
       Jflap("<state id=\"0\"><initial/></state><state id=\"0\"/>"),
       "dos estados con el id «0»"},
      {"from a state not declared",
       Jflap("<state id=\"0\"><initial/></state><transition><from>5</from>"
             "<to>0</to><read>a</read></transition>"),
       "sale de un estado no declarado: «5»"},
  };
  for (const Row& row : rows) {
    testing::ExpectErrorSaying(ReadJflap(row.text), row.name, row.says);
  }
}

}  // namespace
}  // namespace zorvelan
