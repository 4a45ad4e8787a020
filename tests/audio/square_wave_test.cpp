// SPDX-License-Identifier: GPL-3.0-or-later
// The speaker's wave: its frequency, its levels, how a tone starts, and the
// phase carried on when the frequency changes or the wave is rendered in
// blocks.
#include "platform/audio/square_wave.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/audio/support/wave_measure.hpp"

namespace zorvelan {
namespace {

using testing::RunsOf;

constexpr int kWaveRate = 48'000;
constexpr std::int16_t kWaveAmplitude = 6'554;

double HalfPeriodSamples(std::uint16_t hertz) {
  return static_cast<double>(kWaveRate) / (2.0 * hertz);
}

std::vector<std::int16_t> Render(SquareWave& wave, std::size_t samples,
                                 std::uint16_t hertz) {
  std::vector<std::int16_t> out(samples);
  wave.Render(out, hertz);
  return out;
}

class FrequencyTest : public ::testing::TestWithParam<std::uint16_t> {};

// Over one second the wave changes level twice per cycle: the count is the
// frequency, to the cycle.
TEST_P(FrequencyTest, OneSecondHoldsTheFrequencyToTheCycle) {
  const std::uint16_t hertz = GetParam();
  SquareWave wave(kWaveRate, kWaveAmplitude);
  const auto samples = Render(wave, kWaveRate, hertz);
  const auto runs = RunsOf(samples);
  EXPECT_NEAR(static_cast<double>(runs.size()) / 2, hertz, 1.0);
  // Each half-period is as long as the frequency makes it, to the sample.
  for (std::size_t i = 0; i + 1 < runs.size(); ++i) {
    ASSERT_NEAR(static_cast<double>(runs[i].length), HalfPeriodSamples(hertz),
                1.0)
        << "run " << i;
  }
}

// The lowest the console lets through, the per-character tones' range, the
// OK tone, and the sweep's ends.
INSTANTIATE_TEST_SUITE_P(SpeakerRange, FrequencyTest,
                         ::testing::Values(19, 100, 440, 450, 999, 3520),
                         [](const auto& info) {
                           return std::to_string(info.param) + "Hz";
                         });

// The level the program plays at is checked on what its speaker renders
// (disk_render_test.cpp); here, that the wave keeps to the level it is given.
TEST(SquareWaveTest, TwoLevelsAndTrueSilence) {
  SquareWave wave(kWaveRate, kWaveAmplitude);
  const auto tone = Render(wave, 4800, 440);
  for (const std::int16_t sample : tone) {
    ASSERT_TRUE(sample == kWaveAmplitude || sample == -kWaveAmplitude)
        << sample;
  }
  const auto off = Render(wave, 4800, 0);
  EXPECT_TRUE(std::all_of(off.begin(), off.end(),
                          [](std::int16_t s) { return s == 0; }));
}

TEST(SquareWaveTest, AToneFromSilenceOpensWithAWholeHalfPeriod) {
  SquareWave wave(kWaveRate, kWaveAmplitude);
  Render(wave, 4800, 440);
  Render(wave, 37, 0);  // stopped part-way into a half-period
  const auto runs = RunsOf(Render(wave, 4800, 440));
  ASSERT_GE(runs.size(), 2u);
  EXPECT_EQ(runs[0].level, kWaveAmplitude);
  EXPECT_NEAR(static_cast<double>(runs[0].length), HalfPeriodSamples(440), 1.0);
}

TEST(SquareWaveTest, FrequenciesThatCannotBePlayedAreSilence) {
  for (const std::uint16_t hertz : {24'000, 30'000, 65'535}) {
    SquareWave wave(kWaveRate, kWaveAmplitude);
    const auto out = Render(wave, 480, hertz);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::int16_t s) {
      return s == 0;
    })) << hertz;
  }
}

// Rendering in blocks of any size gives the same wave as in one go: the
// phase carries over from one block to the next.
TEST(SquareWaveTest, BlocksJoinWithoutABreak) {
  SquareWave whole(kWaveRate, kWaveAmplitude);
  const auto expected = Render(whole, 9600, 999);
  for (const std::size_t block : {1u, 7u, 100u, 256u}) {
    SquareWave wave(kWaveRate, kWaveAmplitude);
    std::vector<std::int16_t> joined;
    while (joined.size() < expected.size()) {
      const auto part =
          Render(wave, std::min(block, expected.size() - joined.size()), 999);
      joined.insert(joined.end(), part.begin(), part.end());
    }
    EXPECT_EQ(joined, expected) << "blocks of " << block;
  }
}

struct Change {
  const char* name;
  std::uint16_t from_hertz;
  std::uint16_t to_hertz;
  // Where the frequency changes: inside a low half-period, where a wave
  // started again would jump at once to the high level.
  std::size_t at_sample;
  friend void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }
};

class FrequencyChangeTest : public ::testing::TestWithParam<Change> {};

// At the change the wave goes on from where it stood: the half-period that
// straddles the change lies between the two half-periods in length, and the
// level does not jump at the change itself.
TEST_P(FrequencyChangeTest, TheWaveGoesOnFromWhereItStood) {
  const Change& change = GetParam();
  SquareWave wave(kWaveRate, kWaveAmplitude);
  auto samples = Render(wave, change.at_sample, change.from_hertz);
  ASSERT_EQ(samples.back(), -kWaveAmplitude)
      << "the change falls in a low half";
  const auto after = Render(wave, 4800, change.to_hertz);
  EXPECT_EQ(after.front(), -kWaveAmplitude) << "no jump at the change";
  samples.insert(samples.end(), after.begin(), after.end());

  const double shortest = std::min(HalfPeriodSamples(change.from_hertz),
                                   HalfPeriodSamples(change.to_hertz));
  const double longest = std::max(HalfPeriodSamples(change.from_hertz),
                                  HalfPeriodSamples(change.to_hertz));
  const auto runs = RunsOf(samples);
  for (std::size_t i = 1; i + 1 < runs.size(); ++i) {
    ASSERT_GE(static_cast<double>(runs[i].length), shortest - 1)
        << "run " << i << " at sample " << runs[i].begin;
    ASSERT_LE(static_cast<double>(runs[i].length), longest + 1)
        << "run " << i << " at sample " << runs[i].begin;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FrequencyChangeTest,
    ::testing::Values(
        // 440 Hz: high for samples 0..54, low for 55..108.
        Change{"Up440To3520EarlyInTheLowHalf", 440, 3520, 60},
        Change{"Up440To880LateInTheLowHalf", 440, 880, 105},
        Change{"Down3520To440", 3520, 440, 10},
        Change{"OneHertzStep", 440, 441, 80},
        Change{"Down999To19", 999, 19, 30}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorvelan
