// SPDX-License-Identifier: GPL-3.0-or-later
// The characters that make up a word for Ctrl-Left and Ctrl-Right: digits,
// letters and the accented letters of Spanish words.
#include "input/word_chars.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

namespace zorvelan {
namespace {

// Accented letters, by their code page 437 codes: é É á í ó ú ñ Ñ. The last
// four are where code page 850 keeps Á Í Ó Ú; they count here as well, so a
// word typed with those capitals is not split, although this code page shows
// them as other glyphs.
constexpr std::array<std::uint8_t, 12> kAccentedLetters = {
    130, 144, 160, 161, 162, 163, 164, 165, 181, 214, 224, 233};

constexpr std::array<bool, 256> MakeWordChars() {
  std::array<bool, 256> set{};
  for (int c = '0'; c <= '9'; ++c) {
    set[c] = true;
  }
  for (int c = 'A'; c <= 'Z'; ++c) {
    set[c] = true;
  }
  for (int c = 'a'; c <= 'z'; ++c) {
    set[c] = true;
  }
  for (const std::uint8_t c : kAccentedLetters) {
    set[c] = true;
  }
  return set;
}

constexpr std::array<bool, 256> kWordChars = MakeWordChars();

constexpr std::size_t CountMembers(const std::array<bool, 256>& set) {
  std::size_t count = 0;
  for (const bool member : set) {
    count += member ? 1 : 0;
  }
  return count;
}

static_assert(CountMembers(kWordChars) == 74);

}  // namespace

bool IsWordChar(std::uint8_t code) { return kWordChars[code]; }

}  // namespace zorvelan
