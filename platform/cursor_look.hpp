// SPDX-License-Identifier: GPL-3.0-or-later
// What the PC's cursor looks like for the scan lines last set through the
// video BIOS: hidden when the start line has bit 5 (20h) set, a block when
// it starts in the cell's upper half, else an underline.
#pragma once

#include <cstdint>

namespace zorvelan {

enum class CursorLook { kHidden, kUnderline, kBlock };

[[nodiscard]] CursorLook CursorLookOf(std::uint8_t start, std::uint8_t end);

}  // namespace zorvelan
