// Looks a terminal type up in the terminfo database, keeping nothing, so
// that an unknown type is refused before ncurses sets anything up.
#pragma once

namespace zorvelan {

// Whether terminfo knows `type` (nullptr: TERM) for the terminal on `fd`.
[[nodiscard]] bool TerminalTypeKnown(const char* type, int fd);

}  // namespace zorvelan
