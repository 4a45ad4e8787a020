// SPDX-License-Identifier: GPL-3.0-or-later
// The page's automaton files: the format told by the content, and a fault
// said with the file's name and its place as the page shows it.
#include "web/page_automaton.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "tests/support/automaton_files.hpp"
#include "tests/support/definition_accepts.hpp"

namespace zorvelan {
namespace {

TEST(PageAutomatonTest, TheFirstCharacterNotBlankTellsXml) {
  struct Row {
    const char* text;
    bool xml;
  };
  // Blanks and the UTF-8 byte order mark (EF BB BF) are passed over before the first character is
  // judged. The "<" inside the "#" line does not count, because "#" comes first, and an empty text
  // is not XML.
  const Row rows[] = {
      {"<structure/>", true},      {" \r\n\t<?xml?>", true},
      {"\xEF\xBB\xBF<a/>", true},  {"estados: q0", false},
      {"# <comentario>\n", false}, {"", false},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(IsXmlText(row.text), row.xml) << row.text;
  }
}

TEST(PageAutomatonTest, ATableFileReadsByItsContent) {
  // The name ends in .jff but the text is a table, so this read succeeds only if the extension
  // does not choose the format.
  const PageAutomatonRead read = ReadPageAutomaton(
      {"mio.jff",
       testing::FileText(testing::ExamplePath("identificadores.txt")), ""});
  ASSERT_TRUE(std::holds_alternative<AutomatonDefinition>(read))
      << std::get<std::string>(read);
  EXPECT_TRUE(testing::Accepts(std::get<AutomatonDefinition>(read), "a_1"));
}

TEST(PageAutomatonTest, AFaultIsSaidWithTheFileAndItsPlace) {
  struct Row {
    const char* name;
    PageAutomatonFile file;
    // Only the start of the message is compared, so a row may stop before a line number or the
    // rest of the wording.
    const char* shown;
  };
  const Row rows[] = {
      {"a table's line",
       {"sin_inicial.txt",
        testing::FileText(testing::FixturePath("tabla_sin_inicial.txt")), ""},
       "sin_inicial.txt, línea "},
      {"line and column",
       {"roto.jff", "<structure>", "malformado\t1\t12\tboom"},
       "roto.jff, línea 1, columna 12: el fichero no es XML bien formado "
       "(el navegador dice: «boom»)"},
      {"no place",
       {"roto.jff", "<a", "malformado\t0\t0\t"},
       "roto.jff, línea desconocida: el fichero no es XML bien formado"},
      {"a name that is not UTF-8",
       {"\xFF.txt", "<a", "malformado\t0\t0\t"},
       "\uFFFD.txt, línea desconocida"},
  };
  for (const Row& row : rows) {
    const PageAutomatonRead read = ReadPageAutomaton(row.file);
    // Stops here if the read succeeded, since std::get below would throw on a definition.
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << row.name;
    EXPECT_TRUE(std::get<std::string>(read).starts_with(row.shown))
        << row.name << ": " << std::get<std::string>(read);
  }
}

TEST(PageAutomatonTest, NamesAreShownAsTheTerminalShowsThem) {
  EXPECT_EQ(PageShownName("identificadores.jff"), "identificadores.jff");
  EXPECT_EQ(PageShownName("a\u202etxt.jff"), "a<U+202E>txt.jff");
  EXPECT_EQ(PageShownName("a\u009b2J.jff"), "a<U+009B>2J.jff");
  // A refusal names the file the same way.
  const PageAutomatonRead read =
      ReadPageAutomaton({"a\u200fb.txt", "no es una tabla", ""});
  ASSERT_TRUE(std::holds_alternative<std::string>(read));
  EXPECT_TRUE(std::get<std::string>(read).starts_with("a<U+200F>b.txt, "))
      << std::get<std::string>(read);
}

}  // namespace
}  // namespace zorvelan

namespace zorvelan {
namespace {

// Two transitions on «a» from q0 and a λ back: a JFLAP file as the page's
// parser hands it over.
constexpr std::string_view kPageNfaText =
    "<structure><type>fa</type><automaton>"
    "<state id=\"0\" name=\"q0\"><initial/></state>"
    "<state id=\"1\" name=\"q1\"><final/></state>"
    "<transition><from>0</from><to>0</to><read>a</read></transition>"
    "<transition><from>0</from><to>1</to><read>a</read></transition>"
    "<transition><from>1</from><to>0</to><read/></transition>"
    "</automaton></structure>";
constexpr std::string_view kPageNfaForm =
    "raiz\t0\tstructure\ntipo\t1\tfa\nautomata\t2\n"
    "estado\t3\t1\t0\tq0\t1\t0\nestado\t5\t1\t1\tq1\t0\t1\n"
    "transicion\t7\t0\t0\ta\ntransicion\t11\t0\t1\ta\n"
    "transicion\t15\t1\t0\t\n";

// With ?afn the page takes a nondeterministic automaton, JFLAP's or a
// table's, and runs it on its subset automaton with the sets beside;
// without, it refuses it as before, and a deterministic one is the same
// either way.
TEST(PageAutomatonTest, ANondeterministicOneIsTakenWithAfnOnly) {
  struct Row {
    const char* name;
    PageAutomatonFile file;
    const char* refused_without;  // what the line says without ?afn
    const char* accepted;
    const char* rejected;
  };
  const Row rows[] = {
      {"JFLAP",
       {"afn.jff", std::string(kPageNfaText), std::string(kPageNfaForm)},
       "no es determinista",
       "aa",
       "b"},
      {"table with λ",
       {"afn.txt",
        testing::FileText(testing::FixturePath("tabla_afn_lambda.txt")), ""},
       "afn.txt, línea",
       "bba",
       "ab"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const PageRunningRead without = ReadPageRunning(row.file, false);
    ASSERT_TRUE(std::holds_alternative<std::string>(without));
    EXPECT_NE(std::get<std::string>(without).find(row.refused_without),
              std::string::npos)
        << std::get<std::string>(without);
    const PageRunningRead with = ReadPageRunning(row.file, true);
    ASSERT_TRUE(std::holds_alternative<PageRunning>(with))
        << std::get<std::string>(with);
    const PageRunning& running = std::get<PageRunning>(with);
    ASSERT_TRUE(running.nondeterministic);
    EXPECT_EQ(running.definition, running.nondeterministic->definition);
    EXPECT_TRUE(testing::Accepts(running.definition, row.accepted));
    EXPECT_FALSE(testing::Accepts(running.definition, row.rejected));
  }
  const PageAutomatonFile deterministic{
      "id.txt", testing::FileText(testing::ExamplePath("identificadores.txt")),
      ""};
  const PageRunningRead plain = ReadPageRunning(deterministic, true);
  ASSERT_TRUE(std::holds_alternative<PageRunning>(plain));
  EXPECT_FALSE(std::get<PageRunning>(plain).nondeterministic);
}

}  // namespace
}  // namespace zorvelan
