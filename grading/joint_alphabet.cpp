// SPDX-License-Identifier: GPL-3.0-or-later
// The joint symbols, found by the pair of letters each byte has.
#include "grading/joint_alphabet.hpp"

#include <algorithm>
#include <utility>

namespace zorvelan {

std::vector<JointSymbol> JointAlphabet(const GradingDfa& first,
                                       const GradingDfa& second) {
  std::vector<JointSymbol> symbols;
  bool other_counted = false;
  for (std::size_t byte = 1; byte < 256; ++byte) {
    const std::uint16_t a = first.letter_of[byte];
    const std::uint16_t b = second.letter_of[byte];
    auto symbol = std::find_if(
        symbols.begin(), symbols.end(), [&](const JointSymbol& symbol) {
          return symbol.first_letter == a && symbol.second_letter == b;
        });
    if (symbol == symbols.end()) {
      symbols.push_back({.first_letter = a,
                         .second_letter = b,
                         .shown = static_cast<std::uint8_t>(byte),
                         .weight = 0});
      symbol = symbols.end() - 1;
    } else if (!ShowsWell(symbol->shown) &&
               ShowsWell(static_cast<std::uint8_t>(byte))) {
      symbol->shown = static_cast<std::uint8_t>(byte);
    }
    // Every byte neither names is in one symbol, as each automaton has them
    // all in one letter: together they are one character of the alphabet.
    if (first.named[byte] || second.named[byte]) {
      ++symbol->weight;
    } else if (!other_counted) {
      ++symbol->weight;
      other_counted = true;
    }
  }
  std::sort(symbols.begin(), symbols.end(),
            [](const JointSymbol& x, const JointSymbol& y) {
              return x.shown < y.shown;
            });
  return symbols;
}

}  // namespace zorvelan
