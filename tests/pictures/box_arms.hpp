// SPDX-License-Identifier: GPL-3.0-or-later
// The box-drawing glyphs of code page 437 (179..218) as the arms that leave
// the cell's centre: none, a single line or a double line on each side.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace zorvelan::pictures {

struct BoxArms {
  std::uint8_t up = 0;  // 0 none, 1 single, 2 double
  std::uint8_t down = 0;
  std::uint8_t left = 0;
  std::uint8_t right = 0;
};

inline constexpr std::uint8_t kFirstBoxGlyph = 179;

// clang-format off
inline constexpr std::array<BoxArms, 40> kBoxArms = {{
    {1, 1, 0, 0},  // 179 │
    {1, 1, 1, 0},  // 180 ┤
    {1, 1, 2, 0},  // 181 ╡
    {2, 2, 1, 0},  // 182 ╢
    {0, 2, 1, 0},  // 183 ╖
    {0, 1, 2, 0},  // 184 ╕
    {2, 2, 2, 0},  // 185 ╣
    {2, 2, 0, 0},  // 186 ║
    {0, 2, 2, 0},  // 187 ╗
    {2, 0, 2, 0},  // 188 ╝
    {2, 0, 1, 0},  // 189 ╜
    {1, 0, 2, 0},  // 190 ╛
    {0, 1, 1, 0},  // 191 ┐
    {1, 0, 0, 1},  // 192 └
    {1, 0, 1, 1},  // 193 ┴
    {0, 1, 1, 1},  // 194 ┬
    {1, 1, 0, 1},  // 195 ├
    {0, 0, 1, 1},  // 196 ─
    {1, 1, 1, 1},  // 197 ┼
    {1, 1, 0, 2},  // 198 ╞
    {2, 2, 0, 1},  // 199 ╟
    {2, 0, 0, 2},  // 200 ╚
    {0, 2, 0, 2},  // 201 ╔
    {2, 0, 2, 2},  // 202 ╩
    {0, 2, 2, 2},  // 203 ╦
    {2, 2, 0, 2},  // 204 ╠
    {0, 0, 2, 2},  // 205 ═
    {2, 2, 2, 2},  // 206 ╬
    {1, 0, 2, 2},  // 207 ╧
    {2, 0, 1, 1},  // 208 ╨
    {0, 1, 2, 2},  // 209 ╤
    {0, 2, 1, 1},  // 210 ╥
    {2, 0, 0, 1},  // 211 ╙
    {1, 0, 0, 2},  // 212 ╘
    {0, 1, 0, 2},  // 213 ╒
    {0, 2, 0, 1},  // 214 ╓
    {2, 2, 1, 1},  // 215 ╫
    {1, 1, 2, 2},  // 216 ╪
    {1, 0, 1, 0},  // 217 ┘
    {0, 1, 0, 1},  // 218 ┌
}};
// clang-format on

constexpr std::optional<BoxArms> BoxArmsOf(std::uint8_t glyph) {
  if (glyph < kFirstBoxGlyph || glyph >= kFirstBoxGlyph + kBoxArms.size()) {
    return std::nullopt;
  }
  return kBoxArms[glyph - kFirstBoxGlyph];
}

}  // namespace zorvelan::pictures
