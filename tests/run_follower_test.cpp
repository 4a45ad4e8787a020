// SPDX-License-Identifier: GPL-3.0-or-later
// A run followed from outside the screen (the page's graph follows it) is
// the same run: the same cells at every moment and the same ending, with
// and without the step panel; and the follower is told the start and then
// each step, as the core's step loop takes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.hpp"
#include "automaton/run_screen_follower.hpp"
#include "platform/pc_keys.hpp"
#include "support/program_fixture.hpp"

namespace zorvelan {
namespace {

using testing::kAboutEnterAt;
using testing::kMainWindowShownAt;
using testing::ProgramFixture;

struct StepsHeard final : RunFollower {
  std::vector<std::string> heard;
  void Started(const AutomatonRun& run) override {
    heard.push_back("start " + std::to_string(static_cast<int>(run.state)));
  }
  void Stepped(const StepRecord& step) override {
    heard.push_back(std::to_string(step.index) + ": " +
                    std::to_string(static_cast<int>(step.state_before)) +
                    " -> " +
                    std::to_string(static_cast<int>(step.state_after)) +
                    (step.done ? " done" : ""));
  }
};

constexpr std::uint64_t kFollowedTypedAt = kMainWindowShownAt + 1000;
constexpr std::uint64_t kFollowedEnd = kFollowedTypedAt + 60000;
constexpr std::uint64_t kFollowedReadEvery = 50;

struct FollowedSession {
  std::vector<std::vector<std::uint8_t>> screens;
  int exit_code = 0;
};

FollowedSession RunFollowedLine(const ProgramOptions& options) {
  ProgramFixture f;
  f.machine.KeysAt(kAboutEnterAt, {pc_key::kEnter});
  std::uint64_t typed_at = kFollowedTypedAt;
  if (options.step_by_step) {
    f.machine.KeysAt(kMainWindowShownAt + 500, {pc_key::kEnter});
  }
  f.machine.TypeAt(typed_at, " -12\r");
  if (options.step_by_step) {
    f.machine.KeysAt(typed_at + 30000, {pc_key::kEsc});  // the rest unasked
  }
  f.machine.TypeAt(kFollowedEnd - 1000, "n");
  FollowedSession session;
  for (std::uint64_t t = 0; t < kFollowedEnd; t += kFollowedReadEvery) {
    f.machine.ProbeAt(t, [&session](const HeadlessMachine& machine) {
      const auto cells = machine.Cells();
      session.screens.emplace_back(cells.begin(), cells.end());
    });
  }
  session.exit_code = f.Run(options).exit_code;
  return session;
}

TEST(RunFollowerTest, AFollowedRunIsTheSameRunToldStepByStep) {
  for (const bool steps : {false, true}) {
    SCOPED_TRACE(steps ? "--pasos" : "plain");
    ProgramOptions options;
    options.step_by_step = steps;
    const FollowedSession alone = RunFollowedLine(options);
    StepsHeard follower;
    options.follower = &follower;
    const FollowedSession followed = RunFollowedLine(options);
    EXPECT_EQ(followed.exit_code, alone.exit_code);
    ASSERT_EQ(followed.screens.size(), alone.screens.size());
    for (std::size_t i = 0; i < alone.screens.size(); ++i) {
      ASSERT_EQ(followed.screens[i], alone.screens[i])
          << "at " << i * kFollowedReadEvery << " ms";
    }
    // Inicio 0, Signo 1, Dígitos 2: " -12" and its end.
    const std::vector<std::string> expected = {"start 0",   "1: 0 -> 0",
                                               "2: 0 -> 1", "3: 1 -> 2",
                                               "4: 2 -> 2", "5: 2 -> 2 done"};
    EXPECT_EQ(follower.heard, expected);
  }
}

}  // namespace
}  // namespace zorvelan
