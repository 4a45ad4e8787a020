// SPDX-License-Identifier: GPL-3.0-or-later
// What a terminal too small for the program's 80 x 25 screen shows instead,
// in Spanish, broken into lines that fit its width.
#pragma once

#include <string>
#include <vector>

namespace zorvelan {

// The notice for a terminal of `columns` x `rows`, in code page 437, as
// lines of at most `columns` characters (at least one character a line).
[[nodiscard]] std::vector<std::string> SizeNotice(int columns, int rows);

}  // namespace zorvelan
