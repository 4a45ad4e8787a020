// SPDX-License-Identifier: GPL-3.0-or-later
// Renders a screen of cells as SVG: backgrounds as runs of rectangles, text
// as runs of glyphs placed cell by cell, and the block, shade and frame
// glyphs as shapes.
#include "tests/pictures/screen_svg.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/cp437.hpp"
#include "tests/pictures/box_arms.hpp"

namespace zorvelan::pictures {
namespace {

constexpr int kCellWidth = 9;
constexpr int kCellHeight = 16;
constexpr int kBaseline = 12;  // from the cell's top
constexpr double kDoubleGap =
    2;  // a double line's two strokes, from its centre

// The PC's colours 0..15 as a colour display shows them.
constexpr std::array<std::string_view, 16> kPalette = {
    "#000000", "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA00AA",
    "#AA5500", "#AAAAAA", "#555555", "#5555FF", "#55FF55", "#55FFFF",
    "#FF5555", "#FF55FF", "#FFFF55", "#FFFFFF"};

constexpr std::uint8_t kFullBlock = 219;
constexpr std::uint8_t kLowerHalf = 220;
constexpr std::uint8_t kLeftHalf = 221;
constexpr std::uint8_t kRightHalf = 222;
constexpr std::uint8_t kUpperHalf = 223;
constexpr std::uint8_t kLightShade = 176;
constexpr std::uint8_t kDarkShade = 178;

struct Cell {
  std::uint8_t glyph;
  int foreground;
  int background;  // the top bit blinks; the picture shows it steady
};

Cell CellAt(const VideoPage& page, int column, int row) {
  const std::size_t at = 2 * static_cast<std::size_t>(row * kColumns + column);
  const std::uint8_t attribute = page[at + 1];
  return {page[at], attribute & 0x0F, (attribute >> 4) & 0x07};
}

bool IsBlank(std::uint8_t glyph) {
  return glyph == 0 || glyph == ' ' || glyph == 255;
}

bool IsShape(std::uint8_t glyph) {
  return (glyph >= kLightShade && glyph <= kDarkShade) ||
         (glyph >= kFullBlock && glyph <= kUpperHalf) ||
         BoxArmsOf(glyph).has_value();
}

std::string Escaped(std::string_view utf8) {
  std::string out;
  for (const char c : utf8) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Numbers as SVG wants them: 4.5, 720.
template <typename... Parts>
std::string Text(const Parts&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  return out.str();
}

std::string Rect(double x, double y, double width, double height,
                 std::string_view fill, std::string_view extra = "") {
  return Text("<rect x=\"", x, "\" y=\"", y, "\" width=\"", width,
              "\" height=\"", height, "\" fill=\"", fill, "\"", extra, "/>\n");
}

// The strokes of one arm, from the centre to the cell's edge, appended to
// `path`. `direction` is +1 (right, down) or -1; `along` is x for a
// horizontal arm. A double arm's stroke on a side with a crossing line stops
// at that line; on a free side it runs on to the far crossing line, so
// corners close.
void AddArm(std::string& path, bool horizontal, int direction, int weight,
            int near_side, int far_side, int crossing, double centre_along,
            double centre_across, double edge) {
  const auto stroke = [&](double across, double start) {
    start -= 0.5 * direction;  // covers the corner pixel
    if (horizontal) {
      path += Text("M", start, " ", across, "H", edge);
    } else {
      path += Text("M", across, " ", start, "V", edge);
    }
  };
  if (weight == 1) {
    stroke(centre_across, centre_along);
    return;
  }
  for (const int side : {-1, 1}) {
    const int on_this_side = side < 0 ? near_side : far_side;
    double reach;
    if (on_this_side != 0) {
      reach = on_this_side == 2 ? kDoubleGap : 0;
    } else {
      reach = crossing == 1 ? 0 : -kDoubleGap;
    }
    stroke(centre_across + side * kDoubleGap, centre_along + reach * direction);
  }
}

void AddBox(std::string& path, BoxArms arms, double x, double y) {
  const double cx = x + kCellWidth / 2.0;
  const double cy = y + kCellHeight / 2.0 - 0.5;
  const int vertical = std::max(arms.up, arms.down);
  const int horizontal = std::max(arms.left, arms.right);
  if (arms.left != 0) {
    AddArm(path, true, -1, arms.left, arms.up, arms.down, vertical, cx, cy, x);
  }
  if (arms.right != 0) {
    AddArm(path, true, 1, arms.right, arms.up, arms.down, vertical, cx, cy,
           x + kCellWidth);
  }
  if (arms.up != 0) {
    AddArm(path, false, -1, arms.up, arms.left, arms.right, horizontal, cy, cx,
           y);
  }
  if (arms.down != 0) {
    AddArm(path, false, 1, arms.down, arms.left, arms.right, horizontal, cy, cx,
           y + kCellHeight);
  }
}

std::string Shape(std::uint8_t glyph, double x, double y,
                  std::string_view colour) {
  constexpr double kHalfWidth = kCellWidth / 2.0;
  constexpr double kHalfHeight = kCellHeight / 2.0;
  switch (glyph) {
    case kFullBlock:
      return Rect(x, y, kCellWidth, kCellHeight, colour);
    case kLowerHalf:
      return Rect(x, y + kHalfHeight, kCellWidth, kHalfHeight, colour);
    case kUpperHalf:
      return Rect(x, y, kCellWidth, kHalfHeight, colour);
    case kLeftHalf:
      return Rect(x, y, kHalfWidth, kCellHeight, colour);
    case kRightHalf:
      return Rect(x + kHalfWidth, y, kHalfWidth, kCellHeight, colour);
    default:
      break;
  }
  // The three shades cover a quarter, a half and three quarters.
  const int quarters = glyph - kLightShade + 1;
  return Rect(x, y, kCellWidth, kCellHeight, colour,
              Text(" fill-opacity=\"", quarters / 4.0, "\""));
}

}  // namespace

std::string ScreenSvg(const VideoPage& page) {
  constexpr int kWidth = kColumns * kCellWidth;
  constexpr int kHeight = kRows * kCellHeight;
  std::string backgrounds;
  std::string texts;
  std::string shapes;
  std::map<int, std::string> frames;  // path data by colour

  for (int row = 0; row < kRows; ++row) {
    const int y = row * kCellHeight;
    for (int column = 0; column < kColumns;) {
      const int colour = CellAt(page, column, row).background;
      int end = column + 1;
      while (end < kColumns && CellAt(page, end, row).background == colour) {
        ++end;
      }
      if (colour != 0) {
        backgrounds += Rect(column * kCellWidth, y, (end - column) * kCellWidth,
                            kCellHeight, kPalette[colour]);
      }
      column = end;
    }
    for (int column = 0; column < kColumns;) {
      const Cell cell = CellAt(page, column, row);
      const int x = column * kCellWidth;
      if (IsBlank(cell.glyph)) {
        ++column;
        continue;
      }
      if (const auto arms = BoxArmsOf(cell.glyph)) {
        AddBox(frames[cell.foreground], *arms, x, y);
        ++column;
        continue;
      }
      if (IsShape(cell.glyph)) {
        shapes += Shape(cell.glyph, x, y, kPalette[cell.foreground]);
        ++column;
        continue;
      }
      // A run of glyphs of one colour, each at its cell.
      std::string xs;
      std::string glyphs;
      int end = column;
      while (end < kColumns) {
        const Cell next = CellAt(page, end, row);
        if (next.foreground != cell.foreground || IsBlank(next.glyph) ||
            IsShape(next.glyph)) {
          break;
        }
        xs += Text(xs.empty() ? "" : " ", end * kCellWidth);
        glyphs += Utf8FromCp437(std::string(1, static_cast<char>(next.glyph)));
        ++end;
      }
      texts +=
          Text("<text x=\"", xs, "\" y=\"", y + kBaseline, "\" fill=\"",
               kPalette[cell.foreground], "\">", Escaped(glyphs), "</text>\n");
      column = end;
    }
  }

  std::string svg =
      Text("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"", kWidth,
           "\" height=\"", kHeight, "\" viewBox=\"0 0 ", kWidth, " ", kHeight,
           "\" font-family=\"'DejaVu Sans Mono', Menlo, Consolas, monospace\" "
           "font-size=\"14\">\n");
  svg += Rect(0, 0, kWidth, kHeight, kPalette[0]);
  svg += backgrounds;
  svg += shapes;
  for (const auto& [colour, path] : frames) {
    svg += Text("<path fill=\"none\" stroke=\"", kPalette[colour],
                "\" stroke-width=\"1\" d=\"", path, "\"/>\n");
  }
  svg += texts;
  svg += "</svg>\n";
  return svg;
}

}  // namespace zorvelan::pictures
