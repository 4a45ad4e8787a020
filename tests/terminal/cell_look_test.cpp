// SPDX-License-Identifier: GPL-3.0-or-later
// Cell looks: the PC's colours on terminals of 16 and 8 colours, blink, the
// shadow's dark grey, and the monochrome display's decoding.
#include "platform/terminal/cell_look.hpp"

#include <gtest/gtest.h>

namespace zorvelan {
namespace {

// The PC numbers blue as bit 0 and red as bit 2, the terminal the other way round, so the mapping
// swaps those two bits and leaves green (bit 1) and bright (bit 3) alone. Blue 1 becomes 4, cyan 3
// becomes 6, and yellow 14 (1110) becomes 11 (1011).
TEST(CellLookTest, PcColoursInTerminalOrder) {
  // black, blue, green, cyan, red, magenta, brown, light grey, then bright.
  const int expected[16] = {0, 4,  2,  6,  1, 5,  3,  7,
                            8, 12, 10, 14, 9, 13, 11, 15};
  for (int colour = 0; colour < 16; ++colour) {
    EXPECT_EQ(TerminalColour(colour), expected[colour]) << "colour " << colour;
  }
}

// One attribute byte and the look it must give at one depth. The low four bits are the foreground,
// bits 4 to 6 the background and bit 7 blink: 0xE2 splits into foreground 2, background 6 (3 in
// terminal order) and blink.
struct LookRow {
  const char* name;
  std::uint8_t attribute;
  ColourDepth depth;
  // With eight colours the bright bit turns into bold: 0x9E has foreground 14, which is 11 on the
  // terminal, so it is drawn as 3 with bold. In monochrome both colours are -1 and the attributes
  // carry the look. Hidden and dim win over blink there, so 0x80 and 0x88 do not blink.
  CellLook look;
};

// clang-format off
//                                               fg  bg  bold   blink  under  rev    hidden dim
const LookRow kLooks[] = {
    {"StartAttribute",    0x07, ColourDepth::kSixteen, {7,  0,  false, false, false, false, false, false}},
    {"Shadow",            0x08, ColourDepth::kSixteen, {8,  0,  false, false, false, false, false, false}},
    {"WhiteOnBlue",       0x1F, ColourDepth::kSixteen, {15, 4,  false, false, false, false, false, false}},
    {"YellowOnRed",       0x4E, ColourDepth::kSixteen, {11, 1,  false, false, false, false, false, false}},
    {"BlackOnCyan",       0x30, ColourDepth::kSixteen, {0,  6,  false, false, false, false, false, false}},
    {"PressedButton",     0xF2, ColourDepth::kSixteen, {2,  7,  false, true,  false, false, false, false}},
    {"PressedK",          0xE2, ColourDepth::kSixteen, {2,  3,  false, true,  false, false, false, false}},
    {"EightShadow",       0x08, ColourDepth::kEight,   {0,  0,  true,  false, false, false, false, false}},
    {"EightWhiteOnBlue",  0x1F, ColourDepth::kEight,   {7,  4,  true,  false, false, false, false, false}},
    {"EightBlink",        0x9E, ColourDepth::kEight,   {3,  4,  true,  true,  false, false, false, false}},
    {"MonoNormal",        0x07, ColourDepth::kMonochrome, {-1, -1, false, false, false, false, false, false}},
    {"MonoBright",        0x0F, ColourDepth::kMonochrome, {-1, -1, true,  false, false, false, false, false}},
    {"MonoReverse",       0x70, ColourDepth::kMonochrome, {-1, -1, false, false, false, true,  false, false}},
    {"MonoReverseBlink",  0xF0, ColourDepth::kMonochrome, {-1, -1, false, true,  false, true,  false, false}},
    {"MonoUnderline",     0x01, ColourDepth::kMonochrome, {-1, -1, false, false, true,  false, false, false}},
    {"MonoBrightUnder",   0x09, ColourDepth::kMonochrome, {-1, -1, true,  false, true,  false, false, false}},
    {"MonoHidden",        0x00, ColourDepth::kMonochrome, {-1, -1, false, false, false, false, true, false}},
    {"MonoShadowDim",     0x08, ColourDepth::kMonochrome, {-1, -1, false, false, false, false, false, true}},
    {"MonoBlinkingShadowDim", 0x88, ColourDepth::kMonochrome, {-1, -1, false, false, false, false, false, true}},
    {"MonoBlinkHidden",   0x80, ColourDepth::kMonochrome, {-1, -1, false, false, false, false, true, false}},
    {"MonoWhiteOnBlue",   0x1F, ColourDepth::kMonochrome, {-1, -1, true,  false, false, false, false, false}},
    {"MonoBlinking",      0x87, ColourDepth::kMonochrome, {-1, -1, false, true,  false, false, false, false}},
};
// clang-format on

TEST(CellLookTest, Table) {
  // EXPECT lets the remaining rows run after a mismatch, and the row's name tells which one
  // failed.
  for (const LookRow& row : kLooks) {
    EXPECT_EQ(LookOf(row.attribute, row.depth), row.look) << row.name;
  }
}

// Sixteen foregrounds, eight backgrounds and blink make 256 looks, one for each byte, so no two
// may coincide. This cannot be asked of monochrome, where 0x08 and 0x88 share a look.
TEST(CellLookTest, SixteenColoursKeepEveryAttributeApart) {
  for (int a = 0; a < 256; ++a) {
    // Starting at a + 1 takes each pair once and never compares a byte with itself.
    for (int b = a + 1; b < 256; ++b) {
      ASSERT_NE(LookOf(static_cast<std::uint8_t>(a), ColourDepth::kSixteen),
                LookOf(static_cast<std::uint8_t>(b), ColourDepth::kSixteen))
          << a << " and " << b;
    }
  }
}

}  // namespace
}  // namespace zorvelan
