// A toolkit on a fresh headless machine, for tests of everything that draws.
#pragma once

#include <cstddef>

#include "platform/headless/headless_machine.hpp"
#include "platform/platform.hpp"
#include "platform/program_end.hpp"
#include "toolkit/toolkit.hpp"

namespace zorvelan::testing {

// Counts the toolkit's calls upward; the heap-overflow screen is replaced by
// an exit with its code so a test sees it happen.
class RecordingHooks final : public ToolkitHooks {
 public:
  void StartClock() override { ++clock_starts; }
  [[noreturn]] void HeapExhausted() override {
    ++heap_exhaustions;
    throw ProgramEnd{ProgramEnd::Kind::kTerminated, 203};
  }
  int clock_starts = 0;
  int heap_exhaustions = 0;
};

struct ToolkitFixture {
  explicit ToolkitFixture(HeadlessMachine::Options options = {},
                          std::size_t heap_bytes = kHeapBytes)
      : machine(options), platform(machine, heap_bytes), tk(platform, hooks) {}

  HeadlessMachine machine;
  Platform platform;
  RecordingHooks hooks;
  Toolkit tk;
};

}  // namespace zorvelan::testing
