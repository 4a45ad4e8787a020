// SPDX-License-Identifier: GPL-3.0-or-later
// A set of code page 437 bytes as runs of neighbours, so that a class is
// written "0-9" rather than ten characters, in a class's name as in a file.
#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

namespace zorvelan {

struct CharacterRun {
  std::uint8_t first = 0;
  std::uint8_t last = 0;
};

// The runs in byte order. Only runs of three or more stay runs; shorter
// ones are given a byte at a time, as "a", "b" reads better than "a-b".
[[nodiscard]] std::vector<CharacterRun> CharacterRuns(
    const std::bitset<256>& bytes);

}  // namespace zorvelan
