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
