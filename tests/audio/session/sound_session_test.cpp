// SPDX-License-Identifier: GPL-3.0-or-later
// The built zorvelan in a real terminal (tmux, 80 x 25), through a rejected
// line and its error box, once with its sound written to a file, once with
// no audio device at all, and once without the audio library. All behave
// and pace the same; without sound the alarm rings the terminal's bell
// once, and nothing about sound is ever printed. They run at the program's
// fast pace, which shortens the waits and the sounds alike.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/audio/support/sound_environment.hpp"
#include "tests/audio/support/wave_measure.hpp"
#include "tests/terminal/program_session.hpp"

namespace zorvelan {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
using testing::ReadFile;
using Clock = std::chrono::steady_clock;
using testing::ReadSamples;

constexpr const char* kBinary = ZORVELAN_BINARY;
constexpr int kRate = 48'000;

// The program runs at its fast pace (--rapido): every wait a tenth as long,
// the run and its sounds alike, so that the line takes seconds instead of
// most of a minute. The real-time pacing is the end-to-end test's.
constexpr double kFastPace = 10;
// Generous: CI machines are slow, and the sanitizer build slower.
constexpr auto kShort = seconds(15);
constexpr auto kLong = seconds(30);
// The run's pacing: 30 bar cells before the first character, the
// character's pause and tone, and all 57 cells once the box is closed.
constexpr double kBeforeBoxSeconds = (30 * 0.5 + 0.1 + 0.05) / kFastPace;
constexpr double kAfterBoxSeconds = 57 * 0.5 / kFastPace;
// A pacing read off the screen may begin a little after the program saw
// the key, and a slow machine adds to it; a speaker call that took a
// millisecond would add nine seconds to the alarm alone.
constexpr double kEarlySeconds = 0.1;
constexpr double kSlackSeconds = 2;

// The device's blocks of samples, each played at one frequency, as the
// speaker asks the device for them.
constexpr std::size_t kBlock = 256;
// How far a sweep rises over the blocks that play it: from 440 Hz to
// 3520 Hz in 31 ms at the fast pace, so by well over this however late
// the device's thread asks for its blocks; no other cue rises this far.
constexpr double kSweepRiseHertz = 1000;

// The frequency at which each of the device's blocks played, 0 for a
// silent one.
std::vector<double> BlockHertz(const std::vector<std::int16_t>& samples) {
  std::vector<double> hertz;
  for (std::size_t block = 0; block + kBlock <= samples.size();
       block += kBlock) {
    const bool silent = std::all_of(
        samples.begin() + static_cast<std::ptrdiff_t>(block),
        samples.begin() + static_cast<std::ptrdiff_t>(block + kBlock),
        [](std::int16_t sample) { return sample == 0; });
    hertz.push_back(
        silent ? 0 : testing::HertzOver(samples, kRate, block, block + kBlock));
  }
  return hertz;
}

// Only a sweep sounds above this: the OK tone is 450 Hz, a character's
// tone below 1000 Hz.
constexpr double kAboveOtherCuesHertz = 1500;
// Two blocks at one frequency may measure this far apart.
constexpr double kMeasureHertz = 100;

// The rising sweeps among the blocks: each run of sounding blocks that
// does not fall (a silent block between two does not end it, as the gap
// after a sweep may fall inside one block or none) and rises by a sweep's
// height at least.
int RisingSweeps(const std::vector<double>& block_hertz) {
  int sweeps = 0;
  double run_low = 0;
  double last = 0;
  bool counted = false;
  for (const double hertz : block_hertz) {
    if (hertz == 0) {
      continue;
    }
    if (run_low == 0 || hertz < last - kMeasureHertz) {
      run_low = hertz;
      counted = false;
    }
    last = hertz;
    if (!counted && hertz - run_low >= kSweepRiseHertz) {
      ++sweeps;
      counted = true;
    }
  }
  return sweeps;
}

double SecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

struct Sound {
  const char* name;
  const char* driver;
  bool device;   // the driver opens a device
  bool library;  // the audio library is installed
  friend void PrintTo(const Sound& s, std::ostream* os) { *os << s.name; }
};

class SoundSessionTest : public testing::ProgramTest,
                         public ::testing::WithParamInterface<Sound> {
 protected:
  SoundSessionTest() : ProgramTest(kBinary, "zorvelan-sound") {}

  // A shell in the terminal that counts the terminal's bells, waits for
  // the go, and runs the program with the chosen audio driver.
  void Start() {
    testing::StartUp start_up;
    start_up.before =
        "tmux set -g bell-action any\n"
        "tmux set-hook -g alert-bell 'run-shell \"echo bell >> " +
        (dir_ / "bells.txt").string() + "\"'\n";
    start_up.command =
        testing::SoundEnvironment(dir_, GetParam().driver, GetParam().library) +
        "'" + kBinary + "' --rapido";
    ASSERT_TRUE(Launch(start_up));
    Go();
  }

  int Bells() {
    const std::string bells = ReadFile(dir_ / "bells.txt");
    return static_cast<int>(std::count(bells.begin(), bells.end(), '\n'));
  }
};

TEST_P(SoundSessionTest, ARejectedLineWithItsAlarm) {
  Start();
  ASSERT_TRUE(session_->WaitFor(" Acerca ", kShort)) << session_->Screen();
  session_->Keys({"Enter"});
  ASSERT_TRUE(session_->WaitFor("INTRODUCE UN ENTERO:", kShort))
      << session_->Screen();
  // The field is ready once the editor has shown the cursor in it.
  WaitForCursorAt(38);
  session_->Literal("x");
  ASSERT_TRUE(session_->WaitFor("x", kShort));
  session_->Keys({"Enter"});
  const auto entered = Clock::now();

  ASSERT_TRUE(session_->WaitFor(" MENSAJE DE ERROR ", kLong))
      << session_->Screen();
  const double before_box = SecondsBetween(entered, Clock::now());
  EXPECT_GE(before_box, kBeforeBoxSeconds - kEarlySeconds);
  EXPECT_LE(before_box, kBeforeBoxSeconds + kSlackSeconds);

  // The alarm's bell, where there is one, and time for a bell too many.
  const int bells_expected = GetParam().device ? 0 : 1;
  testing::PollUntil([&] { return Bells() >= bells_expected; }, seconds(3));
  std::this_thread::sleep_for(seconds(1));
  EXPECT_EQ(Bells(), bells_expected) << "one alarm";

  session_->Keys({"Enter"});
  const auto closed = Clock::now();
  ASSERT_TRUE(session_->WaitFor("Repetir la Operaci\u00f3n? [S/N]", kLong))
      << session_->Screen();
  const double after_box = SecondsBetween(closed, Clock::now());
  EXPECT_GE(after_box, kAfterBoxSeconds - kEarlySeconds);
  EXPECT_LE(after_box, kAfterBoxSeconds + kSlackSeconds);

  session_->Keys({"n"});
  EXPECT_EQ(ExitCode(), 0);
  ASSERT_TRUE(session_->WaitFor("finished", kShort)) << session_->Screen();
  const std::string screen = session_->Screen();
  EXPECT_TRUE(std::regex_search(
      screen, std::regex("Tiempo Transcurrido: [0-9:.]+\nfinished")))
      << screen;
  for (const char* noise : {"ALSA", "SDL", "audio", "sound", "PCM"}) {
    EXPECT_EQ(screen.find(noise), std::string::npos) << noise << "\n" << screen;
  }
  EXPECT_EQ(Bells(), bells_expected) << "no bell but the alarm's";

  if (GetParam().device) {
    // The file holds the session's cues: the OK tones at 450 Hz and the
    // alarm's three rising sweeps. At the fast pace a sweep (31 ms) is a
    // few of the device's blocks, and the gap after it (2.5 ms) may fall
    // between two, so each sweep is told by its blocks' frequencies.
    const auto samples = ReadSamples(dir_ / "sound.raw");
    const std::vector<double> block_hertz = BlockHertz(samples);
    std::string heard;
    for (const double hertz : block_hertz) {
      heard += std::to_string(static_cast<int>(hertz)) + " ";
    }
    // An OK tone (5 ms) sounds for a block or two, on its own. The error
    // box's comes after the alarm, when the device is open and asleep, and
    // sounds at once. The About box's is the run's first tone, which opens
    // the device, and at this pace the opening may outlast it (the library
    // test hears it whole at the program's own pace).
    std::size_t after_alarm = 0;
    for (std::size_t block = 0; block < block_hertz.size(); ++block) {
      if (block_hertz[block] > kAboveOtherCuesHertz) {
        after_alarm = (block + 1) * kBlock;
      }
    }
    int ok_tones_before = 0;
    int ok_tones_after = 0;
    for (const auto& s : testing::SoundingStretches(samples)) {
      if (s.length() <= 2 * kBlock &&
          std::abs(testing::HertzOver(samples, kRate, s.begin, s.end) - 450) <
              10) {
        ++(s.begin >= after_alarm ? ok_tones_after : ok_tones_before);
      }
    }
    EXPECT_EQ(RisingSweeps(block_hertz), 3) << heard;
    EXPECT_EQ(ok_tones_after, 1) << "the error box's OK\n" << heard;
    EXPECT_LE(ok_tones_before, 1) << "the About box's OK\n" << heard;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Drivers, SoundSessionTest,
    ::testing::Values(Sound{"WithSoundToAFile", "disk", true, true},
                      Sound{"WithoutAnAudioDevice", "nosuchdriver", false,
                            true},
                      Sound{"WithoutTheAudioLibrary", "disk", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorvelan
