// SPDX-License-Identifier: GPL-3.0-or-later
// The product of two automata, walked breadth first from the pair of their
// starts over their joint symbols, each in the order of the bytes that
// write them: so the pairs come in the order of the shortest strings that
// reach them, shortest first and then in code page 437 order, and the first
// pair where one automaton accepts and the other does not ends the shortest
// counterexample. A missing next state is a dead state of its own, which
// accepts nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "grading/grading_dfa.hpp"
#include "grading/joint_alphabet.hpp"

namespace zorvelan {

// The most pairs of states a walk holds: about a hundred megabytes. Two
// automata of ten thousand states each that accept the same language come
// to ten thousand pairs; two whose product passes it are not compared.
inline constexpr std::size_t kMaxProductPairs = std::size_t{1} << 21;

struct ProductPair {
  // A state of each automaton; its state count stands for its dead state.
  std::uint32_t first = 0;
  std::uint32_t second = 0;
};

enum class ProductWalk : std::uint8_t {
  // Until a counterexample each way is found, or every pair is reached.
  kUntilBothDiffer,
  // Every pair reached, with the table of the product's next pairs.
  kWhole,
};

struct LanguageProduct {
  std::vector<JointSymbol> symbols;
  std::vector<ProductPair> pairs;  // in the order reached; the start first
  // Where each pair was first reached from, and by which symbol; the start
  // has none.
  std::vector<std::uint32_t> parent;
  std::vector<std::uint16_t> via;
  // With ProductWalk::kWhole: pair x symbol count + symbol, the next pair.
  std::vector<std::uint32_t> next;
  // The first pair reached where only the first accepts, and the first
  // where only the second does.
  std::optional<std::uint32_t> first_only;
  std::optional<std::uint32_t> second_only;
  bool whole = false;      // every pair reachable was reached
  bool too_large = false;  // the walk stopped at kMaxProductPairs
};

[[nodiscard]] LanguageProduct WalkProduct(
    const GradingDfa& first, const GradingDfa& second, ProductWalk walk,
    std::size_t max_pairs = kMaxProductPairs);

// Whether each automaton accepts in `pair`.
[[nodiscard]] bool FirstAccepts(const GradingDfa& first, ProductPair pair);
[[nodiscard]] bool SecondAccepts(const GradingDfa& second, ProductPair pair);

// The string (code page 437) that first reached pair `index`.
[[nodiscard]] std::string StringTo(const LanguageProduct& product,
                                   std::uint32_t index);

// The next state of `dfa` from `state` (its state count for the dead one)
// on `letter`.
[[nodiscard]] inline std::uint32_t NextOrDead(const GradingDfa& dfa,
                                              std::uint32_t state,
                                              std::uint16_t letter) {
  const auto dead = static_cast<std::uint32_t>(dfa.StateCount());
  if (state == dead || letter == kNoLetter) {
    return dead;
  }
  const std::uint32_t to = dfa.Next(state, letter);
  return to == kNoGradingState ? dead : to;
}

}  // namespace zorvelan
