// SPDX-License-Identifier: GPL-3.0-or-later
// The ordered pipeline over oneTBB's parallel_pipeline, whose read and
// write filters run serially in order and a finishing filter, when there
// is one, in parallel after them; the browser's build has no threads and
// runs the plain loop alone.
#include "platform/ordered_pipeline.hpp"

#include <algorithm>
#include <cassert>
#include <mutex>
#include <numeric>
#include <vector>

#ifndef __EMSCRIPTEN__
#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/info.h>
#include <oneapi/tbb/parallel_pipeline.h>
#include <oneapi/tbb/task_arena.h>
#endif

namespace zorvelan {
namespace {

void RunInTurn(const OrderedStages& stages) {
  while (stages.read(0)) {
    stages.work(0);
    stages.write(0);
    if (stages.finish) {
      stages.finish(0);
    }
  }
}

#ifndef __EMSCRIPTEN__
// The slots not in use. The pipeline lets no more items live than there are
// slots, and an item gives its slot back before it leaves the last stage:
// whenever an item is read, a slot is free.
class FreeSlots {
 public:
  explicit FreeSlots(std::size_t slots) : free_(slots) {
    std::iota(free_.rbegin(), free_.rend(), std::size_t{0});
  }
  [[nodiscard]] std::size_t Take() {
    const std::lock_guard lock(mutex_);
    assert(!free_.empty());
    const std::size_t slot = free_.back();
    free_.pop_back();
    return slot;
  }
  void Give(std::size_t slot) {
    const std::lock_guard lock(mutex_);
    free_.push_back(slot);
  }

 private:
  std::mutex mutex_;
  std::vector<std::size_t> free_;
};
#endif

}  // namespace

unsigned PipelineThreads(unsigned requested) {
#ifdef __EMSCRIPTEN__
  (void)requested;
  return 1;
#else
  if (requested != 0) {
    return requested;
  }
  // The cores this process may run on (its affinity mask, a container's
  // limit), not the machine's: more would only wait for each other.
  return static_cast<unsigned>(std::max(1, tbb::info::default_concurrency()));
#endif
}

void RunOrderedPipeline(unsigned threads, std::size_t slots,
                        const OrderedStages& stages) {
  assert(slots > 0);
#ifndef __EMSCRIPTEN__
  if (threads > 1 && slots > 1) {
    FreeSlots free_slots(slots);
    // Threads asked for beyond the cores the process may use are given all
    // the same, instead of the library warning on standard error that it
    // holds them back.
    const tbb::global_control allowed(
        tbb::global_control::max_allowed_parallelism, threads);
    tbb::task_arena arena(static_cast<int>(threads));
    const auto read = tbb::make_filter<void, std::size_t>(
        tbb::filter_mode::serial_in_order,
        [&](tbb::flow_control& control) -> std::size_t {
          const std::size_t slot = free_slots.Take();
          if (!stages.read(slot)) {
            free_slots.Give(slot);
            control.stop();
          }
          return slot;
        });
    const auto work = tbb::make_filter<std::size_t, std::size_t>(
        tbb::filter_mode::parallel, [&](std::size_t slot) {
          stages.work(slot);
          return slot;
        });
    arena.execute([&] {
      if (!stages.finish) {
        tbb::parallel_pipeline(slots, read & work &
                                          tbb::make_filter<std::size_t, void>(
                                              tbb::filter_mode::serial_in_order,
                                              [&](std::size_t slot) {
                                                stages.write(slot);
                                                free_slots.Give(slot);
                                              }));
        return;
      }
      tbb::parallel_pipeline(
          slots, read & work &
                     tbb::make_filter<std::size_t, std::size_t>(
                         tbb::filter_mode::serial_in_order,
                         [&](std::size_t slot) {
                           stages.write(slot);
                           return slot;
                         }) &
                     tbb::make_filter<std::size_t, void>(
                         tbb::filter_mode::parallel, [&](std::size_t slot) {
                           stages.finish(slot);
                           free_slots.Give(slot);
                         }));
    });
    return;
  }
#endif
  (void)threads;
  (void)slots;
  RunInTurn(stages);
}

}  // namespace zorvelan
