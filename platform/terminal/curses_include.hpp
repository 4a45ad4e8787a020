// SPDX-License-Identifier: GPL-3.0-or-later
// ncursesw for the terminal back end's own files, with its routines as real
// functions rather than macros, so that names like move and erase stay free.
#pragma once

#ifndef NCURSES_NOMACROS
#define NCURSES_NOMACROS
#endif
#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
