// SPDX-License-Identifier: GPL-3.0-or-later
// The system's error numbers put into Spanish, from a table of our own, so
// that a message names the reason whatever locales the machine has.
#pragma once

#include <string>

namespace zorvelan {

// The reason for `error_number` (an errno value), in Spanish; a number the
// table does not hold is given as "error N del sistema".
[[nodiscard]] std::string SystemErrorText(int error_number);

}  // namespace zorvelan
