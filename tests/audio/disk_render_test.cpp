// The program's cues played in real time on the audio speaker through the
// audio library's file-writing driver, read back from the file and measured
// from the samples. Each block the device asks for is rendered at the
// frequency standing at that moment, so lengths here are true to a block.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "messages/sound_cues.hpp"
#include "platform/audio/audio_speaker.hpp"
#include "tests/audio/support/cue_rig.hpp"
#include "tests/audio/support/disk_audio.hpp"
#include "tests/audio/support/wave_measure.hpp"

namespace zorvelan {
namespace {

using testing::CueRig;
using testing::HertzOver;
using testing::Milliseconds;
using testing::RunsOf;
using testing::SoundingStretches;
using testing::Stretch;
using Clock = std::chrono::steady_clock;

constexpr AudioSpeaker::Settings kSettings{};
constexpr int kRate = kSettings.sample_rate;
constexpr std::size_t kBlock = kSettings.block_samples;
const double kBlockMs = Milliseconds(kBlock, kRate);
constexpr std::uint32_t kLeadMs = 30;
constexpr std::uint32_t kTailMs = 60;
// The driver paces itself with whole-millisecond sleeps (5 ms for a block
// of 5.3 ms) that wake late by as much as the machine's load makes them,
// so its file runs up to several percent ahead of the clock or behind it.
constexpr double kDriverPace = 0.08;

double MsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

class DiskRenderTest : public ::testing::Test {
 protected:
  // Plays `cue` between a lead and a tail of silence on a fresh speaker,
  // closes it, and reads the file.
  template <typename Cue>
  void Play(Cue cue) {
    const auto opened = Clock::now();
    {
      AudioSpeaker speaker;
      ASSERT_TRUE(speaker.Available()) << "the file-writing driver opens";
      CueRig rig(speaker, testing::Pace::kRealTime);
      rig.tk.console().WaitMs(kLeadMs);
      cue(rig.tk);
      rig.tk.console().WaitMs(kTailMs);
      calls_ = rig.device.calls();
    }
    const double wall_ms = MsBetween(opened, Clock::now());
    samples_ = disk_.Samples();
    ASSERT_NEAR(Milliseconds(samples_.size(), kRate), wall_ms,
                wall_ms * 2 * kDriverPace)
        << "the driver wrote in real time";
  }

  // The file's length for what took from call `first` to call `last`, as
  // the clock measured it (the calls come late on a busy machine), and how
  // far from it the driver's pace and the blocks let the file be.
  double CallsMs(std::size_t first, std::size_t last) const {
    return MsBetween(calls_[first].at, calls_[last].at);
  }
  double Tolerance(double ms) const { return kBlockMs + ms * kDriverPace; }

  testing::DiskAudio disk_;
  std::vector<std::int16_t> samples_;
  std::vector<testing::SpeakerDevice::Call> calls_;
};

TEST_F(DiskRenderTest, ToneHoldsAbout440HertzForAbout50MsThenIsSilent) {
  Play([](Toolkit& tk) { Tone(tk, 440, 50); });
  ASSERT_EQ(calls_.size(), 2u);
  const auto stretches = SoundingStretches(samples_);
  ASSERT_EQ(stretches.size(), 1u) << "one tone, silence around it";
  const Stretch& tone = stretches[0];
  EXPECT_NEAR(Milliseconds(tone.length(), kRate), CallsMs(0, 1),
              Tolerance(CallsMs(0, 1)));
  EXPECT_NEAR(Milliseconds(tone.length(), kRate), 50, 15);
  EXPECT_NEAR(HertzOver(samples_, kRate, tone.begin, tone.end), 440,
              440 * 0.01);
  // A block at a time: the device asks for blocks of the size chosen.
  EXPECT_EQ(tone.begin % kBlock, 0u);
  EXPECT_EQ(tone.end % kBlock, 0u);
  EXPECT_GE(Milliseconds(samples_.size() - tone.end, kRate), kTailMs * 0.8)
      << "silent after the tone";
}

TEST_F(DiskRenderTest, ToneTheSpeakerCannotSoundLeavesItSilent) {
  Play([](Toolkit& tk) { Tone(tk, 10, 50); });
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(calls_[0].hertz, 0) << "the console drops 10 Hz";
  EXPECT_TRUE(SoundingStretches(samples_).empty());
  EXPECT_GE(Milliseconds(samples_.size(), kRate),
            (kLeadMs + 50 + kTailMs) * 0.8)
      << "the file covers the silent tone";
}

TEST_F(DiskRenderTest, AlarmSweepRisesFromAbout440ToAbout3520) {
  Play([](Toolkit& tk) { AlarmSweep(tk, 1); });
  ASSERT_EQ(calls_.size(), 3082u);
  const auto stretches = SoundingStretches(samples_);
  ASSERT_EQ(stretches.size(), 1u) << "one sweep, never off between steps";
  const Stretch& sweep = stretches[0];
  EXPECT_NEAR(Milliseconds(sweep.length(), kRate), CallsMs(0, 3081),
              Tolerance(CallsMs(0, 3081)));

  // Block by block, as the device asked for them.
  std::vector<double> hertz;
  for (std::size_t at = sweep.begin; at + kBlock <= sweep.end; at += kBlock) {
    hertz.push_back(HertzOver(samples_, kRate, at, at + kBlock));
  }
  ASSERT_GE(hertz.size(), 20u) << "heard as a sweep, not a few steps";
  // The first block sounds what stood when it was asked for: 440 Hz, or
  // a few steps later.
  EXPECT_GE(hertz.front(), 440 * 0.99);
  EXPECT_LE(hertz.front(), 440 + 2 * kBlockMs * 10);
  EXPECT_LE(hertz.back(), 3520 * 1.01);
  EXPECT_GE(hertz.back(), 3520 - 2 * kBlockMs * 10);
  for (std::size_t i = 1; i < hertz.size(); ++i) {
    EXPECT_GE(hertz[i], hertz[i - 1] * 0.99) << "block " << i;
  }
}

// The frequency changes between blocks; with the phase carried on, no
// half-period is cut shorter than the highest frequency's or drawn out
// longer than the lowest's.
TEST_F(DiskRenderTest, AlarmSweepLeavesNoBreakInTheWave) {
  Play([](Toolkit& tk) { AlarmSweep(tk, 1); });
  const auto stretches = SoundingStretches(samples_);
  ASSERT_EQ(stretches.size(), 1u);
  const auto runs = RunsOf(
      std::span(samples_).subspan(stretches[0].begin, stretches[0].length()));
  const double shortest = kRate / (2.0 * kSweepHighHertz);
  const double longest = kRate / (2.0 * kSweepLowHertz);
  for (std::size_t i = 1; i + 1 < runs.size(); ++i) {
    ASSERT_GE(static_cast<double>(runs[i].length), shortest - 1)
        << "half-period " << i << " at sample " << runs[i].begin;
    ASSERT_LE(static_cast<double>(runs[i].length), longest + 1)
        << "half-period " << i << " at sample " << runs[i].begin;
  }
}

}  // namespace
}  // namespace zorvelan
