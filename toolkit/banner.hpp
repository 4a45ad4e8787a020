// SPDX-License-Identifier: GPL-3.0-or-later
// The sliding two-line title banner in its frame, with a paced reveal.
#pragma once

#include <cstdint>
#include <string_view>

#include "toolkit/toolkit.hpp"

namespace zorvelan {

void DrawBanner(Toolkit& tk, std::int16_t x, std::int16_t y,
                std::uint8_t foreground, std::uint8_t background, bool shadow,
                std::int16_t delay, std::uint16_t style, std::string_view upper,
                std::string_view lower);

}  // namespace zorvelan
