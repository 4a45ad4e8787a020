// SPDX-License-Identifier: GPL-3.0-or-later
// The page's form of a JFLAP file: the start tags that place the elements,
// past everything in XML that looks like one and is not; the form's lines
// and escapes read back to the document; the browser's parse error and an
// element without a place.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "automaton/files/jflap_page_form.hpp"
#include "tests/support/definition_accepts.hpp"
#include "tests/support/definition_reads.hpp"

namespace zorvelan {
namespace {

TEST(PageFormTest, ElementOffsetsAreTheStartTagsOnly) {
  struct Row {
    const char* name;
    std::string_view text;
    std::vector<std::size_t> offsets;
  };
  // clang-format off
  const Row rows[] = {
      {"nested and empty",     "<a><b/><c></c></a>",            {0, 3, 7}},
      {"declaration first",    "<?xml version=\"1.0\"?>\n<a/>", {22}},
      {"a comment with a tag", "<a><!-- <b> --><c/></a>",       {0, 15}},
      {"CDATA with a tag",     "<a><![CDATA[<b>]]><c/></a>",    {0, 18}},
      {"an instruction",       "<a><?pi <b>?><c/></a>",         {0, 13}},
      {"a quoted >",           "<a x=\"1>2\" y='>'><b/></a>",   {0, 17}},
      {"a DTD with a subset",  "<!DOCTYPE a [<!ENTITY e \"<b>\">]><a/>", {32}},
      {"no elements",          "just text",                     {}},
  };
  // clang-format on
  for (const Row& row : rows) {
    EXPECT_EQ(ElementOffsets(row.text), row.offsets) << row.name;
  }
}

// Line 1 the declaration, then each element on a line of its own but the
// type, indented by a tab (column 2) or two.
constexpr std::string_view kJflapText =
    "<?xml version=\"1.0\"?>\n"
    "<structure><type>fa</type>\n"
    "\t<automaton>\n"
    "\t\t<state id=\"0\" name=\"dígito\"><initial/></state>\n"
    "\t\t<state name=\"sin id\"/>\n"
    "\t\t<transition><from>0</from><to>0</to><read> </read></transition>\n"
    "\t</automaton>\n"
    "</structure>\n";

TEST(PageFormTest, ReadsTheDocumentWithItsPlaces) {
  // Ordinals: structure 0, type 1, automaton 2, state 3 (initial 4),
  // state 5, transition 6. The fields escaped as the page escapes them.
  const std::string form =
      "raiz\t0\tstructure\n"
      "tipo\t1\tfa\n"
      "automata\t2\n"
      "estado\t3\t1\t0\td\xC3\xADgito\t1\t0\n"
      "estado\t5\t0\t\tsin id\t0\t0\n"
      "transicion\t6\t0\t0\t \n"
      "transicion\t99\ta\\tb\\\\c\\n\t\\r\tx\n";
  const auto read = JflapFromPageForm(kJflapText, form);
  ASSERT_TRUE(std::holds_alternative<JflapDocument>(read))
      << std::get<DefinitionError>(read).message;
  const JflapDocument& document = std::get<JflapDocument>(read);
  EXPECT_EQ(document.root, "structure");
  EXPECT_EQ(document.root_place, (JflapPlace{2, 1}));
  EXPECT_EQ(document.type, "fa");
  EXPECT_EQ(document.type_place, (JflapPlace{2, 12}));
  EXPECT_EQ(document.automaton_place, (JflapPlace{3, 2}));
  ASSERT_EQ(document.states.size(), 2u);
  EXPECT_EQ(document.states[0],
            (JflapState{"0", "d\xC3\xADgito", true, false, {4, 3}}));
  EXPECT_EQ(document.states[1],
            (JflapState{std::nullopt, "sin id", false, false, {5, 3}}));
  ASSERT_EQ(document.transitions.size(), 2u);
  EXPECT_EQ(document.transitions[0], (JflapTransition{"0", "0", " ", {6, 3}}));
  // An ordinal past the start tags: no place.
  EXPECT_EQ(document.transitions[1],
            (JflapTransition{"a\tb\\c\n", "\r", "x", {}}));
}

TEST(PageFormTest, AFaultOfTheDocumentIsAtItsElement) {
  const std::string form =
      "raiz\t0\tstructure\ntipo\t1\tfa\nautomata\t2\n"
      "estado\t3\t1\t0\tq0\t1\t0\n"
      "estado\t5\t1\t0\tq1\t0\t0\n";
  testing::ExpectLocatedError(ReadJflapPageForm(kJflapText, form), "two ids 0",
                              5, 3, "dos estados con el id «0»");
}

TEST(PageFormTest, TheBrowsersParseErrorKeepsItsPlaceAndWords) {
  struct Row {
    const char* name;
    std::string form;
    int line;
    int column;
    const char* says;
  };
  const Row rows[] = {
      {"placed", "malformado\t7\t48\tOpening and ending tag mismatch", 7, 48,
       "el fichero no es XML bien formado (el navegador dice: «Opening and "
       "ending tag mismatch»)"},
      {"no column", "malformado\t3\t0\t", 3, 0,
       "el fichero no es XML bien formado"},
      {"no place", "malformado\t0\t9\tx", 0, 0, "«x»"},
      {"the page's own fault", "estado\t0\t2", 0, 0, "la página no entiende"},
  };
  for (const Row& row : rows) {
    testing::ExpectLocatedError(ReadJflapPageForm("<a", row.form), row.name,
                                row.line, row.column, row.says);
  }
}

// The whole way, as the page takes it: a small automaton's form to its
// definition.
TEST(PageFormTest, AFormReadsToTheAutomaton) {
  const std::string form =
      "raiz\t0\tstructure\ntipo\t1\tfa\nautomata\t2\n"
      "estado\t3\t1\t0\td\xC3\xADgito\t1\t1\n"
      "transicion\t5\t0\t0\t \n";
  std::string text(kJflapText.substr(0, kJflapText.find("\t\t<state name")));
  text += kJflapText.substr(kJflapText.find("\t\t<transition"));
  const AutomatonDefinition definition =
      testing::DefinitionOrFailure(ReadJflapPageForm(text, form));
  ASSERT_EQ(definition.states.size(), 1u);
  EXPECT_EQ(definition.states[0].name, "d\xA1gito");
  EXPECT_TRUE(testing::Accepts(definition, "  "));
  EXPECT_FALSE(testing::Accepts(definition, "a"));
}

}  // namespace
}  // namespace zorvelan
