// SPDX-License-Identifier: GPL-3.0-or-later
// The bounded heap: first fit, free total against the largest block, and
// neighbours merged on release.
#include "platform/bounded_heap.hpp"

#include <gtest/gtest.h>

namespace zorvelan {
namespace {

TEST(BoundedHeapTest, FreeTotalCountsEveryFreeByte) {
  BoundedHeap heap(100);
  const auto a = heap.Allocate(30);
  const auto b = heap.Allocate(30);
  const auto c = heap.Allocate(30);
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(heap.FreeTotal(), 10u);
  heap.Release(*a);
  heap.Release(*c);
  EXPECT_EQ(heap.FreeTotal(), 70u);
  // 70 bytes free in all, but in pieces of 30 and 40: 50 do not fit.
  EXPECT_FALSE(heap.Allocate(50));
  EXPECT_TRUE(heap.Allocate(40));
}

TEST(BoundedHeapTest, ReleasedNeighboursMergeIntoOneBlock) {
  BoundedHeap heap(90);
  const auto a = heap.Allocate(30);
  const auto b = heap.Allocate(30);
  const auto c = heap.Allocate(30);
  heap.Release(*a);
  heap.Release(*c);
  heap.Release(*b);  // merges with both sides
  const auto whole = heap.Allocate(90);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->offset, 0u);
}

TEST(BoundedHeapTest, BlocksDoNotOverlap) {
  BoundedHeap heap(64);
  auto a = heap.Allocate(16);
  auto b = heap.Allocate(16);
  std::fill(heap.Bytes(*a).begin(), heap.Bytes(*a).end(), 0xAA);
  std::fill(heap.Bytes(*b).begin(), heap.Bytes(*b).end(), 0xBB);
  for (const auto byte : heap.Bytes(*a)) {
    EXPECT_EQ(byte, 0xAA);
  }
}

TEST(BoundedHeapTest, ExactFitAndExhaustion) {
  BoundedHeap heap(8);
  EXPECT_TRUE(heap.Allocate(8));
  EXPECT_EQ(heap.FreeTotal(), 0u);
  EXPECT_FALSE(heap.Allocate(1));
}

}  // namespace
}  // namespace zorvelan
