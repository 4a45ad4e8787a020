// SPDX-License-Identifier: GPL-3.0-or-later
// Text that came from outside (a file name, an unknown option) made safe to
// echo on a terminal: nothing in it can move the cursor, start an escape
// sequence or turn the direction of the text.
#pragma once

#include <string>
#include <string_view>

namespace zorvelan {

// `text` as UTF-8 with every control character visible: a C0 code or DEL
// as its code page 437 glyph (ESC as «←»), as the rows of --lote show them;
// a C1 code (U+0080 to U+009F) or a bidirectional control (U+202A to
// U+202E, U+2066 to U+2069) as "<U+XXXX>"; each maximal subpart of an
// ill-formed sequence as U+FFFD.
[[nodiscard]] std::string VisibleText(std::string_view text);

}  // namespace zorvelan
