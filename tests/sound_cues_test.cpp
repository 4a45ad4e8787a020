// SPDX-License-Identifier: GPL-3.0-or-later
// The tone and the alarm sweep, as the headless machine's speaker records
// them in virtual time.
#include "messages/sound_cues.hpp"

#include <gtest/gtest.h>

#include "tests/support/toolkit_fixture.hpp"

namespace zorvelan {
namespace {

using Event = HeadlessMachine::SpeakerEvent;
using testing::ToolkitFixture;

// Tone takes milliseconds, while the log's times are in microseconds; a frequency of 0 marks the
// speaker going off.
TEST(ToneTest, SoundsForItsDurationThenStops) {
  ToolkitFixture f;
  Tone(f.tk, 450, 50);
  EXPECT_EQ(f.machine.SpeakerLog(),
            (std::vector<Event>{{0, 450}, {50'000, 0}}));
  EXPECT_EQ(f.machine.NowMs(), 50u);
}

// Both events carry the same time, so a zero duration still touches the speaker but takes no
// virtual time.
TEST(ToneTest, ZeroDurationSwitchesOnAndAtOnceOff) {
  ToolkitFixture f;
  Tone(f.tk, 800, 0);
  EXPECT_EQ(f.machine.SpeakerLog(), (std::vector<Event>{{0, 800}, {0, 0}}));
}

// No switch-on is logged, yet the switch-off comes after the full 50 ms, so the timing is the same
// as for an audible tone.
TEST(ToneTest, InaudibleFrequencyIsASilentWaitOfTheFullLength) {
  for (const std::uint16_t hertz : {0, 10, 18}) {
    ToolkitFixture f;
    Tone(f.tk, hertz, 50);
    EXPECT_EQ(f.machine.SpeakerLog(), (std::vector<Event>{{50'000, 0}}))
        << hertz;
    EXPECT_EQ(f.machine.NowMs(), 50u) << hertz;
  }
}

TEST(AlarmSweepTest, NothingForZeroOrLess) {
  for (const std::int16_t count : {0, -2}) {
    ToolkitFixture f;
    AlarmSweep(f.tk, count);
    EXPECT_TRUE(f.machine.SpeakerLog().empty()) << count;
    EXPECT_EQ(f.machine.NowUs(), 0u) << count;
  }
}

TEST(AlarmSweepTest, OneSweepRisesHertzByHertzThenRests) {
  ToolkitFixture f;
  AlarmSweep(f.tk, 1);
  const auto& log = f.machine.SpeakerLog();
  // From 440 to 3520 Hz inclusive there are 3520 - 440 + 1 = 3081 frequencies; the one event more
  // is the switch-off.
  ASSERT_EQ(log.size(), 3081u + 1);
  for (std::size_t i = 0; i < 3081; ++i) {
    ASSERT_EQ(log[i].hertz, 440 + i) << i;
    ASSERT_EQ(log[i].at_us, i * kSweepStepMicroseconds) << i;
  }
  const std::uint64_t sweep_us = 3081 * kSweepStepMicroseconds;
  EXPECT_EQ(log.back(), (Event{sweep_us, 0}));
  // The 25 ms rest comes after the switch-off even when no further sweep follows.
  EXPECT_EQ(f.machine.NowUs(), sweep_us + 25'000);
  EXPECT_LT(sweep_us, 1'000'000u) << "a sweep lasts a fraction of a second";
}

TEST(AlarmSweepTest, RepeatsWithTheRestBetween) {
  ToolkitFixture f;
  AlarmSweep(f.tk, 3);
  int offs = 0;
  for (const Event& e : f.machine.SpeakerLog()) {
    offs += e.hertz == 0 ? 1 : 0;
  }
  EXPECT_EQ(offs, 3);
  EXPECT_EQ(f.machine.SpeakerLog().size(), 3u * 3082);
  // Three rests, not two: the last sweep has its own.
  EXPECT_EQ(f.machine.NowUs(), 3 * (3081 * kSweepStepMicroseconds + 25'000));
}

}  // namespace
}  // namespace zorvelan
