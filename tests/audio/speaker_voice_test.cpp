// What the audio thread renders from the frequency the program set: each
// block at the frequency standing when it is asked for, silence once
// stopped, and silence for good once silenced for the way out.
#include "platform/audio/speaker_voice.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/audio/support/wave_measure.hpp"

namespace zorvelan {
namespace {

using testing::HertzOver;

constexpr int kRate = 48'000;
constexpr std::int16_t kAmplitude = 6'554;
constexpr std::size_t kBlock = 256;

bool Silent(const std::vector<std::int16_t>& block) {
  return std::all_of(block.begin(), block.end(),
                     [](std::int16_t s) { return s == 0; });
}

class SpeakerVoiceTest : public ::testing::Test {
 protected:
  std::vector<std::int16_t> NextBlock() {
    std::vector<std::int16_t> block(kBlock);
    voice_.Fill(block);
    return block;
  }

  SpeakerVoice voice_{kRate, kAmplitude};
};

TEST_F(SpeakerVoiceTest, EachBlockTakesTheFrequencyStandingWhenAskedFor) {
  EXPECT_TRUE(Silent(NextBlock())) << "off until sounded";
  voice_.Sound(3000);
  const auto first = NextBlock();
  voice_.Sound(1500);
  const auto second = NextBlock();
  EXPECT_NEAR(HertzOver(first, kRate, 0, kBlock), 3000, 60);
  EXPECT_NEAR(HertzOver(second, kRate, 0, kBlock), 1500, 30);
  voice_.Stop();
  EXPECT_TRUE(Silent(NextBlock()));
  EXPECT_FALSE(voice_.sounding());
}

TEST_F(SpeakerVoiceTest, SilencedForTheWayOutStaysSilent) {
  voice_.Sound(440);
  EXPECT_TRUE(voice_.sounding());
  voice_.Silence();
  EXPECT_FALSE(voice_.sounding());
  EXPECT_TRUE(Silent(NextBlock()));
  voice_.Sound(880);  // the program's thread may still be running
  EXPECT_TRUE(Silent(NextBlock()));
}

}  // namespace
}  // namespace zorvelan
