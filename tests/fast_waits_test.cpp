// SPDX-License-Identifier: GPL-3.0-or-later
// The fast mode on the whole program: every wait, the alarm sweeps' steps
// and the tones included, lasts a tenth as long, and nothing else changes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/program.hpp"
#include "platform/pc_keys.hpp"
#include "tests/support/program_fixture.hpp"
#include "tests/support/screen_text.hpp"

namespace zorvelan {
namespace {

using testing::ProgramFixture;

// A whole session: the About box, a line rejected with 106 (its error box
// sounds the alarm), a second line accepted, and the way out. The script's
// times are for the default pace and are divided by `divisor`, so that a
// program whose every wait is that much shorter meets each key at the same
// point. With step_by_step, the keys that move the run on are in it too.
// Moments of the session at the default pace: the banner, the bar, the
// countdown, the error box, the result window, the second run.
constexpr std::uint64_t kLookedAt[] = {2000,  4000,  12000, 22500, 23500,
                                       26000, 45000, 70000, 90000};

struct ScriptedSession {
  ScriptedSession(std::uint64_t divisor, bool step_by_step) {
    const auto at = [divisor](std::uint64_t ms) { return ms / divisor; };
    for (const std::uint64_t ms : kLookedAt) {
      f.machine.SnapshotAt(at(ms));
    }
    f.machine.KeysAt(at(1000), {pc_key::kEnter});
    if (step_by_step) {
      f.machine.KeysAt(at(5000), {pc_key::kEnter});  // the introduction
    }
    f.machine.TypeAt(at(6000), " 3 2\r");
    std::uint64_t next = 6000 + 30 * 500 + 1000;
    if (step_by_step) {
      for (int key = 0; key < 4; ++key, next += 1000) {
        f.machine.KeysAt(at(next), {pc_key::kSpace});
      }
    }
    f.machine.KeysAt(at(next + 2000), {pc_key::kEnter});  // the error box
    next += 40000;
    f.machine.TypeAt(at(next), "S");
    f.machine.TypeAt(at(next + 1000), "7\r");
    next += 1000 + 30 * 500 + 1000;
    if (step_by_step) {
      f.machine.KeysAt(at(next), {pc_key::kEsc});
    }
    f.machine.TypeAt(at(next + 40000), "N");
    result = f.Run({.step_by_step = step_by_step, .fast = divisor != 1});
  }

  ProgramFixture f;
  ProgramResult result;
};

class FastWaitsTest : public ::testing::TestWithParam<bool> {};

TEST_P(FastWaitsTest, EveryWaitATenthAndTheSameScreens) {
  const bool step_by_step = GetParam();
  const ScriptedSession normal(1, step_by_step);
  const ScriptedSession fast(kFastWaitDivisor, step_by_step);
  ASSERT_EQ(normal.result.exit_code, 0);
  ASSERT_EQ(fast.result.exit_code, 0);
  ASSERT_FALSE(normal.f.machine.ScriptExhausted());
  ASSERT_FALSE(fast.f.machine.ScriptExhausted());

  const auto& slow_waits = normal.f.machine.Waits();
  const auto& fast_waits = fast.f.machine.Waits();
  ASSERT_EQ(fast_waits.size(), slow_waits.size());
  std::uint64_t waited = 0;
  for (std::size_t i = 0; i < slow_waits.size(); ++i) {
    EXPECT_EQ(std::uint64_t{fast_waits[i].microseconds} * kFastWaitDivisor,
              slow_waits[i].microseconds)
        << "wait " << i;
    EXPECT_EQ(fast_waits[i].at_us * kFastWaitDivisor, slow_waits[i].at_us)
        << "wait " << i;
    waited += slow_waits[i].microseconds;
  }
  // Step by step, the bar fills quickly after the last step.
  EXPECT_GT(waited, step_by_step ? 40'000'000u : 60'000'000u)
      << "two runs' worth of waits";
  EXPECT_EQ(fast.f.machine.NowUs() * kFastWaitDivisor,
            normal.f.machine.NowUs());

  // The same tones, a tenth as long: the alarm sweeps' steps included.
  const auto& slow_tones = normal.f.machine.SpeakerLog();
  const auto& fast_tones = fast.f.machine.SpeakerLog();
  ASSERT_EQ(fast_tones.size(), slow_tones.size());
  EXPECT_GT(slow_tones.size(), 3u * (3520 - 440)) << "three alarm sweeps";
  for (std::size_t i = 0; i < slow_tones.size(); ++i) {
    EXPECT_EQ(fast_tones[i].hertz, slow_tones[i].hertz) << "tone " << i;
    EXPECT_EQ(fast_tones[i].at_us * kFastWaitDivisor, slow_tones[i].at_us)
        << "tone " << i;
  }
  for (const std::uint64_t ms : kLookedAt) {
    EXPECT_EQ(testing::DescribeDifference(
                  normal.f.machine.Snapshot(ms),
                  fast.f.machine.Snapshot(ms / kFastWaitDivisor)),
              "")
        << ms << " ms";
  }
  // The elapsed time is the time the session took.
  EXPECT_EQ(fast.result.elapsed_line, step_by_step
                                          ? "Tiempo Transcurrido: 00:00:12.30"
                                          : "Tiempo Transcurrido: 00:00:11.90");
  EXPECT_EQ(normal.result.elapsed_line,
            step_by_step ? "Tiempo Transcurrido: 00:02:03.00"
                         : "Tiempo Transcurrido: 00:01:59.00");
}

INSTANTIATE_TEST_SUITE_P(Modes, FastWaitsTest, ::testing::Bool(),
                         [](const auto& info) {
                           return info.param ? "StepByStep" : "Default";
                         });

}  // namespace
}  // namespace zorvelan
