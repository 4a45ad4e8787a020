// SPDX-License-Identifier: GPL-3.0-or-later
// Thin wrappers over the mouse driver, shared by the error box and the
// About box.
#pragma once

#include <cstdint>

#include "toolkit/toolkit.hpp"

namespace zorvelan {

void MouseOpen(Toolkit& tk);
void MouseShow(Toolkit& tk);
void MouseHide(Toolkit& tk);
// The position in the driver's pixels and the button bits, widened
// without sign.
void MouseRead(Toolkit& tk, std::int32_t& x, std::int32_t& y,
               std::int32_t& buttons);

}  // namespace zorvelan
