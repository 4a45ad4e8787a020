// SPDX-License-Identifier: GPL-3.0-or-later
// Without an audio device, or without the audio library itself, the
// speaker is silent and harmless, and each alarm rings the terminal's bell
// once instead; with one, the bell stays quiet. A fatal signal's handler can
// silence it.
#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "messages/sound_cues.hpp"
#include "platform/audio/audio_speaker.hpp"
#include "tests/audio/support/cue_rig.hpp"
#include "tests/audio/support/disk_audio.hpp"
#include "tests/audio/support/wave_measure.hpp"

namespace zorvelan {
namespace {

using testing::CueRig;
using testing::Pace;

// The cues the program plays around an error: the characters' tones, the
// error box's alarm, its OK tone, and the next error's alarm.
void PlayTwoErrors(Toolkit& tk) {
  for (const std::uint16_t hertz : {10, 440, 999, 19}) {
    Tone(tk, hertz, 50);
  }
  AlarmSweep(tk, 3);
  Tone(tk, 450, 50);
  Tone(tk, 700, 50);
  AlarmSweep(tk, 3);
}

struct Missing {
  const char* name;
  const char* driver;
  const char* library;
  friend void PrintTo(const Missing& m, std::ostream* os) { *os << m.name; }
};

class NoDeviceTest : public ::testing::TestWithParam<Missing> {
 protected:
  NoDeviceTest() {
    testing::UseAudioDriver(GetParam().driver);
    settings_.library = GetParam().library;
  }

  AudioSpeaker::Settings settings_;
};

TEST_P(NoDeviceTest, UnavailableAndEveryCallHarmless) {
  AudioSpeaker speaker(settings_);
  EXPECT_FALSE(speaker.Available());
  EXPECT_FALSE(speaker.OpenDevice());
  CueRig rig(speaker, Pace::kInstant);
  PlayTwoErrors(rig.tk);
  speaker.On(440);
  speaker.SilenceForExit();
  speaker.On(880);
  speaker.Off();
  EXPECT_FALSE(speaker.Available());
}

TEST_P(NoDeviceTest, EachAlarmRingsTheBellOnce) {
  AudioSpeaker speaker(settings_);
  CueRig rig(speaker, Pace::kInstant);
  int rings = 0;
  speaker.RingForAlarms([&] {
    rig.device.Bell();
    ++rings;
  });
  AlarmSweep(rig.tk, 3);
  EXPECT_EQ(rings, 1) << "three sweeps, one alarm";
  PlayTwoErrors(rig.tk);
  EXPECT_EQ(rings, 3);
  EXPECT_EQ(rig.device.bells(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Missing, NoDeviceTest,
    ::testing::Values(Missing{"NoDevice", "nosuchdriver",
                              AudioSpeaker::Settings{}.library},
                      // What a machine without the library installed finds.
                      Missing{"NoLibrary", "disk", "libzorvelan-no-such.so.0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WithDeviceTest, AlarmsDoNotRingTheBell) {
  testing::DiskAudio disk;
  AudioSpeaker speaker;
  ASSERT_TRUE(speaker.OpenDevice());
  CueRig rig(speaker, Pace::kInstant);
  int rings = 0;
  speaker.RingForAlarms([&] { ++rings; });
  PlayTwoErrors(rig.tk);
  EXPECT_EQ(rings, 0);
}

// What a fatal signal's handler reaches: the one speaker of this test.
std::atomic<AudioSpeaker*> speaker_to_silence{nullptr};

void SilenceOnSignal(int) {
  if (AudioSpeaker* speaker = speaker_to_silence.load()) {
    speaker->SilenceForExit();
  }
}

TEST(SilenceForExitTest, AHandlerStopsTheToneForGood) {
  testing::DiskAudio disk;
  constexpr auto kStep = std::chrono::milliseconds(40);
  struct sigaction action {};
  action.sa_handler = SilenceOnSignal;
  struct sigaction old {};
  sigaction(SIGUSR1, &action, &old);
  {
    AudioSpeaker speaker;
    ASSERT_TRUE(speaker.OpenDevice());
    speaker_to_silence.store(&speaker);
    speaker.On(440);
    std::this_thread::sleep_for(kStep);
    raise(SIGUSR1);
    std::this_thread::sleep_for(kStep);
    speaker.On(880);  // the program's thread ran on a little
    std::this_thread::sleep_for(kStep);
    speaker_to_silence.store(nullptr);
  }
  sigaction(SIGUSR1, &old, nullptr);

  const auto samples = disk.Samples();
  const auto stretches = testing::SoundingStretches(samples);
  ASSERT_EQ(stretches.size(), 1u) << "the tone, and nothing after";
  EXPECT_NEAR(
      testing::HertzOver(samples, 48'000, stretches[0].begin, stretches[0].end),
      440, 5);
  EXPECT_GE(testing::Milliseconds(samples.size() - stretches[0].end, 48'000),
            40)
      << "silence from the signal to the end";
}

}  // namespace
}  // namespace zorvelan
