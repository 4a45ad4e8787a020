// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the ordered pipeline: every item written once, in the order
// read, on any number of threads, and no slot read again before it is
// written, or finished when there is a last stage on several threads.
#include "platform/ordered_pipeline.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <vector>

namespace zorvelan {
namespace {

TEST(OrderedPipelineTest, WritesEachItemOnceInTheOrderRead) {
  constexpr std::size_t kItems = 2000;
  for (const bool finished : {false, true}) {
    for (const unsigned threads : {1u, 2u, 3u, 8u}) {
      for (const std::size_t slots :
           {std::size_t{1}, std::size_t{2}, std::size_t{5}}) {
        SCOPED_TRACE(std::to_string(threads) + " threads, " +
                     std::to_string(slots) + " slots" +
                     (finished ? ", finished after writing" : ""));
        struct Slot {
          std::size_t item = 0;
          std::uint64_t result = 0;
          bool written = true;  // free to read into
        };
        std::vector<Slot> ring(slots);
        std::size_t read = 0;
        std::vector<std::size_t> written;
        std::atomic<int> overwritten = 0;
        std::vector<std::atomic<int>> finishes(kItems);
        OrderedStages stages{.read =
                                 [&](std::size_t slot) {
                                   if (read == kItems) {
                                     return false;
                                   }
                                   if (!ring[slot].written) {
                                     ++overwritten;
                                   }
                                   ring[slot] = {read++, 0, false};
                                   return true;
                                 },
                             // Work of very different lengths, so that items
                             // finish out of order on several threads.
                             .work =
                                 [&](std::size_t slot) {
                                   std::uint64_t x = ring[slot].item;
                                   for (std::size_t i = 0;
                                        i < (ring[slot].item % 7) * 500; ++i) {
                                     x = x * 6364136223846793005u + 1;
                                   }
                                   ring[slot].result = x | 1;
                                 },
                             .write =
                                 [&](std::size_t slot) {
                                   EXPECT_NE(ring[slot].result, 0u)
                                       << "written before done";
                                   written.push_back(ring[slot].item);
                                   ring[slot].written = !finished;
                                 },
                             .finish = nullptr};
        if (finished) {
          // Lengths of their own again, so that items leave out of order.
          stages.finish = [&](std::size_t slot) {
            std::uint64_t x = ring[slot].result;
            for (std::size_t i = 0; i < (ring[slot].item % 5) * 700; ++i) {
              x = x * 6364136223846793005u + 1;
            }
            ring[slot].result = x | 1;
            ++finishes[ring[slot].item];
            ring[slot].written = true;
          };
        }
        RunOrderedPipeline(threads, slots, stages);
        EXPECT_EQ(overwritten.load(), 0);
        ASSERT_EQ(written.size(), kItems);
        for (std::size_t i = 0; i < kItems; ++i) {
          ASSERT_EQ(written[i], i);
          if (finished) {
            ASSERT_EQ(finishes[i].load(), 1) << "item " << i;
          }
        }
      }
    }
  }
}

TEST(OrderedPipelineTest, ThreadsForAllCoresAreAtLeastOne) {
  EXPECT_GE(PipelineThreads(0), 1u);
  EXPECT_EQ(PipelineThreads(1), 1u);
}

}  // namespace
}  // namespace zorvelan
