// SPDX-License-Identifier: GPL-3.0-or-later
// The audio speaker between cues and at its first tone, through the audio
// library's file-writing driver: how often a silent open speaker's threads
// wake (with the device's thread left running, as the library's own pause
// leaves it, and with it asleep), how long after On a tone's first block is
// filled (the first tone, which loads the library and opens the device; a
// tone on a device awake; a tone that wakes a sleeping device), and which
// shared objects the program loads when it only prints. Delays run to the
// moment the block is handed to the driver; what the sound card holds comes
// on top, the same for every tone.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio_speaker.hpp"
#include "tests/audio/support/thread_wakeups.hpp"

namespace zorvelan {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr std::uint16_t kHertz = 450;
constexpr auto kToneSpan = milliseconds(50);
constexpr auto kLongestWait = std::chrono::seconds(10);
constexpr double kAimResumeMs = 5;
constexpr double kAimFirstToneOverOthersMs = 5;

std::filesystem::path DiskFile() {
  return std::filesystem::temp_directory_path() /
         ("zorvelan_sleep_bench_" + std::to_string(getpid()) + ".raw");
}

void UseDiskDriver() {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", DiskFile().c_str(), 1);
}

double Ms(Clock::duration span) {
  return std::chrono::duration<double, std::milli>(span).count();
}

// Sounds a tone and returns how long it took until the device had filled
// a block after it, and in `call_ms` how long On itself took; the tone goes
// off after its span.
double ToneDelayMs(AudioSpeaker& speaker, double* call_ms = nullptr) {
  const std::uint32_t before = speaker.BlocksFilled();
  const auto asked = Clock::now();
  speaker.On(kHertz);
  if (call_ms != nullptr) {
    *call_ms = Ms(Clock::now() - asked);
  }
  const auto give_up = asked + kLongestWait;
  while (speaker.BlocksFilled() == before && Clock::now() < give_up) {
    std::this_thread::yield();
  }
  const double delay = Ms(Clock::now() - asked);
  std::this_thread::sleep_for(kToneSpan);
  speaker.Off();
  return delay;
}

// Waits until the device's thread has not run for 100 ms.
bool AsleepWithin(Clock::duration limit) {
  const auto give_up = Clock::now() + limit;
  while (Clock::now() < give_up) {
    const std::uint64_t before = testing::OtherThreadsSwitches();
    std::this_thread::sleep_for(milliseconds(100));
    if (testing::OtherThreadsSwitches() == before) {
      return true;
    }
  }
  return false;
}

// Must come first: the process's first tone is the one that loads the
// library.
void BM_FirstToneOfTheProcess(benchmark::State& state) {
  UseDiskDriver();
  for (auto _ : state) {
    AudioSpeaker speaker;
    double opening = 0;
    const double first = ToneDelayMs(speaker, &opening);
    std::this_thread::sleep_for(milliseconds(20));
    const double awake = ToneDelayMs(speaker);
    state.counters["first_tone_delay_ms"] = first;
    state.counters["first_tone_call_ms"] = opening;
    state.counters["awake_tone_delay_ms"] = awake;
    std::printf(
        "First tone of the process: %.2f ms to its first block, of which "
        "%.2f ms loading the library and opening the device; the next tone: "
        "%.2f ms (aim: first within %.0f ms of the others)\n",
        first, opening, awake, kAimFirstToneOverOthersMs);
  }
  std::filesystem::remove(DiskFile());
}
BENCHMARK(BM_FirstToneOfTheProcess)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A speaker's first tone with the library already loaded: the device alone.
void BM_FirstToneOfASpeaker(benchmark::State& state) {
  UseDiskDriver();
  double total = 0;
  double worst = 0;
  for (auto _ : state) {
    AudioSpeaker speaker;
    const double delay = ToneDelayMs(speaker);
    total += delay;
    worst = std::max(worst, delay);
  }
  state.counters["mean_delay_ms"] =
      total / static_cast<double>(state.iterations());
  state.counters["worst_delay_ms"] = worst;
  std::filesystem::remove(DiskFile());
}
BENCHMARK(BM_FirstToneOfASpeaker)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Tones that find the device asleep or awake: the delay the sleeping adds.
void BM_ToneDelay(benchmark::State& state, bool asleep) {
  UseDiskDriver();
  AudioSpeaker speaker;
  ToneDelayMs(speaker);
  double total = 0;
  double worst = 0;
  for (auto _ : state) {
    if (asleep) {
      if (!AsleepWithin(kLongestWait)) {
        state.SkipWithError("the device's thread does not sleep");
        return;
      }
    } else {
      std::this_thread::sleep_for(milliseconds(20));
    }
    const double delay = ToneDelayMs(speaker);
    total += delay;
    worst = std::max(worst, delay);
  }
  const double mean = total / static_cast<double>(state.iterations());
  state.counters["mean_delay_ms"] = mean;
  state.counters["worst_delay_ms"] = worst;
  if (asleep) {
    std::printf(
        "Tone waking a sleeping device: %.3f ms to its first block, worst "
        "%.3f ms (aim: under %.0f ms)\n",
        mean, worst, kAimResumeMs);
  } else {
    std::printf(
        "Tone on a device awake: %.3f ms to its first block, worst %.3f ms "
        "(the next block comes within one block, 5.3 ms)\n",
        mean, worst);
  }
  std::filesystem::remove(DiskFile());
}
BENCHMARK_CAPTURE(BM_ToneDelay, DeviceAsleep, true)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ToneDelay, DeviceAwake, false)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A silent open speaker, a second after its last tone: the threads' wake-ups
// a second over two seconds.
void BM_SilentSpeakerWakeups(benchmark::State& state, bool sleeps) {
  UseDiskDriver();
  AudioSpeaker::Settings settings;
  if (!sleeps) {
    settings.silent_blocks_before_sleep = SpeakerVoice::kNeverSleeps;
  }
  constexpr auto kSpan = std::chrono::seconds(2);
  double per_second = 0;
  for (auto _ : state) {
    AudioSpeaker speaker(settings);
    ToneDelayMs(speaker);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const std::uint64_t before = testing::OtherThreadsSwitches();
    std::this_thread::sleep_for(kSpan);
    per_second = static_cast<double>(testing::OtherThreadsSwitches() - before) /
                 std::chrono::duration<double>(kSpan).count();
  }
  state.counters["wakeups_per_s"] = per_second;
  std::printf(
      "Silent open speaker, device's thread %s: %.1f wake-ups a second "
      "(aim: 0)\n",
      sleeps ? "asleep" : "kept running, as the library's pause leaves it",
      per_second);
  std::filesystem::remove(DiskFile());
}
BENCHMARK_CAPTURE(BM_SilentSpeakerWakeups, KeptRunning, false)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_SilentSpeakerWakeups, Asleep, true)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

#ifdef ZORVELAN_BINARY
// The shared objects the program starts when it only prints its version,
// from the loader's own account, and how long that takes.
void BM_SharedObjectsWhenPrinting(benchmark::State& state) {
  const std::filesystem::path log = std::filesystem::temp_directory_path() /
                                    ("zorvelan_ld_" + std::to_string(getpid()));
  int objects = 0;
  bool audio = false;
  double total_ms = 0;
  for (auto _ : state) {
    const std::string command =
        std::string("env LD_DEBUG=libs LD_DEBUG_OUTPUT=") + log.string() +
        " '" + ZORVELAN_BINARY + "' --version > /dev/null";
    const auto start = Clock::now();
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError("the program did not run");
      return;
    }
    total_ms += Ms(Clock::now() - start);
    objects = 0;
    audio = false;
    for (const auto& entry :
         std::filesystem::directory_iterator(log.parent_path())) {
      if (!entry.path().filename().string().starts_with(
              log.filename().string() + ".")) {
        continue;
      }
      std::ifstream lines(entry.path());
      for (std::string line; std::getline(lines, line);) {
        if (line.find("calling init: ") != std::string::npos) {
          ++objects;
          audio = audio || line.find("libSDL2") != std::string::npos;
        }
      }
      std::filesystem::remove(entry.path());
    }
  }
  state.counters["shared_objects"] = objects;
  state.counters["audio_library"] = audio ? 1 : 0;
  std::printf(
      "zorvelan --version: %d shared objects started, audio library %s, "
      "%.1f ms with the loader's account (aim: no audio library)\n",
      objects, audio ? "loaded" : "not loaded",
      total_ms / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SharedObjectsWhenPrinting)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
#endif

}  // namespace
}  // namespace zorvelan

BENCHMARK_MAIN();
