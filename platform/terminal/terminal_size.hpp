// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal's size, asked of the terminal itself after every wait (a
// resize's signal ends the wait) and passed on to ncurses, and whether the
// program's 80 x 25 screen fits in it. The size is all this owns: the
// device decides what a change means (a repaint, or the notice).
#pragma once

namespace zorvelan {

class TerminalSize {
 public:
  // The size of the terminal on `fd`, as ncurses found it at the start.
  explicit TerminalSize(int fd);

  // Asks the terminal again; true when its size changed since the last
  // time (ncurses has been told).
  [[nodiscard]] bool Follow();

  [[nodiscard]] bool fits() const;
  [[nodiscard]] int columns() const { return columns_; }
  [[nodiscard]] int rows() const { return rows_; }

 private:
  const int fd_;
  int columns_ = 0;
  int rows_ = 0;
};

}  // namespace zorvelan
