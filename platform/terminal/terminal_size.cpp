#include "platform/terminal/terminal_size.hpp"

#include <sys/ioctl.h>

#include "platform/device.hpp"
#include "platform/terminal/curses_include.hpp"

namespace zorvelan {

TerminalSize::TerminalSize(int fd) : fd_(fd) {
  getmaxyx(stdscr, rows_, columns_);
}

bool TerminalSize::Follow() {
  winsize size{};
  // A terminal that tells no size (0 x 0) keeps the one ncurses took from
  // terminfo.
  if (ioctl(fd_, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 ||
      size.ws_row == 0 || (size.ws_col == columns_ && size.ws_row == rows_)) {
    return false;
  }
  columns_ = size.ws_col;
  rows_ = size.ws_row;
  resize_term(rows_, columns_);
  return true;
}

bool TerminalSize::fits() const {
  return columns_ >= kColumns && rows_ >= kRows;
}

}  // namespace zorvelan
