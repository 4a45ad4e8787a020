// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse driver's reading for a pointer over the page's screen: the
// button bits (1 left, 2 right) and the cell under the pointer in the
// driver's pixels, 8 to a cell. The page gives the pointer's offset from the
// screen's top-left corner and the screen's size, in its own pixels,
// whatever the scale it is drawn at.
#pragma once

#include <cstdint>

#include "platform/device.hpp"

namespace zorvelan {

struct PointerOnScreen {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  // MouseEvent.buttons: 1 the primary button, 2 the secondary one.
  std::uint16_t buttons = 0;
};

[[nodiscard]] MouseReading PointerReading(const PointerOnScreen& pointer);

}  // namespace zorvelan
