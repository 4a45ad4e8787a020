// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program on a headless machine: set the starting picture and the
// script on `machine`, then Run.
#pragma once

#include <cstddef>
#include <memory>

#include "app/program.hpp"
#include "platform/headless/headless_machine.hpp"
#include "platform/platform.hpp"

namespace zorvelan::testing {

// Virtual times of the start-up for a script that closes the About box
// with Enter at kAboutClosedAt: the OK animation (350 ms), the 500 ms wait,
// then the banner (160 steps of 15 ms).
inline constexpr std::uint64_t kAboutEnterAt = 1000;
inline constexpr std::uint64_t kMainWindowShownAt = 1000 + 350 + 500 + 2400;
// A line typed a second after the main window shows.
inline constexpr std::uint64_t kTypedAt = kMainWindowShownAt + 1000;

struct ProgramFixture {
  explicit ProgramFixture(HeadlessMachine::Options options = {},
                          std::size_t heap_bytes = kHeapBytes)
      : machine(options), heap_bytes(heap_bytes) {}

  ProgramResult Run(const ProgramOptions& options = {}) {
    platform = std::make_unique<Platform>(machine, heap_bytes);
    return RunProgram(*platform, options);
  }
  // The same over `definition`, a loaded automaton's, say.
  ProgramResult Run(const ProgramOptions& options,
                    const AutomatonDefinition& definition) {
    platform = std::make_unique<Platform>(machine, heap_bytes);
    return RunProgram(*platform, options, definition);
  }

  HeadlessMachine machine;
  std::size_t heap_bytes;
  std::unique_ptr<Platform> platform;
};

}  // namespace zorvelan::testing
