// SPDX-License-Identifier: GPL-3.0-or-later
// The program's version, as the report's rows give it.
#pragma once

#include <string_view>

namespace zorvelan {

inline constexpr std::string_view kProgramVersion = "2.0";

}  // namespace zorvelan
