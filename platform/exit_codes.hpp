// SPDX-License-Identifier: GPL-3.0-or-later
// Every exit code the program ends with, in one place, for the terminal's
// command line, the interactive program and the page alike: the page reads
// them without the command line's parser, and the platform's own ways out
// (the heap's, the terminal's) end with them too, so they sit at the
// bottom layer, where every layer above can name them.
#pragma once

namespace zorvelan {

inline constexpr int kExitOk = 0;        // also: --traza or --lote accepted all
inline constexpr int kExitRejected = 1;  // --traza or --lote rejected a line
// The interactive program's fatal exit, which reports a failure.
inline constexpr int kExitFatal = 1;
// A bad option, value, line or FICHERO, or a read or write that failed.
inline constexpr int kExitUsage = 2;
// The interactive program found no terminal to run on.
inline constexpr int kExitNoTerminal = 2;
// The practice ended with a row of its report lost (a file that took no
// row, or refused one): the teacher's marks are not all there.
inline constexpr int kExitReportRowLost = 4;
// Not an answer: an internal error escaped the program.
inline constexpr int kExitInternalError = 70;
// A signal ends the program with this plus its number, as a shell reports
// a process a signal ended.
inline constexpr int kExitSignalBase = 128;
// The terminal went away (a hang-up): 128 + SIGHUP's 1.
inline constexpr int kExitTerminalGone = kExitSignalBase + 1;
// The heap could not meet a request: the code the interactive program's
// own heap ends it with, and the command line's for std::bad_alloc.
inline constexpr int kExitHeapExhausted = 203;

}  // namespace zorvelan
