// SPDX-License-Identifier: GPL-3.0-or-later
// The characters that make up a word for Ctrl-Left and Ctrl-Right.
#pragma once

#include <cstdint>

namespace zorvelan {

// Letters, digits and the accented letters of Spanish words; every other
// code, the space included, separates words.
bool IsWordChar(std::uint8_t code);

}  // namespace zorvelan
