// SPDX-License-Identifier: GPL-3.0-or-later
// The table form's corners that a teacher's file reaches and the reader's
// main tests did not: a comment straight after a quoted character, a range
// of one character, and a row with one cell more than the classes.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "automaton/files/definition_table.hpp"
#include "tests/support/definition_accepts.hpp"
#include "tests/support/definition_reads.hpp"

namespace zorvelan {
namespace {

constexpr std::string_view kCornersHead =
    "estados: A B\ninicial: A\nfinales: B\n";

AutomatonDefinition CornersRead(const std::string& classes) {
  return testing::DefinitionOrFailure(ReadDefinitionTable(
      std::string(kCornersHead) + classes +
      "clase otro = resto\ntabla:\n   x  otro\nA  B  -\nB  -  -\n"));
}

TEST(DefinitionTableCornersTest, ACommentRightAfterAQuotedCharacter) {
  const AutomatonDefinition definition =
      CornersRead("clase x = '#'# el comentario empieza aquí\n");
  EXPECT_TRUE(testing::Accepts(definition, "#"));
  // The comment's words are not characters of the class.
  for (const std::string_view line : {"e", "l", "c", "'", "##"}) {
    EXPECT_FALSE(testing::Accepts(definition, line)) << line;
  }
}

TEST(DefinitionTableCornersTest, ARangeOfOneCharacter) {
  const AutomatonDefinition definition = CornersRead("clase x = a-a\n");
  EXPECT_TRUE(testing::Accepts(definition, "a"));
  for (const std::string_view line : {"b", "-", "`", ""}) {
    EXPECT_FALSE(testing::Accepts(definition, line)) << line;
  }
  // Written back, it is the one character.
  EXPECT_NE(WriteDefinitionTable(definition).find("clase x    = a\n"),
            std::string::npos)
      << WriteDefinitionTable(definition);
}

TEST(DefinitionTableCornersTest, ARowWithOneCellTooMany) {
  testing::ExpectLocatedError(
      ReadDefinitionTable(std::string(kCornersHead) +
                          "clase x = a\nclase otro = resto\ntabla:\n"
                          "   x  otro\nA  B  -\nB  -  -  -\n"),
      "one cell too many", 9, 1,
      "la fila de «B» tiene 3 casillas y la tabla 2 clases");
}

}  // namespace
}  // namespace zorvelan
