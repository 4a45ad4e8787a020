// SPDX-License-Identifier: GPL-3.0-or-later
// Runs of neighbouring bytes.
#include "automaton/automaton_core_character_runs.hpp"

namespace zorvelan {

// Walks the 256 bytes once in rising order, stretching each set byte to the end of its stretch of
// neighbours. The bytes '0' to '2' come out as one pair, but '0' and '1' alone as two pairs whose
// first equals last.
std::vector<CharacterRun> CharacterRuns(const std::bitset<256>& bytes) {
  constexpr int kShortestRun = 3;
  std::vector<CharacterRun> runs;
  // An int, since it must reach 256 to end the loop; a std::uint8_t would wrap from 255 to 0.
  int code = 0;
  while (code < 256) {
    if (!bytes[static_cast<std::size_t>(code)]) {
      ++code;
      continue;
    }
    int last = code;
    while (last + 1 < 256 && bytes[static_cast<std::size_t>(last + 1)]) {
      ++last;
    }
    if (last - code + 1 >= kShortestRun) {
      runs.push_back(
          {static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(last)});
    } else {
      for (int one = code; one <= last; ++one) {
        runs.push_back(
            {static_cast<std::uint8_t>(one), static_cast<std::uint8_t>(one)});
      }
    }
    code = last + 1;
  }
  return runs;
}

}  // namespace zorvelan
