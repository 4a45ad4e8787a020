// SPDX-License-Identifier: GPL-3.0-or-later
// The program's cues played in real time on the audio speaker through the
// audio library's file-writing driver, read back from the file and measured
// from the samples alone: frequencies, levels, and lengths counted in the
// device's blocks against the blocks it had filled at each call, so that a
// busy machine, which makes the calls and the driver late, changes nothing
// that is checked. How the file keeps pace with the clock is measured in
// bench/.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

#include "messages/sound_cues.hpp"
#include "platform/audio/audio_speaker.hpp"
#include "tests/audio/support/cue_rig.hpp"
#include "tests/audio/support/disk_audio.hpp"
#include "tests/audio/support/thread_wakeups.hpp"
#include "tests/audio/support/wave_measure.hpp"

namespace zorvelan {
namespace {

using testing::CueRig;
using testing::HertzOver;
using testing::RunsOf;
using testing::SoundingStretches;
using testing::Stretch;
using Call = testing::SpeakerDevice::Call;

constexpr AudioSpeaker::Settings kDiskSettings{};
constexpr int kDiskRate = kDiskSettings.sample_rate;
constexpr std::size_t kDiskBlock = kDiskSettings.block_samples;
constexpr std::uint32_t kDiskLeadMs = 30;
constexpr std::uint32_t kDiskTailMs = 60;
constexpr std::int16_t kFullScale = 32767;

// The blocks from the one that first played call `from` to the one that
// first played call `to`, as far as the block counts around the calls tell.
struct BlockRange {
  long least;
  long most;
};
BlockRange BlocksBetween(const Call& from, const Call& to) {
  // Call c first reaches a block from blocks_before + 1 to blocks_after + 2.
  return {static_cast<long>(to.blocks_before) + 1 -
              (static_cast<long>(from.blocks_after) + 2),
          static_cast<long>(to.blocks_after) + 2 -
              (static_cast<long>(from.blocks_before) + 1)};
}

long BlocksIn(const Stretch& stretch) {
  return static_cast<long>(stretch.length() / kDiskBlock);
}

class DiskRenderTest : public ::testing::Test {
 protected:
  // Plays `cue` between a lead and a tail of silence on a fresh speaker,
  // closes it, and reads the file.
  template <typename Cue>
  void Play(Cue cue) {
    {
      AudioSpeaker speaker;
      CueRig rig(speaker, testing::Pace::kRealTime,
                 [&speaker] { return speaker.BlocksFilled(); });
      rig.tk.console().WaitMs(kDiskLeadMs);
      cue(rig.tk);
      rig.tk.console().WaitMs(kDiskTailMs);
      calls_ = rig.device.calls();
      available_ = speaker.Available();
      blocks_filled_ = speaker.BlocksFilled();
    }
    samples_ = disk_.Samples();
  }

  testing::DiskAudio disk_;
  std::vector<std::int16_t> samples_;
  std::vector<Call> calls_;
  bool available_ = false;
  std::uint32_t blocks_filled_ = 0;
};

TEST_F(DiskRenderTest, ToneHolds440HertzForTheBlocksBetweenItsCalls) {
  Play([](Toolkit& tk) { Tone(tk, 440, 50); });
  ASSERT_TRUE(available_) << "the file-writing driver opens";
  ASSERT_EQ(calls_.size(), 2u);
  const auto stretches = SoundingStretches(samples_);
  ASSERT_EQ(stretches.size(), 1u) << "one tone, silence after it";
  const Stretch& tone = stretches[0];
  EXPECT_NEAR(HertzOver(samples_, kDiskRate, tone.begin, tone.end), 440,
              440 * 0.01);
  // A block at a time: the device asks for blocks of the size chosen, each
  // at the frequency standing when it asks.
  EXPECT_EQ(tone.begin % kDiskBlock, 0u);
  EXPECT_EQ(tone.end % kDiskBlock, 0u);
  const BlockRange range = BlocksBetween(calls_[0], calls_[1]);
  EXPECT_GE(BlocksIn(tone), range.least);
  EXPECT_LE(BlocksIn(tone), range.most);
  EXPECT_GE(samples_.size() / kDiskBlock, blocks_filled_)
      << "every block filled is in the file";
}

// The level the program's speaker really plays at: the two halves of the
// wave at one level, loud enough to hear and well short of full scale,
// where a square wave is harsh.
TEST_F(DiskRenderTest, ToneIsPlayedAtAModerateLevel) {
  Play([](Toolkit& tk) { Tone(tk, 450, 50); });
  const auto stretches = SoundingStretches(samples_);
  ASSERT_EQ(stretches.size(), 1u);
  const std::int16_t level = samples_[stretches[0].begin];
  EXPECT_GT(level, kFullScale / 8);
  EXPECT_LT(level, kFullScale / 2);
  for (std::size_t i = stretches[0].begin; i < stretches[0].end; ++i) {
    ASSERT_TRUE(samples_[i] == level || samples_[i] == -level)
        << samples_[i] << " at sample " << i;
  }
}

// Nothing sounded, nothing loaded: the console drops 10 Hz, so the speaker
// is only ever switched off and the device is never opened.
TEST_F(DiskRenderTest, ToneTheSpeakerCannotSoundOpensNothing) {
  Play([](Toolkit& tk) { Tone(tk, 10, 50); });
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(calls_[0].hertz, 0) << "the console drops 10 Hz";
  EXPECT_FALSE(available_);
  EXPECT_EQ(disk_.BytesWritten(), 0u);
}

// The frequencies block `number` (counted from 1) may have been rendered
// at: those of the calls that could reach it, and the one standing before.
std::pair<double, double> HertzWithin(const std::vector<Call>& calls,
                                      long number) {
  double low = 1e9;
  double high = 0;
  double standing = 0;
  for (const Call& call : calls) {
    if (static_cast<long>(call.blocks_after) + 2 < number) {
      standing = call.hertz;
    } else if (static_cast<long>(call.blocks_before) + 1 <= number) {
      low = std::min<double>(low, call.hertz);
      high = std::max<double>(high, call.hertz);
    }
  }
  return {std::min(low, standing), std::max(high, standing)};
}

TEST_F(DiskRenderTest, AlarmSweepRisesFrom440To3520BlockByBlock) {
  Play([](Toolkit& tk) { AlarmSweep(tk, 1); });
  ASSERT_EQ(calls_.size(), 3082u);
  const auto stretches = SoundingStretches(samples_);
  ASSERT_EQ(stretches.size(), 1u) << "one sweep, never off between steps";
  const Stretch& sweep = stretches[0];
  const BlockRange range = BlocksBetween(calls_.front(), calls_.back());
  EXPECT_GE(BlocksIn(sweep), range.least);
  EXPECT_LE(BlocksIn(sweep), range.most);

  // Which block of the device's a block of the file is: the file may start
  // with a block or two that the driver wrote before the device was
  // started, so it is placed by the first sounding block, which the first
  // call reached.
  const long first_in_file = static_cast<long>(sweep.begin / kDiskBlock);
  const long first_least = static_cast<long>(calls_[0].blocks_before) + 1;
  const long first_most = static_cast<long>(calls_[0].blocks_after) + 2;
  std::vector<double> hertz;
  for (std::size_t at = sweep.begin; at + kDiskBlock <= sweep.end;
       at += kDiskBlock) {
    const double measured = HertzOver(samples_, kDiskRate, at, at + kDiskBlock);
    const long offset = static_cast<long>(at / kDiskBlock) - first_in_file;
    const auto [low, high_early] = HertzWithin(calls_, first_least + offset);
    const auto [low_late, high] = HertzWithin(calls_, first_most + offset);
    EXPECT_GE(measured, std::min(low, low_late) * 0.98) << "sample " << at;
    EXPECT_LE(measured, std::max(high, high_early) * 1.02) << "sample " << at;
    hertz.push_back(measured);
  }
  ASSERT_GE(hertz.size(), 2u);
  EXPECT_GE(hertz.front(), kSweepLowHertz * 0.99);
  EXPECT_LE(hertz.back(), kSweepHighHertz * 1.01);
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
  const double shortest = kDiskRate / (2.0 * kSweepHighHertz);
  const double longest = kDiskRate / (2.0 * kSweepLowHertz);
  for (std::size_t i = 1; i + 1 < runs.size(); ++i) {
    ASSERT_GE(static_cast<double>(runs[i].length), shortest - 1)
        << "half-period " << i << " at sample " << runs[i].begin;
    ASSERT_LE(static_cast<double>(runs[i].length), longest + 1)
        << "half-period " << i << " at sample " << runs[i].begin;
  }
}

// Waits until the audio library's threads have not run for a while: the
// device sleeps. False if they never stop.
bool AudioThreadsFallAsleep() {
  constexpr auto kWindow = std::chrono::milliseconds(100);
  const auto give_up =
      std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < give_up) {
    const std::uint64_t before = testing::OtherThreadsSwitches();
    std::this_thread::sleep_for(kWindow);
    if (testing::OtherThreadsSwitches() == before) {
      return true;
    }
  }
  return false;
}

// Once the tone's last samples are followed by the silence that the
// settings name, the device's thread sleeps: nothing runs, and the file
// does not grow, until the next tone wakes it and is played.
TEST_F(DiskRenderTest, SilentDeviceSleepsUntilTheNextTone) {
  {
    AudioSpeaker speaker;
    speaker.On(440);
    ASSERT_TRUE(speaker.Available());
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    speaker.Off();
    ASSERT_TRUE(AudioThreadsFallAsleep()) << "the device's thread runs on";
    const std::uint32_t asleep_at = speaker.BlocksFilled();
    const std::uint64_t switches = testing::OtherThreadsSwitches();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(testing::OtherThreadsSwitches(), switches) << "woken meanwhile";
    EXPECT_EQ(speaker.BlocksFilled(), asleep_at);

    speaker.On(880);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    speaker.Off();
  }
  const auto samples = disk_.Samples();
  const auto stretches = SoundingStretches(samples);
  ASSERT_EQ(stretches.size(), 2u);
  EXPECT_NEAR(
      HertzOver(samples, kDiskRate, stretches[0].begin, stretches[0].end), 440,
      440 * 0.01);
  EXPECT_NEAR(
      HertzOver(samples, kDiskRate, stretches[1].begin, stretches[1].end), 880,
      880 * 0.01);
  EXPECT_EQ(stretches[1].begin - stretches[0].end,
            kDiskSettings.silent_blocks_before_sleep * kDiskBlock)
      << "the silence before sleeping, and no more";
}

}  // namespace
}  // namespace zorvelan
