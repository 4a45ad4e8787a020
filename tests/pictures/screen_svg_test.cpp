// SPDX-License-Identifier: GPL-3.0-or-later
// The SVG picture of a screen: colours, glyphs, escaping and shapes of
// single cells on an otherwise blank screen.
#include "tests/pictures/screen_svg.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zorvelan::pictures {
namespace {

VideoPage PageWith(int column, int row, std::uint8_t glyph,
                   std::uint8_t attribute) {
  VideoPage page{};
  const std::size_t at =
      2 * static_cast<std::size_t>((row - 1) * kColumns + (column - 1));
  page[at] = glyph;
  page[at + 1] = attribute;
  return page;
}

struct CellCase {
  const char* name;
  int column;
  int row;
  std::uint8_t glyph;
  std::uint8_t attribute;
  std::string expected;  // a piece of the picture
};

void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

class ScreenSvgCellTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(ScreenSvgCellTest, DrawsTheCell) {
  const CellCase& c = GetParam();
  const std::string svg =
      ScreenSvg(PageWith(c.column, c.row, c.glyph, c.attribute));
  EXPECT_NE(svg.find(c.expected), std::string::npos) << svg;
}

INSTANTIATE_TEST_SUITE_P(
    Cells, ScreenSvgCellTest,
    ::testing::Values(
        // Yellow (14) on blue (1): the background's rectangle, the glyph.
        CellCase{"yellow_on_blue", 1, 1, 'A', 0x1E,
                 "<rect x=\"0\" y=\"0\" width=\"9\" height=\"16\" "
                 "fill=\"#0000AA\"/>"},
        CellCase{"yellow_glyph", 1, 1, 'A', 0x1E,
                 "<text x=\"0\" y=\"12\" fill=\"#FFFF55\">A</text>"},
        // Column 80, row 25: the last cell.
        CellCase{"last_cell", 80, 25, 'Z', 0x07,
                 "<text x=\"711\" y=\"396\" fill=\"#AAAAAA\">Z</text>"},
        // The blink bit leaves the background red (4), not light red.
        CellCase{"blink_keeps_background", 2, 1, 'B', 0xCF,
                 "<rect x=\"9\" y=\"0\" width=\"9\" height=\"16\" "
                 "fill=\"#AA0000\"/>"},
        CellCase{"cp437_glyph", 1, 1, 0xA2, 0x07, ">ó</text>"},
        CellCase{"less_than_escaped", 1, 1, '<', 0x07, ">&lt;</text>"},
        CellCase{"ampersand_escaped", 1, 1, '&', 0x07, ">&amp;</text>"},
        CellCase{"full_block", 3, 2, 219, 0x0F,
                 "<rect x=\"18\" y=\"16\" width=\"9\" height=\"16\" "
                 "fill=\"#FFFFFF\"/>"},
        CellCase{"lower_half", 1, 1, 220, 0x08,
                 "<rect x=\"0\" y=\"8\" width=\"9\" height=\"8\" "
                 "fill=\"#555555\"/>"},
        CellCase{"medium_shade", 1, 1, 177, 0x07,
                 "fill=\"#AAAAAA\" fill-opacity=\"0.5\"/>"},
        // ─ across the cell through its centre row, in light cyan.
        CellCase{"single_line", 1, 1, 196, 0x0B,
                 "stroke=\"#55FFFF\" stroke-width=\"1\" "
                 "d=\"M5 7.5H0M4 7.5H9\"/>"},
        // ╔: the outer strokes meet at the corner, the inner ones too.
        CellCase{"double_corner", 1, 1, 201, 0x0F,
                 "d=\"M2 5.5H9M6 9.5H9M2.5 5V16M6.5 9V16\"/>"}),
    [](const ::testing::TestParamInfo<CellCase>& info) {
      return std::string(info.param.name);
    });

TEST(ScreenSvgTest, ARunOfOneColourIsOneTextPlacedCellByCell) {
  VideoPage page{};
  for (int column = 0; column < 3; ++column) {
    page[2 * column] = static_cast<std::uint8_t>('x' + column);
    page[2 * column + 1] = 0x07;
  }
  page[2 * 3] = 'w';
  page[2 * 3 + 1] = 0x0E;
  const std::string svg = ScreenSvg(page);
  EXPECT_NE(svg.find("<text x=\"0 9 18\" y=\"12\" fill=\"#AAAAAA\">xyz</text>"),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find("<text x=\"27\" y=\"12\" fill=\"#FFFF55\">w</text>"),
            std::string::npos)
      << svg;
}

TEST(ScreenSvgTest, BlankCellsDrawNothingButTheBlackScreen) {
  const std::string svg = ScreenSvg(VideoPage{});
  EXPECT_EQ(svg.find("<text"), std::string::npos);
  EXPECT_NE(svg.find("width=\"720\" height=\"400\" fill=\"#000000\""),
            std::string::npos)
      << svg;
}

}  // namespace
}  // namespace zorvelan::pictures
