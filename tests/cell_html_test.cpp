// SPDX-License-Identifier: GPL-3.0-or-later
// Rows of cells as the page's HTML: runs of one attribute as spans with the
// colour classes, glyphs of code page 437 escaped where HTML needs it, wide
// glyphs and frame lines in cells of their own, the last column included.
#include "platform/browser/cell_html.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zorvelan {
namespace {

// Renders one 80-column text row held as pairs of character and attribute bytes, and compares the
// whole HTML string, so a missing or extra blank also fails. The fixture starts from grey blanks
// on black; tests overwrite single cells and then render the row again. The mapping from attribute
// to class names is also checked on its own.
constexpr std::uint8_t kGreyOnBlack = 0x07;

class RowHtmlTest : public ::testing::Test {
 protected:
  RowHtmlTest() {
    for (int column = 1; column <= kColumns; ++column) {
      Put(column, ' ', kGreyOnBlack);
    }
  }
  // Columns count from 1 and a cell takes two bytes, code before attribute. Column 80 lands at
  // indexes 158 and 159, the end of the row.
  void Put(int column, std::uint8_t code, std::uint8_t attribute) {
    row_[2 * (column - 1)] = code;
    row_[2 * (column - 1) + 1] = attribute;
  }
  std::string Html() const { return RowHtml(row_); }

  static std::string Blanks(int count) { return std::string(count, ' '); }

  std::array<std::uint8_t, kRowBytes> row_{};
};

TEST_F(RowHtmlTest, ABlankRowIsOneRun) {
  EXPECT_EQ(Html(), "<span class=\"f7 b0\">" + Blanks(80) + "</span>");
}

// The two cells sharing 0x1E join into one run, and the untouched middle is 80 - 2 - 1 = 77
// blanks.
TEST_F(RowHtmlTest, EachChangeOfAttributeStartsARun) {
  Put(1, 'A', 0x1E);
  Put(2, 'B', 0x1E);
  Put(80, 'Z', 0x4F);  // the last column on its own
  EXPECT_EQ(Html(), "<span class=\"f14 b1\">AB</span><span class=\"f7 b0\">" +
                        Blanks(77) + "</span><span class=\"f15 b4\">Z</span>");
}

TEST(AttributeClassesTest, NameTheColoursAndTheBlink) {
  struct Case {
    const char* name;
    std::uint8_t attribute;
    const char* classes;
  };
  // The low four bits give f, the next three give b, and the top bit adds k. For 0x8E that is 14,
  // 0 and k; for 0xF0 the background is 7, not 15.
  for (const Case& c :
       {Case{"shadow", 0x08, "f8 b0"}, Case{"error box", 0x4E, "f14 b4"},
        Case{"blinking", 0x8E, "f14 b0 k"},
        Case{"blink bit is not background", 0xF0, "f0 b7 k"},
        Case{"white on grey", 0x7F, "f15 b7"}}) {
    EXPECT_EQ(AttributeClasses(c.attribute), c.classes) << c.name;
  }
}

TEST_F(RowHtmlTest, GlyphsAsTheirPictures) {
  struct Case {
    const char* name;
    std::uint8_t code;
    std::string html;
  };
  for (const Case& c : {
           Case{"less-than escaped", '<', "&lt;"},
           Case{"greater-than escaped", '>', "&gt;"},
           Case{"ampersand escaped", '&', "&amp;"},
           Case{"code 0 is a blank", 0, " "},
           Case{"small enye as text", 164, "ñ"},
           Case{"no-break space as text", 255, "\u00A0"},
           Case{"double vertical is a frame line", 186, "<i class=\"m\">║</i>"},
           Case{"single corner is a frame line", 218, "<i class=\"m\">┌</i>"},
           Case{"full block is a block", 219, "<i class=\"q\">█</i>"},
           Case{"shade is a block", 178, "<i class=\"q\">▓</i>"},
           Case{"smiley of code 1 in a cell of its own", 1, "<i>☺</i>"},
           Case{"alpha in a cell of its own", 224, "<i>α</i>"},
       }) {
    // Column 5 is overwritten on each round, leaving 4 blanks before it and 75 after. The
    // attribute stays the same, so the glyph's markup must sit inside the one span.
    Put(5, c.code, kGreyOnBlack);
    EXPECT_EQ(Html(), "<span class=\"f7 b0\">" + Blanks(4) + c.html +
                          Blanks(75) + "</span>")
        << c.name;
  }
}

}  // namespace
}  // namespace zorvelan
