// SPDX-License-Identifier: GPL-3.0-or-later
// Framed one-line button boxes, in the double frame, drawn at once.
#pragma once

#include <cstdint>
#include <string_view>

#include "toolkit/toolkit.hpp"

namespace zorvelan {

void DrawButton(Toolkit& tk, std::int16_t x, std::int16_t y,
                std::uint8_t foreground, std::uint8_t background,
                std::string_view label, bool shadow);

}  // namespace zorvelan
