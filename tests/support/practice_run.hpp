// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program practising one line, for the practice's tests: the
// student's keys a second apart once the panel is up, a snapshot before
// each, and what follows the run.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/program.hpp"
#include "platform/pc_keys.hpp"
#include "tests/support/panel_run.hpp"
#include "tests/support/program_fixture.hpp"

namespace zorvelan::testing {

// Past the quick fill of the bar after the last step.
constexpr std::uint64_t kAfterTheRunMs = 10000;
// How much later everything comes when a box at start-up (a report that
// takes no row) is answered first, with Enter at kStartBoxAnsweredAt.
constexpr std::uint64_t kStartBoxShiftMs = 10000;
constexpr std::uint64_t kStartBoxAnsweredAt = kMainWindowShownAt + 8000;

// Whether a box at start-up is answered before the line is typed.
enum class StartBox : std::uint8_t { kNone, kAnswered };

// The whole program practising `line`: one key at each of `keys`' times,
// a snapshot just before each, then `after` once the run is over. With no
// line, the program's own (a teacher's set) is practised.
struct PracticeRun {
  PracticeRun(const std::string& line, const std::vector<std::uint8_t>& keys,
              const std::string& after = "N",
              StartBox start_box = StartBox::kNone)
      : shift(start_box == StartBox::kAnswered ? kStartBoxShiftMs : 0) {
    f.machine.KeysAt(kAboutEnterAt, {pc_key::kEnter});
    if (start_box == StartBox::kAnswered) {
      f.machine.SnapshotAt(kStartBoxAnsweredAt - 1);
      f.machine.KeysAt(kStartBoxAnsweredAt, {pc_key::kEnter});
    }
    if (!line.empty()) {
      f.machine.TypeAt(kTypedAt + shift, line + "\r");
    }
    for (std::size_t k = 0; k < keys.size(); ++k) {
      f.machine.SnapshotAt(At(static_cast<int>(k)) - 1);
      f.machine.KeysAt(At(static_cast<int>(k)), {keys[k]});
    }
    after_at = At(static_cast<int>(keys.size())) + kAfterTheRunMs;
    f.machine.SnapshotAt(after_at - 1);
    f.machine.TypeAt(after_at, after);
  }

  // When key `key` is pressed.
  std::uint64_t At(int key) const { return KeyTime(key) + shift; }

  ProgramResult Run(const AutomatonDefinition& definition = BuiltInDefinition(),
                    const std::string& report = "") {
    ProgramOptions options{.step_by_step = false,
                           .fast = false,
                           .practice = true,
                           .report_path = report};
    return Run(options, definition);
  }
  // With the practice's options beyond the report.
  ProgramResult Run(ProgramOptions options,
                    const AutomatonDefinition& definition) {
    options.practice = true;
    f.platform = std::make_unique<Platform>(f.machine, f.heap_bytes);
    return RunProgram(*f.platform, options, definition);
  }

  // The screen while the program waits for key `key`.
  const VideoPage& Waiting(int key) const {
    return f.machine.Snapshot(At(key) - 1);
  }
  const VideoPage& AfterTheRun() const {
    return f.machine.Snapshot(after_at - 1);
  }

  const VideoPage& StartBoxShown() const {
    return f.machine.Snapshot(kStartBoxAnsweredAt - 1);
  }

  std::uint64_t shift = 0;
  ProgramFixture f;
  std::uint64_t after_at = 0;
};

}  // namespace zorvelan::testing
