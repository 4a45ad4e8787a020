// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl-Right and Ctrl-Left: the next and the previous word of the field.
#pragma once

#include <cstdint>
#include <string_view>

namespace zorvelan {

// Each returns the new edit position (1-based).
std::int16_t WordRight(std::string_view text, std::int16_t position,
                       std::int16_t used_length);
std::int16_t WordLeft(std::string_view text, std::int16_t position);

}  // namespace zorvelan
