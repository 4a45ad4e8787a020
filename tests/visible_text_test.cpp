// SPDX-License-Identifier: GPL-3.0-or-later
// Echoed text with every control character made visible, so that a name or
// an option a terminal would obey is shown instead.
#include "app/printing/visible_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zorvelan {
namespace {

TEST(VisibleTextTest, ControlCharactersAreShownNotObeyed) {
  struct Row {
    const char* name;
    std::string text;
    std::string shown;
  };
  const Row rows[] = {
      {"plain text is kept", "clase-1.txt", "clase-1.txt"},
      {"accented letters are kept", "años ñ €", "años ñ €"},
      {"ESC as its code page 437 glyph", "a\x1b[31mb", "a\u2190[31mb"},
      {"tab, CR and LF", "\t\r\n", "\u25CB\u266A\u25D9"},
      {"DEL", "\x7f", "\u2302"},
      {"CSI as a C1 code", "a\u009b2J", "a<U+009B>2J"},
      {"first and last C1 codes", "\u0080\u009f", "<U+0080><U+009F>"},
      {"right-to-left override", "a\u202eb", "a<U+202E>b"},
      {"bidirectional isolates", "\u2066\u2069", "<U+2066><U+2069>"},
      {"just past the bidirectional controls", "\u202f\u206a", "\u202f\u206a"},
      {"bad bytes as U+FFFD", "a\xff\xc0\xb1", "a\uFFFD\uFFFD\uFFFD"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(VisibleText(row.text), row.shown) << row.name;
  }
}

}  // namespace
}  // namespace zorvelan
