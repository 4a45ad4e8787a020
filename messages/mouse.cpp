/*
 * Forwards mouse calls to the machine and keeps no state of its own.
 */
#include "messages/mouse.hpp"

namespace zorvelan {

void MouseOpen(Toolkit& tk) {
  tk.machine().MouseReset();
  tk.machine().MousePointerShow();
}

void MouseShow(Toolkit& tk) { tk.machine().MousePointerShow(); }

void MouseHide(Toolkit& tk) { tk.machine().MousePointerHide(); }

void MouseRead(Toolkit& tk, std::int32_t& x, std::int32_t& y,
               std::int32_t& buttons) {
  // One reading fills all three, so position and buttons belong together.
  const MouseReading reading = tk.machine().MouseState();
  x = reading.x;
  y = reading.y;
  buttons = reading.buttons;
}

}  // namespace zorvelan
