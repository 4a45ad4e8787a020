// SPDX-License-Identifier: GPL-3.0-or-later
// Looks a terminal type up in the terminfo database, keeping nothing, so
// that an unknown type is refused before ncurses sets anything up; and tells
// a string capability the terminal has from one it lacks.
#pragma once

namespace zorvelan {

// Whether a string capability as tigetstr gives it is there: neither absent
// (nullptr) nor not a string capability ((char*)-1).
[[nodiscard]] inline bool CapabilityUsable(const char* capability) {
  return capability != nullptr && capability != reinterpret_cast<char*>(-1);
}

// Whether terminfo knows `type` (nullptr: TERM) for the terminal on `fd`.
[[nodiscard]] bool TerminalTypeKnown(const char* type, int fd);

}  // namespace zorvelan
