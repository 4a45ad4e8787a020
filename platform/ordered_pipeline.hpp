// SPDX-License-Identifier: GPL-3.0-or-later
// Work cut into items and done on several threads, with the items read
// and written one at a time, in the order they were read. The caller owns
// the items, as a ring of slots: the pipeline says which slot each stage
// works on and never lets a slot be read again before it is written, so
// the memory in use is bounded by the slots, whatever the input.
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
