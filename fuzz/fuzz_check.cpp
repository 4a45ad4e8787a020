// SPDX-License-Identifier: GPL-3.0-or-later
// What a failed check does: says which, then aborts, which libFuzzer takes
// as a crash and saves the input, and which fails the replay.
#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_input.hpp"

namespace zorvelan::fuzz {

void Fail(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
  std::abort();
}

}  // namespace zorvelan::fuzz
