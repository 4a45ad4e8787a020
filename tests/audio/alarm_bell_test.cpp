// SPDX-License-Identifier: GPL-3.0-or-later
// When an alarm starts, told from the speaker's calls and their times: once
// per alarm, however many sweeps it has, and never for a tone.
#include "platform/audio/alarm_bell.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messages/sound_cues.hpp"
#include "tests/support/toolkit_fixture.hpp"

namespace zorvelan {
namespace {

using Event = HeadlessMachine::SpeakerEvent;

// The moments (in microseconds) at which the bell rings for `calls`.
std::vector<std::uint64_t> Rings(const std::vector<Event>& calls) {
  // A new bell for each call, so nothing carries over from one log to the next; the whole log is
  // replayed in order.
  AlarmBell bell;
  std::vector<std::uint64_t> rings;
  for (const Event& call : calls) {
    // A frequency of 0 in the log stands for the speaker being switched off; any other is a
    // switch-on, which the bell answers with whether an alarm starts there.
    if (call.hertz == 0) {
      bell.Off(call.at_us);
    } else if (bell.On(call.hertz, call.at_us)) {
      rings.push_back(call.at_us);
    }
  }
  return rings;
}

struct Script {
  const char* name;
  std::vector<Event> calls;
  std::vector<std::uint64_t> rings;
  // GoogleTest finds this by argument-dependent lookup and prints the script's name for a failing
  // case instead of the bytes of the struct.
  friend void PrintTo(const Script& s, std::ostream* os) { *os << s.name; }
};

class AlarmBellScriptTest : public ::testing::TestWithParam<Script> {};

TEST_P(AlarmBellScriptTest, RingsAtTheStartOfEachAlarm) {
  EXPECT_EQ(Rings(GetParam().calls), GetParam().rings);
}

constexpr std::uint64_t kRest = AlarmBell::kLongestRestUs;

// A ring comes at the second frequency, not at the first switch-on, because until the frequency
// changes a sweep looks like a tone: 440 at 0 and 441 at 100 ring at 100. The limit is tried on
// both sides: off at 200 and on again at 200 + kRest is still the same alarm, while 201 + kRest
// starts a new one, which rings at its own first change, 301 + kRest. The names become part of the
// test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Scripts, AlarmBellScriptTest,
    ::testing::Values(Script{"ToneNeverRings", {{0, 450}, {50'000, 0}}, {}},
                      Script{"ToneSwitchedOnTwiceAtOneFrequency",
                             {{0, 450}, {10, 450}, {50'000, 0}},
                             {}},
                      Script{"SweepRingsAtItsFirstChange",
                             {{0, 440}, {100, 441}, {200, 442}, {300, 0}},
                             {100}},
                      Script{"SweepsAfterAShortRestAreOneAlarm",
                             {{0, 440},
                              {100, 441},
                              {200, 0},
                              {200 + kRest, 440},
                              {300 + kRest, 441},
                              {400 + kRest, 0}},
                             {100}},
                      Script{"SweepAfterALongRestIsANewAlarm",
                             {{0, 440},
                              {100, 441},
                              {200, 0},
                              {201 + kRest, 440},
                              {301 + kRest, 441},
                              {400 + kRest, 0}},
                             {100, 301 + kRest}},
                      Script{"AToneBetweenPartsTwoAlarms",
                             {{0, 440},
                              {100, 441},
                              {200, 0},
                              {1'000, 450},
                              {2'000, 0},
                              {3'000, 440},
                              {3'100, 441},
                              {3'200, 0}},
                             {100, 3'100}},
                      Script{"OffWhileSilentChangesNothing",
                             {{0, 0},
                              {10, 0},
                              {20, 440},
                              {120, 441},
                              {200, 0},
                              {210, 0},
                              {300, 440},
                              {400, 441}},
                             {120}},
                      Script{"AClockThatWentBackIsANewAlarm",
                             {{5'000, 440},
                              {5'100, 441},
                              {5'200, 0},
                              {1'000, 440},
                              {1'100, 441}},
                             {5'100, 1'100}}),
    [](const auto& info) { return std::string(info.param.name); });

// The cues as the program plays them, with their own timing.
TEST(AlarmBellCueTest, OneAlarmSweepRingsOnceHoweverManySweeps) {
  for (const std::int16_t count : {1, 3, 5}) {
    testing::ToolkitFixture f;
    AlarmSweep(f.tk, count);
    // The fixture is new for each count and the sweep starts at time 0, so the one ring falls a
    // single step later. A second ring would mean that the gap between sweeps was taken for the
    // end of the alarm.
    EXPECT_EQ(Rings(f.machine.SpeakerLog()),
              (std::vector<std::uint64_t>{kSweepStepMicroseconds}))
        << count << " sweeps";
  }
}

TEST(AlarmBellCueTest, TonesNeverRingAndTheOkToneEndsAnAlarm) {
  testing::ToolkitFixture f;
  // 440 and 441 follow each other as in a sweep, but each tone is switched off before the next, so
  // the frequency does not change while the speaker sounds.
  for (const std::uint16_t hertz : {19, 440, 441, 999, 10, 450}) {
    Tone(f.tk, hertz, 50);
  }
  EXPECT_TRUE(Rings(f.machine.SpeakerLog()).empty());

  AlarmSweep(f.tk, 3);  // an error box's alarm
  Tone(f.tk, 450, 50);  // its OK button
  // Read after the OK tone has ended and before the second alarm begins, so it is the moment of
  // that alarm's first step.
  const std::uint64_t second_at = f.machine.NowUs();
  AlarmSweep(f.tk, 3);  // the next error
  // The log still holds the six tones from above, which add no ring, so the two rings belong to
  // the two alarms. Without the OK tone between them, the second could pass for more sweeps of the
  // first.
  const auto rings = Rings(f.machine.SpeakerLog());
  // Stops the test here on a wrong count, since the next line reads the second element.
  ASSERT_EQ(rings.size(), 2u);
  EXPECT_EQ(rings[1], second_at + kSweepStepMicroseconds);
}

}  // namespace
}  // namespace zorvelan
