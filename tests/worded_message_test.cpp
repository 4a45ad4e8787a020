// SPDX-License-Identifier: GPL-3.0-or-later
// The error box's worded messages: the words wrapped at blanks, and the
// layout of the message table's standard entries kept to the cell.
#include "messages/worded_message.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messages/error_messages.hpp"
#include "platform/cp437.hpp"

namespace zorvelan {
namespace {

TEST(WrapWordsTest, BreaksAtBlanksAndCutsWhatIsWiderThanALine) {
  struct Row {
    const char* name;
    std::string text;
    std::size_t width;
    std::vector<std::string> lines;
  };
  const Row rows[] = {
      {"fits", "carácter no esperado", 40, {"carácter no esperado"}},
      {"exactly the width", "abc def", 7, {"abc def"}},
      {"one past the width", "abc defg", 7, {"abc", "defg"}},
      {"runs of blanks are one break", "  ab   cd  ", 5, {"ab cd"}},
      {"a word wider than a line is cut",
       "ab abcdefgh c",
       4,
       {"ab", "abcd", "efgh", "c"}},
      {"nothing", "   ", 4, {}},
      {"no width", "ab", 0, {}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(WrapWords(row.text, row.width), row.lines) << row.name;
  }
}

// A worded title stands where the table's standard entry puts the same
// title (one whose place is not shifted): code 2's.
TEST(WordedMessageTest, TitleAsTheTablesStandardEntries) {
  const WordedMessage message =
      LayOutWordedMessage("Archivo No Encontrado"_cp437, "x");
  const std::vector<MessageLine> lines = message.Lines();
  const MessageLine table_title = ErrorMessageLines(2)[0];
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].column, table_title.column);
  EXPECT_EQ(lines[0].row, table_title.row);
  EXPECT_EQ(lines[0].text, table_title.text);
}

// The text wrapped under the title, each row as wide as the box's inside
// with a margin of two; what passes three rows is dropped.
TEST(WordedMessageTest, TextWrappedOnTheExplanationRows) {
  const std::string word(20, 'w');
  const std::string text = word + " " + word + " " + word + " " + word + " " +
                           word + " " + word + " " + word;
  const WordedMessage message = LayOutWordedMessage("T", text);
  const std::vector<MessageLine> lines = message.Lines();
  ASSERT_EQ(lines.size(), 4u);
  const std::string two_words = "  " + word + " " + word;
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(lines[i].column, 12);
    EXPECT_EQ(lines[i].row, 13 + i);
    EXPECT_EQ(lines[i].text, two_words + std::string(59 - 43, ' '));
  }
}

}  // namespace
}  // namespace zorvelan
