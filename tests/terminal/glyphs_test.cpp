// SPDX-License-Identifier: GPL-3.0-or-later
// Glyphs: every code drawn as its code page 437 glyph (checked against the
// published mapping), never as a control; the line-drawing fallback.
#include "platform/terminal/glyphs.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zorvelan {
namespace {

// The published code page 437 glyphs, 16 codes a row: 80h..FFh as the
// Unicode mapping table gives them, 01h..1Fh and 7Fh as the PC draws them.
// Written independently of the program's own table.
// clang-format off
const std::u32string_view kPublishedRows[] = {
    U" \u263A\u263B\u2665\u2666\u2663\u2660\u2022\u25D8\u25CB\u25D9\u2642\u2640\u266A\u266B\u263C",
    U"\u25BA\u25C4\u2195\u203C\u00B6\u00A7\u25AC\u21A8\u2191\u2193\u2192\u2190\u221F\u2194\u25B2\u25BC",
    U" !\"#$%&'()*+,-./",
    U"0123456789:;<=>?",
    U"@ABCDEFGHIJKLMNO",
    U"PQRSTUVWXYZ[\\]^_",
    U"`abcdefghijklmno",
    U"pqrstuvwxyz{|}~\u2302",
    U"\u00C7\u00FC\u00E9\u00E2\u00E4\u00E0\u00E5\u00E7\u00EA\u00EB\u00E8\u00EF\u00EE\u00EC\u00C4\u00C5",
    U"\u00C9\u00E6\u00C6\u00F4\u00F6\u00F2\u00FB\u00F9\u00FF\u00D6\u00DC\u00A2\u00A3\u00A5\u20A7\u0192",
    U"\u00E1\u00ED\u00F3\u00FA\u00F1\u00D1\u00AA\u00BA\u00BF\u2310\u00AC\u00BD\u00BC\u00A1\u00AB\u00BB",
    U"\u2591\u2592\u2593\u2502\u2524\u2561\u2562\u2556\u2555\u2563\u2551\u2557\u255D\u255C\u255B\u2510",
    U"\u2514\u2534\u252C\u251C\u2500\u253C\u255E\u255F\u255A\u2554\u2569\u2566\u2560\u2550\u256C\u2567",
    U"\u2568\u2564\u2565\u2559\u2558\u2552\u2553\u256B\u256A\u2518\u250C\u2588\u2584\u258C\u2590\u2580",
    U"\u03B1\u00DF\u0393\u03C0\u03A3\u03C3\u00B5\u03C4\u03A6\u0398\u03A9\u03B4\u221E\u03C6\u03B5\u2229",
    U"\u2261\u00B1\u2265\u2264\u2320\u2321\u00F7\u2248\u00B0\u2219\u00B7\u221A\u207F\u00B2\u25A0\u00A0",
};
// clang-format on

TEST(GlyphsTest, EveryCodeIsItsPublishedGlyph) {
  // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not end.
  for (int code = 0; code < 256; ++code) {
    const std::u32string_view row = kPublishedRows[code / 16];
    // This has to be an ASSERT: indexing a string view is unchecked, so a row one glyph short
    // would be read past its end. For code 0xC9 (201) the lookup is row 12, column 9, which is
    // U+2554.
    ASSERT_EQ(row.size(), 16u) << "row " << code / 16;
    EXPECT_EQ(UnicodeGlyph(static_cast<std::uint8_t>(code)), row[code % 16])
        << "code " << code;
  }
}

// Runs each code through all four combinations of UTF-8 and locale support, since each may take a
// different path to its glyph. Code 0x1B, for example, must not come out as an escape, which would
// start a control sequence.
TEST(GlyphsTest, NoCodeReachesTheTerminalAsAControl) {
  for (int code = 0; code < 256; ++code) {
    for (const bool utf8 : {true, false}) {
      for (const bool locale_has_glyph : {true, false}) {
        const TerminalGlyph glyph =
            GlyphFor(static_cast<std::uint8_t>(code), utf8, locale_has_glyph);
        // A non-zero letter is drawn through the line-drawing set, so the code point is not what
        // shows the glyph.
        if (glyph.line_drawing != 0) {
          continue;
        }
        const char32_t cp = glyph.code_point;
        // Rules out the controls below 20h, DEL, and the second control block 80h to 9Fh. A0h, the
        // no-break space that code 255 maps to, is allowed.
        EXPECT_TRUE(cp >= 0x20 && cp != 0x7F && !(cp >= 0x80 && cp < 0xA0))
            << "code " << code << (utf8 ? " utf8" : " 8-bit");
      }
    }
  }
}

// The locale flag is false throughout, which shows that UTF-8 alone decides: neither the fallback
// letters nor the line-drawing set come into play. Code 0 becomes a space.
TEST(GlyphsTest, Utf8TerminalGetsUnicodeEvenForFrames) {
  EXPECT_EQ(GlyphFor(0xC9, true, false), (TerminalGlyph{U'\u2554', 0}));
  EXPECT_EQ(GlyphFor(0x01, true, false), (TerminalGlyph{U'\u263A', 0}));
  EXPECT_EQ(GlyphFor(0x00, true, false), (TerminalGlyph{U' ', 0}));
}

struct FrameRow {
  const char* name;
  std::uint8_t code;
  // The letter that selects the shape in the line-drawing set. That set has single lines only, so
  // single and double frames share letters, and the three shades share 'a'. The full block's '0'
  // is the digit, not the zero that means no line drawing.
  char line_drawing;
};

// clang-format off
const FrameRow kFrameRows[] = {
    {"SingleHorizontal", 0xC4, 'q'}, {"DoubleHorizontal", 0xCD, 'q'},
    {"SingleVertical",   0xB3, 'x'}, {"DoubleVertical",   0xBA, 'x'},
    {"SingleTopLeft",    0xDA, 'l'}, {"DoubleTopLeft",    0xC9, 'l'},
    {"SingleTopRight",   0xBF, 'k'}, {"DoubleTopRight",   0xBB, 'k'},
    {"SingleBottomLeft", 0xC0, 'm'}, {"DoubleBottomLeft", 0xC8, 'm'},
    {"SingleBottomRight",0xD9, 'j'}, {"DoubleBottomRight",0xBC, 'j'},
    {"DoubleLeftTee",    0xCC, 't'}, {"DoubleRightTee",   0xB9, 'u'},
    {"DoubleTopTee",     0xCB, 'w'}, {"DoubleBottomTee",  0xCA, 'v'},
    {"DoubleCross",      0xCE, 'n'}, {"MixedTopLeft",     0xD5, 'l'},
    {"FullBlock",        0xDB, '0'}, {"DarkShade",        0xB2, 'a'},
    {"MediumShade",      0xB1, 'a'}, {"LightShade",       0xB0, 'a'},
};
// clang-format on

TEST(GlyphsTest, FramesUseTheLineDrawingSetOutsideUtf8) {
  for (const FrameRow& row : kFrameRows) {
    // The locale is said to have the glyph, yet the line-drawing letter is still expected: frames
    // prefer that set to the locale's own characters. The code point is then a space.
    EXPECT_EQ(GlyphFor(row.code, false, true),
              (TerminalGlyph{U' ', row.line_drawing}))
        << row.name;
  }
}

// Covers all 40 codes, mixed single and double joints included, but only asks that some letter
// exists; the frame table above pins down which one for the common shapes.
TEST(GlyphsTest, EveryBoxDrawingCodeHasALineDrawingFallback) {
  // B3h..DAh are the lines and corners of code page 437.
  for (int code = 0xB3; code <= 0xDA; ++code) {
    EXPECT_NE(LineDrawingOf(static_cast<std::uint8_t>(code)), 0)
        << "code " << code;
  }
}

// Outside UTF-8 a letter keeps its own code point if the locale can show it and otherwise drops to
// a plain one, so 164 gives ñ or n.
TEST(GlyphsTest, LettersUseTheLocaleWhenItHasThem) {
  EXPECT_EQ(GlyphFor(164, false, true), (TerminalGlyph{U'\u00F1', 0}));  // ñ
  EXPECT_EQ(GlyphFor(164, false, false), (TerminalGlyph{U'n', 0}));
  EXPECT_EQ(GlyphFor(130, false, false), (TerminalGlyph{U'e', 0}));  // é
  EXPECT_EQ(GlyphFor('A', false, true), (TerminalGlyph{U'A', 0}));
  EXPECT_EQ(GlyphFor(0, false, false), (TerminalGlyph{U' ', 0}));
}

TEST(GlyphsTest, StandInsArePrintableAsciiAndAsciiStandsForItself) {
  for (int code = 0; code < 256; ++code) {
    const char c = AsciiStandIn(static_cast<std::uint8_t>(code));
    // The lower bound also catches codes of 80h and up returned unchanged: they are negative where
    // char is signed, and above the upper bound where it is not.
    EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "code " << code;
    if (code >= 0x20 && code < 0x7F) {
      EXPECT_EQ(c, code);
    }
  }
}

}  // namespace
}  // namespace zorvelan
