// SPDX-License-Identifier: GPL-3.0-or-later
// The program's cues, with their exact timing from the headless machine,
// rendered by the audio speaker's voice and measured from the samples: the
// tone's frequency and length, the silence of a tone the speaker cannot
// sound, and the alarm sweep's rise without a break in the wave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "messages/sound_cues.hpp"
#include "platform/audio/audio_speaker.hpp"
#include "tests/audio/support/log_render.hpp"
#include "tests/audio/support/wave_measure.hpp"
#include "tests/support/toolkit_fixture.hpp"

namespace zorvelan {
namespace {

using testing::HertzOver;
using testing::RunsOf;
using testing::SamplesIn;
using testing::SoundingStretches;

constexpr AudioSpeaker::Settings kSettings{};
constexpr int kRate = kSettings.sample_rate;
constexpr std::uint32_t kLeadMs = 10;
constexpr std::uint32_t kTailMs = 50;

// Plays `cue` between a lead and a tail of silence and renders it.
class CueWaveTest : public ::testing::Test {
 protected:
  template <typename Cue>
  std::vector<std::int16_t> Render(Cue cue) {
    f_.tk.console().WaitMs(kLeadMs);
    cue(f_.tk);
    f_.tk.console().WaitMs(kTailMs);
    return testing::RenderSpeakerLog(f_.machine.SpeakerLog(),
                                     f_.machine.NowUs(), kRate,
                                     kSettings.amplitude);
  }

  testing::ToolkitFixture f_;
};

TEST_F(CueWaveTest, ToneHoldsItsFrequencyForItsLengthThenStops) {
  const auto samples = Render([](Toolkit& tk) { Tone(tk, 440, 50); });
  const auto stretches = SoundingStretches(samples);
  ASSERT_EQ(stretches.size(), 1u);
  EXPECT_EQ(stretches[0].begin, SamplesIn(kLeadMs, kRate));
  EXPECT_EQ(stretches[0].length(), SamplesIn(50, kRate));
  EXPECT_NEAR(HertzOver(samples, kRate, stretches[0].begin, stretches[0].end),
              440, 1);
}

TEST_F(CueWaveTest, ToneTheSpeakerCannotSoundIsSilenceOfItsLength) {
  const auto samples = Render([](Toolkit& tk) { Tone(tk, 10, 50); });
  EXPECT_TRUE(SoundingStretches(samples).empty());
  EXPECT_EQ(samples.size(), SamplesIn(kLeadMs + 50 + kTailMs, kRate));
  for (const auto& event : f_.machine.SpeakerLog()) {
    EXPECT_EQ(event.hertz, 0) << "the console let a tone through";
  }
}

// The sweep's frequency at `us` after it started: 1 Hz per step.
double SweepHertzAt(double us) {
  return kSweepLowHertz + us / kSweepStepMicroseconds;
}

TEST_F(CueWaveTest, AlarmSweepRisesFrom440To3520ThenRests) {
  const auto samples = Render([](Toolkit& tk) { AlarmSweep(tk, 1); });
  const auto stretches = SoundingStretches(samples);
  ASSERT_EQ(stretches.size(), 1u);
  const auto& sweep = stretches[0];
  const double sweep_us = 3081.0 * kSweepStepMicroseconds;
  EXPECT_EQ(sweep.length(), SamplesIn(sweep_us / 1000, kRate));
  EXPECT_EQ(samples.size() - sweep.end, SamplesIn(kSweepGapMs + kTailMs, kRate))
      << "silence after the sweep";

  // Ten slices, each measured against the frequency the sweep averages
  // over it; they rise from the first to the last.
  constexpr int kSlices = 10;
  double previous = 0;
  for (int slice = 0; slice < kSlices; ++slice) {
    const std::size_t begin = sweep.begin + sweep.length() * slice / kSlices;
    const std::size_t end =
        sweep.begin + sweep.length() * (slice + 1) / kSlices;
    const double middle_us = sweep_us * (slice + 0.5) / kSlices;
    const double measured = HertzOver(samples, kRate, begin, end);
    EXPECT_NEAR(measured, SweepHertzAt(middle_us),
                SweepHertzAt(middle_us) * 0.02)
        << "slice " << slice;
    EXPECT_GT(measured, previous) << "slice " << slice;
    previous = measured;
  }
  // The ends themselves, over the first and last 5 ms.
  const std::size_t ends = SamplesIn(5, kRate);
  EXPECT_NEAR(HertzOver(samples, kRate, sweep.begin, sweep.begin + ends),
              SweepHertzAt(2'500), 10);
  EXPECT_NEAR(HertzOver(samples, kRate, sweep.end - ends, sweep.end),
              SweepHertzAt(sweep_us - 2'500), 40);
}

// Each of the sweep's 3081 steps changes the frequency every 4.8 samples:
// with the phase carried on, every half-period is as long as the frequency
// of its moment makes it; a wave started again at each step would chop it.
TEST_F(CueWaveTest, AlarmSweepChangesFrequencyWithoutABreakInTheWave) {
  const auto samples = Render([](Toolkit& tk) { AlarmSweep(tk, 1); });
  const auto stretches = SoundingStretches(samples);
  ASSERT_EQ(stretches.size(), 1u);
  const auto runs = RunsOf(
      std::span(samples).subspan(stretches[0].begin, stretches[0].length()));
  ASSERT_GT(runs.size(), 2u);
  for (std::size_t i = 1; i + 1 < runs.size(); ++i) {
    const double middle = runs[i].begin + runs[i].length / 2.0;
    const double hertz = SweepHertzAt(middle * 1e6 / kRate);
    ASSERT_NEAR(static_cast<double>(runs[i].length), kRate / (2 * hertz), 1.5)
        << "half-period " << i << " at sample " << runs[i].begin;
  }
}

}  // namespace
}  // namespace zorvelan
