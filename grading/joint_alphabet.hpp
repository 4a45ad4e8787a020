// SPDX-License-Identifier: GPL-3.0-or-later
// The symbols two automata are compared over: the bytes that both treat
// alike make one symbol, so that the comparison walks a handful of symbols
// rather than 255 bytes. Each symbol is written with one of its bytes and
// weighs, for the mark, as many characters as it holds that either
// automaton names; the characters neither names weigh one together, the
// one symbol «other».
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "grading/grading_dfa.hpp"

namespace zorvelan {

struct JointSymbol {
  std::uint16_t first_letter = kNoLetter;   // its letter in the first
  std::uint16_t second_letter = kNoLetter;  // and in the second
  // The byte that writes it: its first that shows and can be typed (no
  // blank, no control code, no «;»), or failing that its first.
  std::uint8_t shown = 0;
  std::uint32_t weight = 0;
};

// The symbols of `first` and `second`, in code page 437 order of the bytes
// that write them: the order of the shortest counterexamples.
[[nodiscard]] std::vector<JointSymbol> JointAlphabet(const GradingDfa& first,
                                                     const GradingDfa& second);

// Whether `byte` is one a symbol is best written with.
[[nodiscard]] constexpr bool ShowsWell(std::uint8_t byte) {
  constexpr std::uint8_t kFirstGlyph = 33;  // past the blank
  constexpr std::uint8_t kDelete = 127;
  constexpr std::uint8_t kNoBreakSpace = 255;
  // The input field opens the help pages at «;» instead of typing it.
  return byte >= kFirstGlyph && byte != kDelete && byte != kNoBreakSpace &&
         byte != ';';
}

}  // namespace zorvelan
