// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the help: the four pages about finite-state automata and the
// bibliography window, in code page 437.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace zorvelan {

inline constexpr int kHelpPageCount = 4;

struct HelpPageText {
  std::string_view label;  // on the top frame row
  // One line on every other row from row 5 on, from column 4.
  std::span<const std::string_view> body;
};

struct HelpTextLine {
  std::int16_t column;
  std::int16_t row;
  std::string_view text;
};

const std::array<HelpPageText, kHelpPageCount>& HelpPageTexts();

// The lines inside the bibliography window, each at its place.
std::span<const HelpTextLine> BibliographyLines();

}  // namespace zorvelan
