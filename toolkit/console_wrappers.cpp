#include "toolkit/console_wrappers.hpp"

#include "platform/pc_keys.hpp"

namespace zorvelan {

void Bright(Toolkit& tk) { tk.console().AttrBright(); }
void ClearAll(Toolkit& tk) { tk.console().ClearWindow(); }
void Normal(Toolkit& tk) { tk.console().AttrStartup(); }

void WaitEnter(Toolkit& tk) {
  while (tk.console().KeyRead() != pc_key::kEnter) {
  }
}

void Pause(Toolkit& tk, std::uint16_t ms) { tk.console().WaitMs(ms); }

void MoveTo(Toolkit& tk, std::uint16_t column, std::uint16_t row) {
  tk.console().CursorTo(column & 0xFF, row & 0xFF);
}

}  // namespace zorvelan
