// SPDX-License-Identifier: GPL-3.0-or-later
// What a JFLAP file may hold, checked before either XML parser reads it, so
// that the page and the terminal take the same files with the same words:
// no text but UTF-8, no control characters (as bytes or as references), no
// document type declaration and so no entities, no nesting past 100; blanks
// before the XML declaration taken. The page's reader is fed no form at
// all: a refused file is refused on its text, before the form is read.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "automaton/files/jflap_page_form.hpp"
#include "automaton/files/jflap_text_check.hpp"
#include "tests/support/automaton_files.hpp"

#if !defined(__EMSCRIPTEN__)
#include "automaton/files/jflap_reader.hpp"
#endif

namespace zorvelan {
namespace {

struct XmlTextRow {
  const char* name;
  std::string text;
  int line;
  int column;
  const char* says;
};

std::string Fixture(const char* name) {
  return testing::FileText(testing::FixturePath(name));
}

std::string Nested(std::size_t depth) {
  std::string text = "<structure>";
  for (std::size_t d = 1; d < depth; ++d) {
    text += "<a>";
  }
  for (std::size_t d = 1; d < depth; ++d) {
    text += "</a>";
  }
  return text + "</structure>";
}

TEST(XmlTextRulesTest, BothReadersRefuseTheSameFilesAlike) {
  const XmlTextRow rows[] = {
      {"a document type with an entity", Fixture("jflap_doctype.jff"), 2, 1,
       "declara un tipo de documento (<!DOCTYPE>)"},
      {"a control character as a reference", Fixture("jflap_control.jff"), 5,
       14, "un carácter de control (U+001B)"},
      {"a control character as a byte",
       "<structure><state id=\"\x01\"/></structure>", 1, 23,
       "un carácter de control (U+0001)"},
      {"a decimal reference to code 0", "<structure>&#0;</structure>", 1, 12,
       "un carácter de control (U+0000)"},
      {"a reference past the last character",
       "<structure>&#x110000;</structure>", 1, 12, "un carácter de control"},
      {"a Latin-1 file", Fixture("jflap_latin1.jff"), 5, 26,
       "no es texto UTF-8"},
      {"nesting 101 deep", Nested(101), 1, 309, "anida más de 100 elementos"},
      {"100,000 deep", Nested(100000), 1, 309, "anida más de 100 elementos"},
  };
  for (const XmlTextRow& row : rows) {
    const std::optional<DefinitionError> problem = JflapTextProblem(row.text);
    ASSERT_TRUE(problem.has_value()) << row.name;
    EXPECT_EQ(problem->line, row.line) << row.name;
    EXPECT_EQ(problem->column, row.column) << row.name;
    EXPECT_NE(problem->message.find(row.says), std::string::npos)
        << row.name << ": " << problem->message;
    EXPECT_EQ(ReadJflapPageForm(row.text, ""), DefinitionRead(*problem))
        << row.name;
#if !defined(__EMSCRIPTEN__)
    EXPECT_EQ(ReadJflap(row.text), DefinitionRead(*problem)) << row.name;
#endif
  }
}

TEST(XmlTextRulesTest, WhatJflapWritesPasses) {
  const std::string passing[] = {
      Fixture("jflap_valido.jff"),
      Fixture("jflap_blancos_antes.jff"),
      Fixture("jflap_tabulador.jff"),
      Nested(100),
      // References to characters, entities XML defines, a comment and
      // a CDATA section that mention a declaration, and a tab and line
      // ends as references.
      "<structure><!-- <!DOCTYPE x> --><a><![CDATA[<!DOCTYPE]]></a>"
      "&#65;&#x42;&amp;&lt;&#9;&#xA;&#13;</structure>",
      "\xEF\xBB\xBF<structure/>",
  };
  for (const std::string& text : passing) {
    EXPECT_FALSE(JflapTextProblem(text).has_value()) << text.substr(0, 80);
  }
#if !defined(__EMSCRIPTEN__)
  // Blanks before the declaration: read as JFLAP's own file.
  std::string notice;
  const DefinitionRead read =
      ReadJflap(Fixture("jflap_blancos_antes.jff"), notice);
  ASSERT_TRUE(std::holds_alternative<AutomatonDefinition>(read));
  EXPECT_EQ(std::get<AutomatonDefinition>(read).states[1].name, "Dos");
  // A tab read: refused with words that say what it is.
  const DefinitionRead tab = ReadJflap(Fixture("jflap_tabulador.jff"));
  const auto* error = std::get_if<DefinitionError>(&tab);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->line, 6);
  EXPECT_EQ(error->message,
            "la transición lee un carácter de control (un tabulador); se leen "
            "caracteres que se ven");
#endif
}

}  // namespace
}  // namespace zorvelan
