/*
 * Hands out ranges of one buffer, first fit from the lowest offset, tracking the free ranges by
 * offset. Allocate cuts a block from the front of a range; Release puts it back and joins it to
 * its neighbours, so no two free ranges stay adjacent.
 */
#include "platform/bounded_heap.hpp"

#include <cassert>

namespace zorvelan {

BoundedHeap::BoundedHeap(std::size_t capacity)
    : memory_(capacity), free_total_(capacity) {
  // No empty range is ever stored, so with zero capacity even a request for nothing fails.
  if (capacity > 0) {
    free_.emplace(0, capacity);
  }
}

std::optional<HeapBlock> BoundedHeap::Allocate(std::size_t size) {
  // A request for nothing still takes a byte, so every block is distinct.
  const std::size_t taken = size == 0 ? 1 : size;
  for (auto it = free_.begin(); it != free_.end(); ++it) {
    if (it->second < taken) {
      continue;
    }
    const HeapBlock block{it->first, taken};
    // Both values are read before the erase invalidates the iterator: 30 bytes from a 100-byte
    // range at 0 leave 70 at 30.
    const std::size_t rest = it->second - taken;
    const std::size_t rest_offset = it->first + taken;
    free_.erase(it);
    if (rest > 0) {
      free_.emplace(rest_offset, rest);
    }
    free_total_ -= taken;
    return block;
  }
  return std::nullopt;
}

void BoundedHeap::Release(HeapBlock block) {
  assert(block.offset + block.size <= memory_.size());
  auto [it, inserted] = free_.emplace(block.offset, block.size);
  assert(inserted && "block released twice");
  (void)inserted;
  free_total_ += block.size;
  // Merge with the following free block, then with the preceding one.
  if (auto next = std::next(it);
      next != free_.end() && it->first + it->second == next->first) {
    it->second += next->second;
    free_.erase(next);
  }
  if (it != free_.begin()) {
    auto prev = std::prev(it);
    if (prev->first + prev->second == it->first) {
      // Releasing 10..19 between free 0..9 and 20..29 leaves one range of 30 bytes at 0.
      prev->second += it->second;
      free_.erase(it);
    }
  }
}

std::span<std::uint8_t> BoundedHeap::Bytes(HeapBlock block) {
  assert(block.offset + block.size <= memory_.size());
  return std::span<std::uint8_t>(memory_).subspan(block.offset, block.size);
}

}  // namespace zorvelan
