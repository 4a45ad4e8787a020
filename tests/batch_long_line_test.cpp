// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the line judged as it is read: whatever pieces its bytes come
// in, it gives what the whole line gives, and it keeps none of a long line
// but its start.
#include "app/printing/batch_long_line.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/printing/batch_verdicts.hpp"

namespace zorvelan {
namespace {

using namespace std::string_literals;

void ExpectSameVerdict(const BatchVerdict& got, const BatchVerdict& want) {
  EXPECT_EQ(got.kind, want.kind);
  EXPECT_EQ(got.value, want.value);
  EXPECT_EQ(got.error_code, want.error_code);
  EXPECT_EQ(got.position, want.position);
  EXPECT_EQ(got.char_position, want.char_position);
  EXPECT_EQ(got.length, want.length);
}

// The line as the row would show it whole; a trailing CR is the line
// ending's, as the judge takes it.
void ExpectAsWhole(const JudgedLine& got, std::string_view line) {
  if (line.ends_with('\r')) {
    line.remove_suffix(1);
  }
  ExpectSameVerdict(got.verdict, VerdictForLine(line));
  std::string shown;
  const ShownLine shape = AppendShownLine(shown, line);
  EXPECT_EQ(got.shown, shown);
  EXPECT_EQ(got.shape.width, shape.width);
  EXPECT_EQ(got.shape.characters, shape.characters);
  EXPECT_EQ(got.shape.cut, shape.cut);
}

JudgedLine JudgeInPieces(std::string_view line, std::size_t piece) {
  LineJudge judge;
  for (std::size_t i = 0; i < line.size(); i += piece) {
    judge.Feed(line.substr(i, piece));
  }
  return judge.Finish();
}

TEST(LineJudgeTest, GivesWhatTheWholeLineGivesInAnyPieces) {
  const std::string digits40(40, '7');
  struct Row {
    const char* name;
    std::string line;
  };
  const Row rows[] = {
      {"accepted", " -12  "},
      {"rejected", "12a"},
      {"out of range", "  40000"},
      {"empty", ""},
      {"blanks", "   "},
      {"ten and a blank", "1234567890 "},
      {"too long", "123456789012"},
      {"help key", "7;"},
      {"accented", "ñ1"},
      {"euro sign", "5€"},
      {"not UTF-8", "1\xff"},
      {"cut at the end", "1\xE2\x82"},
      {"cut before a CR", "1\xE2\x82\r"},
      {"CR inside", "1\r2"},
      {"CR ending", "12\r"},
      {"two CRs", "12\r\r"},
      {"NUL",
       "1\0"s
       "2"},
      {"C1 control",
       "\xC2\x9B"
       "2J"},
      {"bidi override",
       "\xE2\x80\xAE"
       "12"},
      {"forty, shown whole", digits40},
      {"forty-one, cut", digits40 + "7"},
      {"fault past the cut", digits40 + "12\xff" + digits40},
      {"fault in the tail of a long line", digits40 + digits40 + ";"},
      {"cut sequence past the cut", digits40 + "\xF0\x9F\x98"},
      {"four-byte characters",
       "\xF0\x9F\x98\x80" + digits40 + "\xF0\x9F\x98\x80"},
      {"C1 past the field", "12345678901\xC2\x85"},
      {"long line of NULs", std::string(5000, '\0')},
      {"long line of ñ",
       [] {
         std::string s;
         for (int i = 0; i < 3000; ++i) {
           s += "ñ";
         }
         return s;
       }()},
  };
  for (const Row& row : rows) {
    for (const std::size_t piece :
         {row.line.size() + 1, std::size_t{1}, std::size_t{2}, std::size_t{3},
          std::size_t{7}}) {
      SCOPED_TRACE(std::string(row.name) + ", pieces of " +
                   std::to_string(piece));
      ExpectAsWhole(JudgeInPieces(row.line, piece), row.line);
    }
  }
}

// A line of a million characters is judged by its length, and only its
// start is kept.
TEST(LineJudgeTest, KeepsOnlyTheStartOfALongLine) {
  LineJudge judge;
  const std::string piece(4096, '7');
  for (int i = 0; i < 256; ++i) {
    judge.Feed(piece);
  }
  const JudgedLine judged = judge.Finish();
  EXPECT_EQ(judged.verdict.kind, BatchVerdictKind::kTooLong);
  EXPECT_EQ(judged.verdict.length, 256u * 4096u);
  EXPECT_EQ(judged.shown, std::string(kShownCharacters, '7') + "…");
  EXPECT_TRUE(judged.shape.cut);
  EXPECT_EQ(judged.shape.characters, 256u * 4096u);
}

}  // namespace
}  // namespace zorvelan
