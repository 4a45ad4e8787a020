// SPDX-License-Identifier: GPL-3.0-or-later
// A class's characters as the table form lists them after "clase NOMBRE =":
// runs of three or more as "A-Z", the others one by one, blank-separated,
// and the characters a line of the file could not hold plainly (the blank,
// "#", "'", "-", the no-break space) between single quotes.
#pragma once

#include <bitset>
#include <string>

namespace zorvelan {

// UTF-8; the code 0 is never listed.
[[nodiscard]] std::string ClassMembersText(const std::bitset<256>& bytes);

}  // namespace zorvelan
