// SPDX-License-Identifier: GPL-3.0-or-later
// The thin console wrappers the program calls: each is one console call,
// or, for WaitEnter, one call repeated.
#pragma once

#include <cstdint>

#include "toolkit/toolkit.hpp"

namespace zorvelan {

void Bright(Toolkit& tk);
void ClearAll(Toolkit& tk);
void Normal(Toolkit& tk);
// Reads keys until Enter; every other code is dropped.
void WaitEnter(Toolkit& tk);
void Pause(Toolkit& tk, std::uint16_t ms);
// To (column, row) with the low byte of each.
void MoveTo(Toolkit& tk, std::uint16_t column, std::uint16_t row);

}  // namespace zorvelan
