// SPDX-License-Identifier: GPL-3.0-or-later
// Echoed text with every character a terminal would obey, or that would
// look like another, shown by its code; and quoted words cut to a bound.
#include "app/printing/visible_text.hpp"

#include <gtest/gtest.h>

#include <string>

#include "app/printing/batch_verdicts.hpp"

namespace zorvelan {
namespace {

// One table serves both tests below, so a row added here is checked against VisibleText and
// AppendShownText alike.
struct VisibleTextRow {
  const char* name;
  // A std::string rather than a C string, because a row may hold a NUL: "1\0002" is the byte 1,
  // the octal escape \000 and the byte 2, and the explicit length 3 keeps what follows the NUL.
  std::string text;
  // Codes are in upper-case hexadecimal, padded to four digits and longer when needed: U+001B,
  // U+E0041, U+10FFFF. Bytes that are not UTF-8 have no code to show, so in the last row each of
  // the three becomes one U+FFFD.
  std::string shown;
};

// clang-format off
const VisibleTextRow kVisibleTextRows[] = {
    {"plain text is kept", "clase-1.txt", "clase-1.txt"},
    {"accented letters are kept", "años ñ €", "años ñ €"},
    {"the smiling face is itself", "\u263A", "\u263A"},
    {"code 1 is its code, not the smiling face", "\x01", "<U+0001>"},
    {"NUL is its code, not a blank", std::string("1\0002", 3), "1<U+0000>2"},
    {"ESC", "a\x1b[31mb", "a<U+001B>[31mb"},
    {"tab, CR and LF", "\t\r\n", "<U+0009><U+000D><U+000A>"},
    {"DEL", "\x7f", "<U+007F>"},
    {"CSI as a C1 code", "a\u009b2J", "a<U+009B>2J"},
    {"first and last C1 codes", "\u0080\u009f", "<U+0080><U+009F>"},
    {"right-to-left override", "a\u202eb", "a<U+202E>b"},
    {"bidirectional isolates", "\u2066\u2069", "<U+2066><U+2069>"},
    {"left-to-right and right-to-left marks", "\u200e\u200f", "<U+200E><U+200F>"},
    {"Arabic letter mark", "1\u061c2", "1<U+061C>2"},
    {"zero width space", "1\u200b2", "1<U+200B>2"},
    {"line separator", "1\u20282", "1<U+2028>2"},
    {"paragraph separator", "1\u20292", "1<U+2029>2"},
    {"byte order mark", "\ufeff1", "<U+FEFF>1"},
    {"word joiner", "1\u20602", "1<U+2060>2"},
    {"soft hyphen", "1\u00ad2", "1<U+00AD>2"},
    {"no-break space", "1\u00a02", "1<U+00A0>2"},
    {"em space", "1\u20032", "1<U+2003>2"},
    {"ideographic space", "1\u30002", "1<U+3000>2"},
    {"a variation selector", "1\ufe0f", "1<U+FE0F>"},
    {"a tag past the first plane", "\U000E0041", "<U+E0041>"},
    {"a noncharacter", "\uffff", "<U+FFFF>"},
    {"the last noncharacter", "\U0010FFFF", "<U+10FFFF>"},
    {"next to the marks, shown as themselves", "\u2010\u2070\u00ac\u00ae",
     "\u2010\u2070\u00ac\u00ae"},
    {"the replacement character is itself", "\ufffd", "\ufffd"},
    {"bad bytes as U+FFFD", "a\xff\xc0\xb1", "a\uFFFD\uFFFD\uFFFD"},
};
// clang-format on

TEST(VisibleTextTest, WhatATerminalWouldObeyOrHideIsShownByItsCode) {
  for (const VisibleTextRow& row : kVisibleTextRows) {
    EXPECT_EQ(VisibleText(row.text), row.shown) << row.name;
  }
}

// The rows of --lote show their lines by the same rule as the error lines:
// one definition, whichever output echoes a text.
TEST(VisibleTextTest, BatchRowsShowEveryCharacterAsErrorLinesDo) {
  for (const VisibleTextRow& row : kVisibleTextRows) {
    // AppendShownText adds to what the string already holds, so each row needs a fresh one; a
    // shared string would carry earlier rows into the comparison.
    std::string shown;
    AppendShownText(shown, row.text);
    EXPECT_EQ(shown, row.shown) << row.name;
  }
}

// The bound is kQuotedCharacters for each «…» separately. The ellipsis comes on top of it, and a
// closing » is kept after the cut.
TEST(VisibleTextTest, LongQuotedTextsAreCut) {
  const std::string sixty(kQuotedCharacters, 'a');
  const std::string accented(kQuotedCharacters, 'x');
  struct Row {
    const char* name;
    std::string message;
    std::string bounded;
  };
  // In the row counted in characters, ñ takes two bytes in UTF-8 and replaces two x, so the cut
  // keeps ñ and kQuotedCharacters - 1 x: one byte more than the bound. A byte count would keep one
  // x fewer. A quote left open is still cut but gains no », and text outside quotes is not
  // shortened.
  const Row rows[] = {
      {"short quotes stay", "«a» y «b»: no", "«a» y «b»: no"},
      {"sixty characters stay", "«" + sixty + "» no", "«" + sixty + "» no"},
      {"sixty-one are cut", "«" + sixty + "b» no", "«" + sixty + "…» no"},
      {"four megabytes are cut",
       "la palabra «" + std::string(std::size_t{4} << 20, 'p') + "» sobra",
       "la palabra «" + std::string(kQuotedCharacters, 'p') + "…» sobra"},
      {"counted in characters, not bytes",
       "«" + std::string(2 * kQuotedCharacters, 'x').replace(0, 2, "ñ") + "»",
       "«ñ" + std::string(kQuotedCharacters - 1, 'x') + "…»"},
      {"each quote on its own", "«" + sixty + "cd» y «" + sixty + "»",
       "«" + sixty + "…» y «" + sixty + "»"},
      {"a quote left open", "«" + sixty + "zz", "«" + sixty + "…"},
      {"no quotes", std::string(200, 'n'), std::string(200, 'n')},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(BoundedQuotes(row.message), row.bounded) << row.name;
  }
}

}  // namespace
}  // namespace zorvelan
