// SPDX-License-Identifier: GPL-3.0-or-later
// The headless machine itself: scripted keys in order, the polls that let
// time run on, the mouse at virtual times, the clock and the end of a script.
#include "platform/headless/headless_machine.hpp"

#include <gtest/gtest.h>

#include "platform/program_end.hpp"

namespace zorvelan {
namespace {

// Each test builds its own machine, schedules events at virtual milliseconds, moves the clock by
// reading, polling or waiting, and checks what arrived and when. Keys are delivered by time, and
// those with the same time in the order they were scheduled, as "b" before 'c' here.
TEST(HeadlessMachineTest, KeysComeInOrderAndReadingWaitsForThem) {
  HeadlessMachine m;
  m.TypeAt(200, "b");
  m.TypeAt(100, "a");
  m.KeysAt(200, {'c'});
  EXPECT_EQ(m.KeyRead(), 'a');
  EXPECT_EQ(m.NowMs(), 100u);
  EXPECT_EQ(m.KeyRead(), 'b');
  EXPECT_EQ(m.KeyRead(), 'c');
  EXPECT_EQ(m.NowMs(), 200u);
}

TEST(HeadlessMachineTest, KeysTypedDuringAWaitAreKept) {
  HeadlessMachine m;
  m.TypeAt(10, "xy");
  // Wait takes microseconds while the script is in milliseconds, so this passes the keys at 10 and
  // ends at 500.
  m.Wait(500'000);
  EXPECT_TRUE(m.KeyWaiting());
  EXPECT_EQ(m.KeyRead(), 'x');
  EXPECT_EQ(m.KeyRead(), 'y');
  EXPECT_EQ(m.NowMs(), 500u);
}

TEST(HeadlessMachineTest, APollFindsNothingOnceThenTimeRunsToTheNextEvent) {
  HeadlessMachine m;
  m.MouseOnCellAt(300, 5, 5, 1);
  m.TypeAt(700, "k");
  EXPECT_FALSE(m.KeyWaiting());
  EXPECT_EQ(m.NowMs(), 0u) << "the first poll at an instant returns at once";
  EXPECT_FALSE(m.KeyWaiting());
  EXPECT_EQ(m.NowMs(), 300u) << "the mouse changed";
  EXPECT_EQ(m.MouseState().buttons, 1);
  // Cells are eight units wide and count from 1: (5 - 1) * 8 = 32.
  EXPECT_EQ(m.MouseState().x, 32);
  // The clock has just moved to 300, so one poll again returns at once; the next runs on to the
  // key at 700.
  EXPECT_FALSE(m.KeyWaiting());
  EXPECT_TRUE(m.KeyWaiting());
  EXPECT_EQ(m.NowMs(), 700u);
}

TEST(HeadlessMachineTest, WithoutAMouseNoButtonIsEverDown) {
  HeadlessMachine m({.mouse_installed = false});
  m.MouseOnCellAt(0, 5, 5, 3);
  EXPECT_EQ(m.MouseState().buttons, 0);
}

TEST(HeadlessMachineTest, AnExhaustedScriptEndsTheRun) {
  HeadlessMachine m;
  try {
    m.KeyRead();
    FAIL();
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exit_code, kScriptExhaustedExitCode);
  }
  EXPECT_TRUE(m.ScriptExhausted());
  HeadlessMachine polled;
  // The first poll is free even with an empty script; the second has no event to run to.
  EXPECT_FALSE(polled.KeyWaiting());
  EXPECT_THROW(polled.KeyWaiting(), ProgramEnd);
}

TEST(HeadlessMachineTest, ClockRunsFromTheStartTimeAndWrapsAtMidnight) {
  HeadlessMachine m({.start_time = {23, 59, 59, 50}});
  // 50 + 99 hundredths make 149, which carries through midnight and leaves 49.
  m.Wait(990'000);
  const TimeOfDay t = m.ClockRead();
  EXPECT_EQ(t.hours, 0);
  EXPECT_EQ(t.minutes, 0);
  EXPECT_EQ(t.seconds, 0);
  EXPECT_EQ(t.hundredths, 49);
}

TEST(HeadlessMachineTest, ProbesSeeTheScreenAsItStandsAtTheirTime) {
  HeadlessMachine m;
  // 150 falls inside the second wait, from 100 to 200, while 'b' stands.
  m.SnapshotAt(150);
  m.Video()[0] = 'a';
  m.Wait(100'000);
  m.Video()[0] = 'b';
  m.Wait(100'000);
  m.Video()[0] = 'c';
  EXPECT_EQ(m.Snapshot(150)[0], 'b');
}

}  // namespace
}  // namespace zorvelan
