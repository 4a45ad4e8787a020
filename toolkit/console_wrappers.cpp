#include "toolkit/console_wrappers.hpp"

#include "platform/pc_keys.hpp"
#include "toolkit/pc_key.hpp"

namespace zorvelan {

void Bright(Toolkit& tk) { tk.console().AttrBright(); }
void ClearAll(Toolkit& tk) { tk.console().ClearWindow(); }
void Normal(Toolkit& tk) { tk.console().AttrStartup(); }

void WaitEnter(Toolkit& tk) {
  // The key's last code alone is compared: the 0 before a scan code is
  // never 13, so the wait ends where a loop over single codes ends.
  (void)WaitForOneOf(tk.console(), {PlainKey(pc_key::kEnter)},
                     KeyMatch::kLetter);
}

void Pause(Toolkit& tk, std::uint16_t ms) { tk.console().WaitMs(ms); }

void MoveTo(Toolkit& tk, std::uint16_t column, std::uint16_t row) {
  tk.console().CursorTo(column & 0xFF, row & 0xFF);
}

}  // namespace zorvelan
