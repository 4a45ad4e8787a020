// SPDX-License-Identifier: GPL-3.0-or-later
// The ordered pipeline over oneTBB's parallel_pipeline, whose first and
// last filters run serially in order; the browser's build has no threads
// and runs the plain loop alone.
#include "platform/ordered_pipeline.hpp"

#include <algorithm>
#include <cassert>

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
  }
}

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
    // Item k goes to slot k % slots. With no more live tokens than slots,
    // item k is read only once item k - slots has left the last filter,
    // which takes the items in order: its slot is free again.
    std::size_t next = 0;
    // Threads asked for beyond the cores the process may use are given all
    // the same, instead of the library warning on standard error that it
    // holds them back.
    const tbb::global_control allowed(
        tbb::global_control::max_allowed_parallelism, threads);
    tbb::task_arena arena(static_cast<int>(threads));
    arena.execute([&] {
      tbb::parallel_pipeline(
          slots, tbb::make_filter<void, std::size_t>(
                     tbb::filter_mode::serial_in_order,
                     [&](tbb::flow_control& control) -> std::size_t {
                       const std::size_t slot = next;
                       if (!stages.read(slot)) {
                         control.stop();
                         return 0;
                       }
                       next = (next + 1) % slots;
                       return slot;
                     }) &
                     tbb::make_filter<std::size_t, std::size_t>(
                         tbb::filter_mode::parallel,
                         [&](std::size_t slot) {
                           stages.work(slot);
                           return slot;
                         }) &
                     tbb::make_filter<std::size_t, void>(
                         tbb::filter_mode::serial_in_order,
                         [&](std::size_t slot) { stages.write(slot); }));
    });
    return;
  }
#endif
  (void)threads;
  (void)slots;
  RunInTurn(stages);
}

}  // namespace zorvelan
