// SPDX-License-Identifier: GPL-3.0-or-later
// The machine's own services: its random numbers.
#include "platform/machine.hpp"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "platform/headless/headless_machine.hpp"

namespace zorvelan {
namespace {

constexpr std::size_t kHeap = 64;

// The same values on every run and with every standard library: the run
// screen's tones come from this sequence.
TEST(MachineTest, RandomBelowGivesTheFixedSequence) {
  HeadlessMachine device;
  Machine machine(device, kHeap);
  constexpr std::array<std::uint32_t, 10> kFirstTen = {814, 135, 905, 835, 126,
                                                       968, 913, 221, 632, 308};
  for (std::size_t i = 0; i < kFirstTen.size(); ++i) {
    EXPECT_EQ(machine.RandomBelow(1000), kFirstTen[i]) << "value " << i;
  }
  // A new machine starts the sequence again.
  Machine again(device, kHeap);
  EXPECT_EQ(again.RandomBelow(1000), kFirstTen[0]);
  // The bound scales the same draws: these are the next ones below 7.
  constexpr std::array<std::uint32_t, 8> kBelowSeven = {5, 0, 6, 5, 0, 6, 6, 1};
  Machine seven(device, kHeap);
  for (std::size_t i = 0; i < kBelowSeven.size(); ++i) {
    EXPECT_EQ(seven.RandomBelow(7), kBelowSeven[i]) << "value " << i;
  }
}

TEST(MachineTest, RandomBelowStaysBelowItsBoundAndReachesEveryValue) {
  HeadlessMachine device;
  Machine machine(device, kHeap);
  for (const std::uint32_t bound : {1u, 2u, 7u, 1000u}) {
    std::set<std::uint32_t> seen;
    for (int i = 0; i < 20000; ++i) {
      const std::uint32_t value = machine.RandomBelow(bound);
      ASSERT_LT(value, bound);
      seen.insert(value);
    }
    EXPECT_EQ(seen.size(), bound) << "bound " << bound;
  }
}

}  // namespace
}  // namespace zorvelan
