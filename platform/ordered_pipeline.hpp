// SPDX-License-Identifier: GPL-3.0-or-later
// Work cut into items and done on several threads, with the items read
// and written one at a time, in the order they were read, and then, when
// the caller asks, finished on several threads again (written at a place
// the in-order stage chose). The caller owns the items, as slots: the
// pipeline says which slot each stage works on and never lets a slot be
// read again before it is done with, so the memory in use is bounded by
// the slots, whatever the input.
#pragma once

#include <cstddef>
#include <functional>

namespace zorvelan {

struct OrderedStages {
  // Fills the slot with the next item; false when there are no more (the
  // slot is then left alone). Called one at a time.
  std::function<bool(std::size_t slot)> read;
  // Turns the slot's item into its output; called on any thread, for
  // several slots at once.
  std::function<void(std::size_t slot)> work;
  // Takes the slot's output, one slot at a time, in the order read.
  std::function<void(std::size_t slot)> write;
  // When given: called after `write`, on any thread, for several slots at
  // once; the slot is free again once it returns.
  std::function<void(std::size_t slot)> finish;
};

// The threads that `requested` means: 0 for every core of the machine.
// Where the program is built without threads, always 1.
[[nodiscard]] unsigned PipelineThreads(unsigned requested);

// Runs the stages with `threads` threads (as PipelineThreads counts them)
// over `slots` slots, at least one. With one thread it is a plain loop on
// the caller's thread. An exception in a stage stops the pipeline and is
// thrown from here.
void RunOrderedPipeline(unsigned threads, std::size_t slots,
                        const OrderedStages& stages);

}  // namespace zorvelan
