// SPDX-License-Identifier: GPL-3.0-or-later
// The exit codes the program ends with, for the terminal's command line and
// the page alike: the page reads them without the command line's parser.
#pragma once

namespace zorvelan {

inline constexpr int kExitOk = 0;        // also: --traza or --lote accepted all
inline constexpr int kExitRejected = 1;  // --traza or --lote rejected a line
// A bad option, value, line or FICHERO, or a read or write that failed.
inline constexpr int kExitUsage = 2;
// The practice ended with a row of its report lost (a file that took no
// row, or refused one): the teacher's marks are not all there.
inline constexpr int kExitReportRowLost = 4;
// Not an answer: an internal error escaped the program.
inline constexpr int kExitInternalError = 70;
// The heap could not meet a request: the code the interactive program's
// own heap ends it with.
inline constexpr int kExitHeapExhausted = 203;

}  // namespace zorvelan
