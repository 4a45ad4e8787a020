#include "platform/cursor_look.hpp"

namespace zorvelan {

CursorLook CursorLookOf(std::uint8_t start, std::uint8_t end) {
  constexpr std::uint8_t kCursorOff = 0x20;
  if (start & kCursorOff) {
    return CursorLook::kHidden;
  }
  // The "G" lines start at the top of the cell; the "P" lines are its
  // bottom two.
  return start <= end / 2 ? CursorLook::kBlock : CursorLook::kUnderline;
}

}  // namespace zorvelan
