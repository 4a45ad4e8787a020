// SPDX-License-Identifier: GPL-3.0-or-later
// A heap of a fixed number of bytes, as the program's run-time gives it:
// first fit over a free list, neighbours merged on release. Pure logic.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace zorvelan {

struct HeapBlock {
  std::size_t offset = 0;
  std::size_t size = 0;
  friend bool operator==(const HeapBlock&, const HeapBlock&) = default;
};

class BoundedHeap {
 public:
  explicit BoundedHeap(std::size_t capacity);

  // nullopt when no single free block can hold `size` bytes.
  [[nodiscard]] std::optional<HeapBlock> Allocate(std::size_t size);
  void Release(HeapBlock block);
  // The sum of all free bytes, not the largest free block.
  [[nodiscard]] std::size_t FreeTotal() const { return free_total_; }
  [[nodiscard]] std::size_t Capacity() const { return memory_.size(); }

  [[nodiscard]] std::span<std::uint8_t> Bytes(HeapBlock block);

 private:
  std::vector<std::uint8_t> memory_;
  std::map<std::size_t, std::size_t> free_;  // offset -> size
  std::size_t free_total_;
};

}  // namespace zorvelan
