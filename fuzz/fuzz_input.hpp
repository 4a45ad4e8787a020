// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzzers' way of reading choices off the front of an input: a byte, a
// number, a flag, then the rest as data. Plain, so that a harness builds
// under any compiler and its saved inputs replay without libFuzzer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zorvelan::fuzz {

class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size)
      : rest_(reinterpret_cast<const char*>(data), size) {}

  // The next byte, or 0 once the input is used up.
  std::uint8_t Byte() {
    if (rest_.empty()) {
      return 0;
    }
    const auto byte = static_cast<std::uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return byte;
  }

  std::uint32_t Number() {
    std::uint32_t number = 0;
    for (int i = 0; i < 4; ++i) {
      number = (number << 8) | Byte();
    }
    return number;
  }

  bool empty() const { return rest_.empty(); }
  std::string_view Rest() const { return rest_; }

 private:
  std::string_view rest_;
};

// A small generator for choices made from a seed the input gives, such as
// where to split it.
class SplitMix {
 public:
  explicit SplitMix(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }

 private:
  std::uint64_t state_;
};

}  // namespace zorvelan::fuzz

// A failed check: reported and ended the same way under libFuzzer and in
// the replay, which counts the input as a failure.
#define ZORVELAN_FUZZ_CHECK(condition)                        \
  do {                                                        \
    if (!(condition)) {                                       \
      ::zorvelan::fuzz::Fail(#condition, __FILE__, __LINE__); \
    }                                                         \
  } while (false)

namespace zorvelan::fuzz {
[[noreturn]] void Fail(const char* condition, const char* file, int line);
}  // namespace zorvelan::fuzz
