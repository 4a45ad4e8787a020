// SPDX-License-Identifier: GPL-3.0-or-later
// The name of the user the program runs as, for a report that says who
// practised.
#pragma once

#include <string>

namespace zorvelan {

// The account's login name (the password database's, for the effective
// user), else LOGNAME or USER from the environment; empty when none is
// known.
[[nodiscard]] std::string LoginName();

}  // namespace zorvelan
