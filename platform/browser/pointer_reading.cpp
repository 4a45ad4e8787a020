#include "platform/browser/pointer_reading.hpp"

#include <algorithm>
#include <cmath>

namespace zorvelan {
namespace {

constexpr int kPixelsPerCell = 8;
constexpr std::uint16_t kDriverButtons = 0x3;  // left and right only

// The cell (0-based) that `offset` falls in, among `cells` over `extent`;
// a pointer past an edge reads as the edge's cell, as the driver keeps it
// on the screen.
int CellOf(double offset, double extent, int cells) {
  if (!(extent > 0)) {
    return 0;
  }
  const double cell = std::floor(offset / extent * cells);
  return static_cast<int>(std::clamp(cell, 0.0, cells - 1.0));
}

}  // namespace

MouseReading PointerReading(const PointerOnScreen& pointer) {
  return MouseReading{
      static_cast<std::uint16_t>(pointer.buttons & kDriverButtons),
      static_cast<std::uint16_t>(CellOf(pointer.x, pointer.width, kColumns) *
                                 kPixelsPerCell),
      static_cast<std::uint16_t>(CellOf(pointer.y, pointer.height, kRows) *
                                 kPixelsPerCell)};
}

}  // namespace zorvelan
