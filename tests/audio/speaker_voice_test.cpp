// SPDX-License-Identifier: GPL-3.0-or-later
// What the audio thread renders from the frequency the program set: each
// block at the frequency standing when it is asked for, silence once
// stopped, and silence for good once silenced for the way out; and how the
// thread sleeps in a request once silent, until a tone or the device's
// closing wakes it.
#include "platform/audio/speaker_voice.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <vector>

#include "tests/audio/support/wave_measure.hpp"

namespace zorvelan {
namespace {

using testing::HertzOver;

constexpr int kVoiceRate = 48'000;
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

  SpeakerVoice voice_{kVoiceRate, kAmplitude};
};

TEST_F(SpeakerVoiceTest, EachBlockTakesTheFrequencyStandingWhenAskedFor) {
  EXPECT_TRUE(Silent(NextBlock())) << "off until sounded";
  voice_.Sound(3000);
  const auto first = NextBlock();
  voice_.Sound(1500);
  const auto second = NextBlock();
  EXPECT_NEAR(HertzOver(first, kVoiceRate, 0, kBlock), 3000, 60);
  EXPECT_NEAR(HertzOver(second, kVoiceRate, 0, kBlock), 1500, 30);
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

constexpr int kSilentBlocksBeforeSleep = 3;

// A device's thread asking for one block at a time. A block that comes back
// is waited for as long as a busy machine may take; one that does not come
// back within a while is taken to be slept in, which a faulty voice that
// never sleeps cannot fake.
class SleepingVoiceTest : public ::testing::Test {
 protected:
  void Ask() {
    pending_ = std::async(std::launch::async, [this] {
      std::vector<std::int16_t> block(kBlock);
      voice_.Fill(block);
      return block;
    });
  }
  // Asks for `count` blocks, each of which must come back.
  void AskAndGet(int count) {
    for (int i = 0; i < count; ++i) {
      Ask();
      ASSERT_TRUE(CameBack()) << "block " << i << " was slept in";
      pending_.get();
    }
  }
  bool CameBack() {
    return pending_.wait_for(kLongestFill) == std::future_status::ready;
  }
  bool SleptIn() {
    return pending_.wait_for(kPatience) != std::future_status::ready;
  }
  // The block asked for last, once it came back.
  std::vector<std::int16_t> Block() {
    EXPECT_TRUE(CameBack());
    return pending_.get();
  }

  static constexpr auto kLongestFill = std::chrono::seconds(30);
  static constexpr auto kPatience = std::chrono::milliseconds(200);
  SpeakerVoice voice_{kVoiceRate, kAmplitude, kSilentBlocksBeforeSleep};
  std::future<std::vector<std::int16_t>> pending_;
};

TEST_F(SleepingVoiceTest, SleepsAfterTheSilenceItWasGivenUntilATone) {
  voice_.Sound(440);
  AskAndGet(20);  // a tone never sleeps
  voice_.Stop();
  AskAndGet(kSilentBlocksBeforeSleep);
  Ask();
  ASSERT_TRUE(SleptIn());
  voice_.Stop();  // switched off again: nothing to wake for
  EXPECT_TRUE(SleptIn());
  voice_.Sound(1500);
  EXPECT_NEAR(HertzOver(Block(), kVoiceRate, 0, kBlock), 1500, 30)
      << "the block it slept in plays the tone that woke it";
}

TEST_F(SleepingVoiceTest, SleepsFromTheStartUntilTheFirstTone) {
  AskAndGet(kSilentBlocksBeforeSleep);
  Ask();
  ASSERT_TRUE(SleptIn());
  voice_.Sound(440);
  EXPECT_FALSE(Silent(Block()));
}

TEST_F(SleepingVoiceTest, WokenForGoodItNeverSleepsAgain) {
  AskAndGet(kSilentBlocksBeforeSleep);
  Ask();
  ASSERT_TRUE(SleptIn());
  voice_.WakeForGood();
  EXPECT_TRUE(Silent(Block()));
  AskAndGet(20);
}

TEST_F(SleepingVoiceTest, SilencedForTheWayOutItSleepsAndStaysSilent) {
  voice_.Sound(440);
  voice_.Silence();
  AskAndGet(kSilentBlocksBeforeSleep);
  Ask();
  ASSERT_TRUE(SleptIn());
  voice_.Sound(880);
  EXPECT_TRUE(Silent(Block())) << "woken, but silenced";
}

}  // namespace
}  // namespace zorvelan
