// SPDX-License-Identifier: GPL-3.0-or-later
// The program's calls that never return (its exits and the restart) unwind
// to the entry point as a ProgramEnd, so that a test can run the whole
// program in-process and read how it ended.
#pragma once

namespace zorvelan {

struct ProgramEnd {
  enum class Kind { kTerminated, kRestart };
  Kind kind = Kind::kTerminated;
  int exit_code = 0;
};

}  // namespace zorvelan
