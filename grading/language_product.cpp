// SPDX-License-Identifier: GPL-3.0-or-later
// The breadth-first walk of the product. Small products index their pairs
// in a table of every pair; large ones, where most pairs are never reached,
// in an open-addressed hash table.
#include "grading/language_product.hpp"

#include <algorithm>
#include <bit>
#include <cassert>
#include <limits>

namespace zorvelan {
namespace {

constexpr std::uint32_t kUnseen = std::numeric_limits<std::uint32_t>::max();
// Up to this many pairs in all, a table of every pair (4 bytes each).
constexpr std::uint64_t kMostTabledPairs = std::uint64_t{1} << 20;
// Marks a free slot; real keys are pair numbers, which stay below the number of pairs.
constexpr std::uint64_t kNoKey = std::numeric_limits<std::uint64_t>::max();

// The index of each pair reached, by the pair's number first x (second's
// states + 1) + second.
class PairIndex {
 public:
  explicit PairIndex(std::uint64_t pairs) : tabled_(pairs <= kMostTabledPairs) {
    if (tabled_) {
      table_.assign(pairs, kUnseen);
    } else {
      keys_.assign(kFirstSlots, kNoKey);
      values_.assign(kFirstSlots, kUnseen);
    }
  }

  // The pair's index, or `fresh` (stored) when it was not reached before.
  std::uint32_t FindOrAdd(std::uint64_t key, std::uint32_t fresh) {
    if (tabled_) {
      std::uint32_t& slot = table_[key];
      if (slot == kUnseen) {
        slot = fresh;
      }
      return slot;
    }
    // Growing ahead of the insertion keeps at least half the slots free, so a probe always meets a
    // free one and ends. With 4096 slots, the table doubles once 2048 are used.
    if ((used_ + 1) * 2 > keys_.size()) {
      Grow();
    }
    std::size_t slot = SlotOf(key);
    while (keys_[slot] != kNoKey) {
      if (keys_[slot] == key) {
        return values_[slot];
      }
      // The mask wraps past the last slot to the first, which works because the slot count is a
      // power of two.
      slot = (slot + 1) & (keys_.size() - 1);
    }
    keys_[slot] = key;
    values_[slot] = fresh;
    ++used_;
    return fresh;
  }

 private:
  static constexpr std::size_t kFirstSlots = std::size_t{1} << 12;

  [[nodiscard]] std::size_t SlotOf(std::uint64_t key) const {
    // Fibonacci hashing: the high bits of the product are well mixed.
    constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ULL;
    // For 4096 slots this is 12, so the shift by 52 leaves a slot from 0 to 4095. The slot count
    // must remain a power of two.
    const int bits = std::countr_zero(keys_.size());
    return static_cast<std::size_t>((key * kGolden) >> (64 - bits));
  }

  void Grow() {
    std::vector<std::uint64_t> keys(keys_.size() * 2, kNoKey);
    std::vector<std::uint32_t> values(keys.size(), kUnseen);
    // After the swap the members are the larger, empty arrays, so SlotOf already hashes for the
    // new size while the old entries are read from the locals. Keys are distinct, so only a free
    // slot is sought, and `used_` does not change.
    keys.swap(keys_);
    values.swap(values_);
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (keys[i] != kNoKey) {
        std::size_t slot = SlotOf(keys[i]);
        while (keys_[slot] != kNoKey) {
          slot = (slot + 1) & (keys_.size() - 1);
        }
        keys_[slot] = keys[i];
        values_[slot] = values[i];
      }
    }
  }

  bool tabled_;
  std::vector<std::uint32_t> table_;
  std::vector<std::uint64_t> keys_;
  std::vector<std::uint32_t> values_;
  std::size_t used_ = 0;
};

}  // namespace

bool FirstAccepts(const GradingDfa& first, ProductPair pair) {
  // The dead state's number equals the state count, so this test both rejects it and keeps the
  // read inside `accepting`.
  return pair.first < first.StateCount() && first.accepting[pair.first];
}

bool SecondAccepts(const GradingDfa& second, ProductPair pair) {
  return pair.second < second.StateCount() && second.accepting[pair.second];
}

LanguageProduct WalkProduct(const GradingDfa& first, const GradingDfa& second,
                            ProductWalk walk, std::size_t max_pairs) {
  assert(IsWellFormed(first) && IsWellFormed(second));
  LanguageProduct product;
  product.symbols = JointAlphabet(first, second);
  const std::size_t symbols = product.symbols.size();
  // One more than the states makes room for the dead one, so each pair has its own number: with 3
  // states in the second, pair (1, 2) is 1 x 4 + 2 = 6.
  const std::uint64_t second_states = second.StateCount() + 1;
  PairIndex index((first.StateCount() + 1) * second_states);
  // Records a pair only if its way has no counterexample yet; pairs arrive in the order of their
  // shortest strings, so the first is the one to keep. Returns true when the walk may stop.
  const auto note = [&](std::uint32_t at) {
    const ProductPair pair = product.pairs[at];
    const bool a = FirstAccepts(first, pair);
    const bool b = SecondAccepts(second, pair);
    if (a && !b && !product.first_only) {
      product.first_only = at;
    } else if (b && !a && !product.second_only) {
      product.second_only = at;
    }
    return walk == ProductWalk::kUntilBothDiffer && product.first_only &&
           product.second_only;
  };
  const ProductPair start{first.start, second.start};
  (void)index.FindOrAdd(start.first * second_states + start.second, 0);
  product.pairs.push_back(start);
  product.parent.push_back(kUnseen);
  product.via.push_back(0);
  // The start is examined before any step, so that the empty string can be a counterexample.
  if (note(0)) {
    return product;
  }
  // `pairs` doubles as the queue and grows during the loop, hence the index and the copy of
  // `from`: a push may move the elements.
  for (std::uint32_t at = 0; at < product.pairs.size(); ++at) {
    const ProductPair from = product.pairs[at];
    for (std::size_t s = 0; s < symbols; ++s) {
      const JointSymbol& symbol = product.symbols[s];
      const ProductPair to{
          NextOrDead(first, from.first, symbol.first_letter),
          NextOrDead(second, from.second, symbol.second_letter)};
      const auto fresh = static_cast<std::uint32_t>(product.pairs.size());
      const std::uint32_t reached =
          index.FindOrAdd(to.first * second_states + to.second, fresh);
      // Stored for pairs seen before as well, so that every pair has a full row of one entry per
      // symbol.
      if (walk == ProductWalk::kWhole) {
        product.next.push_back(reached);
      }
      // `fresh` is the current pair count, an index no stored pair has, so equality means the pair
      // is new.
      if (reached != fresh) {
        continue;
      }
      // The index already holds this pair but `pairs` does not, and `next` may name it; `whole`
      // stays false, and must be checked before the table is used.
      if (product.pairs.size() >= max_pairs) {
        product.too_large = true;
        return product;
      }
      product.pairs.push_back(to);
      product.parent.push_back(at);
      product.via.push_back(static_cast<std::uint16_t>(s));
      if (note(reached)) {
        return product;
      }
    }
  }
  product.whole = true;
  return product;
}

std::string StringTo(const LanguageProduct& product, std::uint32_t index) {
  std::string text;
  // Each parent was reached earlier than its child, so the indices fall until the start. The
  // symbols come out last first, hence the reversal; index 0 gives the empty string.
  while (index != 0) {
    text.push_back(
        static_cast<char>(product.symbols[product.via[index]].shown));
    index = product.parent[index];
  }
  std::reverse(text.begin(), text.end());
  return text;
}

}  // namespace zorvelan
