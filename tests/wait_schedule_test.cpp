// SPDX-License-Identifier: GPL-3.0-or-later
// WaitSchedule: short waits laid end to end do not drift; a wait after a
// long gap is not cut short.
#include "platform/wait_schedule.hpp"

#include <gtest/gtest.h>

namespace zorvelan {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;
using Duration = WaitSchedule::Duration;

// Runs `count` waits of `length`, each sleep waking `late` after its
// deadline and `work` spent drawing before the next wait; returns the end.
Duration RunWaits(WaitSchedule& schedule, Duration start, int count,
                  Duration length, Duration late, Duration work) {
  Duration now = start;
  for (int i = 0; i < count; ++i) {
    const Duration deadline = schedule.Deadline(now, length);
    now = std::max(now, deadline) + late + work;
  }
  return now;
}

TEST(WaitScheduleTest, ManyShortWaitsDoNotDrift) {
  WaitSchedule schedule;
  const Duration end = RunWaits(schedule, Duration{}, 2000, milliseconds(5),
                                microseconds(80), microseconds(150));
  // 10 s of waits; drift would add 2000 x 230 us = 0.46 s.
  EXPECT_LT(end, milliseconds(10'000) + milliseconds(1));
}

TEST(WaitScheduleTest, EachWaitIsWholeAfterAGap) {
  WaitSchedule schedule;
  static_cast<void>(schedule.Deadline(Duration{}, milliseconds(100)));
  // The program then waited 3 s for a key.
  const Duration now = milliseconds(3100);
  EXPECT_EQ(schedule.Deadline(now, milliseconds(500)), now + milliseconds(500));
}

TEST(WaitScheduleTest, CatchesUpOnlyALittle) {
  WaitSchedule schedule;
  static_cast<void>(schedule.Deadline(Duration{}, milliseconds(100)));
  const Duration late = milliseconds(100) + WaitSchedule::kLongestCatchUp;
  EXPECT_EQ(schedule.Deadline(late, milliseconds(50)),
            milliseconds(100) + milliseconds(50));
  const Duration later =
      milliseconds(150) + WaitSchedule::kLongestCatchUp + microseconds(1);
  EXPECT_EQ(schedule.Deadline(later, milliseconds(50)),
            later + milliseconds(50));
}

TEST(WaitScheduleTest, ZeroWaitEndsAtOnce) {
  WaitSchedule schedule;
  EXPECT_EQ(schedule.Deadline(milliseconds(7), Duration{}), milliseconds(7));
}

TEST(WaitScheduleTest, PostponedWaitsKeepTheirLengths) {
  WaitSchedule schedule;
  static_cast<void>(schedule.Deadline(Duration{}, milliseconds(100)));
  // The program was stopped for 2 s during that wait.
  schedule.Postpone(milliseconds(2000));
  EXPECT_EQ(schedule.Deadline(milliseconds(2100), milliseconds(100)),
            milliseconds(2200));
}

TEST(WaitScheduleTest, AFreshStartDoesNotCatchUp) {
  WaitSchedule schedule;
  static_cast<void>(schedule.Deadline(Duration{}, milliseconds(100)));
  schedule.StartAfresh();
  // 6 ms after the last deadline, well within a catch-up.
  EXPECT_EQ(schedule.Deadline(milliseconds(106), microseconds(100)),
            milliseconds(106) + microseconds(100));
}

}  // namespace
}  // namespace zorvelan
