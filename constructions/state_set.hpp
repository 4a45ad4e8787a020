// SPDX-License-Identifier: GPL-3.0-or-later
// A set of a nondeterministic automaton's states, one bit per state: the
// configuration of a run after each character, and a state of the subset
// construction.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace zorvelan {

class StateSet {
 public:
  StateSet() = default;
  // The empty set of an automaton of `state_count` states.
  explicit StateSet(std::size_t state_count)
      : size_(state_count), words_((state_count + kBits - 1) / kBits, 0) {}

  [[nodiscard]] std::size_t Universe() const { return size_; }
  void Insert(std::size_t state) {
    words_[state / kBits] |= std::uint64_t{1} << (state % kBits);
  }
  [[nodiscard]] bool Contains(std::size_t state) const {
    return ((words_[state / kBits] >> (state % kBits)) & 1U) != 0;
  }
  [[nodiscard]] bool Empty() const {
    for (const std::uint64_t word : words_) {
      if (word != 0) {
        return false;
      }
    }
    return true;
  }
  [[nodiscard]] std::size_t Count() const {
    std::size_t count = 0;
    for (const std::uint64_t word : words_) {
      count += static_cast<std::size_t>(std::popcount(word));
    }
    return count;
  }
  StateSet& operator|=(const StateSet& other) {
    for (std::size_t w = 0; w < words_.size(); ++w) {
      words_[w] |= other.words_[w];
    }
    return *this;
  }
  // The states of this set that `other` lacks.
  [[nodiscard]] StateSet Minus(const StateSet& other) const {
    StateSet rest = *this;
    for (std::size_t w = 0; w < words_.size(); ++w) {
      rest.words_[w] &= ~other.words_[w];
    }
    return rest;
  }
  [[nodiscard]] bool Intersects(const StateSet& other) const {
    for (std::size_t w = 0; w < words_.size(); ++w) {
      if ((words_[w] & other.words_[w]) != 0) {
        return true;
      }
    }
    return false;
  }
  // Calls on_state(index) for every state in the set, in increasing order.
  template <typename OnState>
  void ForEach(OnState&& on_state) const {
    for (std::size_t w = 0; w < words_.size(); ++w) {
      std::uint64_t word = words_[w];
      while (word != 0) {
        on_state(w * kBits + static_cast<std::size_t>(std::countr_zero(word)));
        word &= word - 1;
      }
    }
  }
  [[nodiscard]] std::vector<std::size_t> States() const {
    std::vector<std::size_t> states;
    ForEach([&](std::size_t state) { states.push_back(state); });
    return states;
  }
  [[nodiscard]] std::size_t Hash() const {
    std::size_t hash = size_;
    for (const std::uint64_t word : words_) {
      hash = hash * 0x9E3779B97F4A7C15ULL + std::hash<std::uint64_t>{}(word);
    }
    return hash;
  }

  friend bool operator==(const StateSet&, const StateSet&) = default;

 private:
  static constexpr std::size_t kBits = 64;
  std::size_t size_ = 0;
  std::vector<std::uint64_t> words_;
};

struct StateSetHash {
  std::size_t operator()(const StateSet& set) const { return set.Hash(); }
};

}  // namespace zorvelan
