// SPDX-License-Identifier: GPL-3.0-or-later
// A session (the toolkit and the messages layer's state) on a fresh
// headless machine, for tests of everything that draws.
#pragma once

#include <cstddef>

#include "messages/session.hpp"
#include "platform/headless/headless_machine.hpp"
#include "platform/platform.hpp"
#include "platform/program_end.hpp"
#include "toolkit/toolkit.hpp"

namespace zorvelan::testing {

// Stands in for the heap-overflow screen: counts its calls and ends with
// its exit code at once, so a test sees it happen.
class RecordingHeapExhausted final : public HeapExhaustedHandler {
 public:
  [[noreturn]] void HeapExhausted(Toolkit&) const override {
    ++calls;
    throw ProgramEnd{ProgramEnd::Kind::kTerminated, 203};
  }
  mutable int calls = 0;
};

// A session whose sound cues are left out, pauses and all (the alarms that
// sound whatever the switch still sound).
inline constexpr SessionSwitches kSoundOff{.sound_enabled = false};

struct ToolkitFixture {
  explicit ToolkitFixture(HeadlessMachine::Options options = {},
                          std::size_t heap_bytes = kHeapBytes,
                          const SessionSwitches& switches = {})
      : machine(options),
        platform(machine, heap_bytes),
        tk(platform, heap_exhausted, switches) {}

  HeadlessMachine machine;
  Platform platform;
  RecordingHeapExhausted heap_exhausted;
  Session tk;
};

}  // namespace zorvelan::testing
