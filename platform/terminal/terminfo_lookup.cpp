#include "platform/terminal/terminfo_lookup.hpp"

// term.h defines the capability names as macros; it stays in this file.
#include <term.h>

#include "platform/terminal/curses_include.hpp"

namespace zorvelan {

bool TerminalTypeKnown(const char* type, int fd) {
  int error = 0;
  if (setupterm(type, fd, &error) != OK) {
    return false;
  }
  TERMINAL* found = set_curterm(nullptr);
  del_curterm(found);
  return true;
}

}  // namespace zorvelan
