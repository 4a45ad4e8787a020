// SPDX-License-Identifier: GPL-3.0-or-later
// How long the automaton screen's tones sound on the audio speaker, against
// what the calls asked for: eleven characters, each a 100 ms pause and a
// 50 ms tone at the run screen's own pseudo-random frequencies, played in
// real time through the audio library's file-writing driver and measured
// in the file. Also what a speaker call costs, with a device and without.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "messages/session.hpp"
#include "messages/sound_cues.hpp"
#include "platform/audio/audio_speaker.hpp"
#include "platform/platform.hpp"
#include "tests/audio/support/speaker_device.hpp"
#include "tests/audio/support/wave_measure.hpp"

namespace zorvelan {
namespace {

using Clock = std::chrono::steady_clock;
using testing::ReadSamples;

constexpr int kCharacters = 11;  // ten typed and the end marker
constexpr std::uint16_t kPauseMs = 100;
constexpr std::uint16_t kToneMs = 50;
constexpr std::uint32_t kToneRange = 1000;
constexpr std::uint16_t kLowestSounded = 19;
constexpr std::uint32_t kTailMs = 60;

std::filesystem::path DiskFile() {
  return std::filesystem::temp_directory_path() /
         ("zorvelan_audio_bench_" + std::to_string(getpid()) + ".raw");
}

double Ms(Clock::duration span) {
  return std::chrono::duration<double, std::milli>(span).count();
}

void BM_AutomatonTonesDuration(benchmark::State& state) {
  const std::filesystem::path path = DiskFile();
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
  const AudioSpeaker::Settings settings;
  const int rate = settings.sample_rate;
  double asked_ms = 0;
  double sounded_ms = 0;
  double calls_span_ms = 0;
  double file_span_ms = 0;
  double worst_ms = 0;
  int tones = 0;
  for (auto _ : state) {
    std::vector<testing::SpeakerDevice::Call> calls;
    {
      AudioSpeaker speaker(settings);
      if (!speaker.OpenDevice()) {
        state.SkipWithError("the file-writing audio driver did not open");
        return;
      }
      testing::SpeakerDevice device(speaker, testing::Pace::kRealTime);
      Platform platform(device);
      Session tk(platform);
      for (int c = 0; c < kCharacters; ++c) {
        tk.console().WaitMs(kPauseMs);
        Tone(tk,
             static_cast<std::uint16_t>(tk.machine().RandomBelow(kToneRange)),
             kToneMs);
      }
      tk.console().WaitMs(kTailMs);
      calls = device.calls();
    }
    const auto samples = ReadSamples(path);
    const auto stretches = testing::SoundingStretches(samples);
    int sounded_calls = 0;
    for (const auto& call : calls) {
      sounded_calls += call.hertz >= kLowestSounded ? 1 : 0;
    }
    if (stretches.empty() ||
        static_cast<int>(stretches.size()) != sounded_calls) {
      state.SkipWithError("the file does not hold one stretch per tone");
      return;
    }
    tones += sounded_calls;
    asked_ms += sounded_calls * kToneMs;
    for (const auto& stretch : stretches) {
      const double ms = testing::Milliseconds(stretch.length(), rate);
      sounded_ms += ms;
      worst_ms = std::max(worst_ms, std::abs(ms - kToneMs));
    }
    // The driver's own pace over the same stretch of time: from the first
    // tone's start to the last one's end, in the file and on the clock.
    Clock::time_point first_on{};
    Clock::time_point last_off{};
    for (std::size_t i = 0; i < calls.size(); ++i) {
      if (calls[i].hertz >= kLowestSounded) {
        if (first_on == Clock::time_point{}) {
          first_on = calls[i].at;
        }
        last_off = calls[i + 1].at;  // a tone's next call is its Off
      }
    }
    calls_span_ms += Ms(last_off - first_on);
    file_span_ms += testing::Milliseconds(
        stretches.back().end - stretches.front().begin, rate);
  }
  std::filesystem::remove(path);
  const double pace = file_span_ms / calls_span_ms;
  state.counters["tones"] = tones;
  state.counters["sounded_over_asked"] = sounded_ms / asked_ms;
  state.counters["driver_pace"] = pace;
  state.counters["sounded_over_asked_at_pace"] = sounded_ms / asked_ms / pace;
  state.counters["worst_tone_error_ms"] = worst_ms;
  state.counters["block_ms"] =
      testing::Milliseconds(settings.block_samples, rate);
  std::printf(
      "Automaton tones: sounded %.3f of what was asked (%.3f at the "
      "driver's pace %.3f), worst tone %.1f ms off (aim: within one block, "
      "%.1f ms)\n",
      sounded_ms / asked_ms, sounded_ms / asked_ms / pace, pace, worst_ms,
      testing::Milliseconds(settings.block_samples, rate));
}
BENCHMARK(BM_AutomatonTonesDuration)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A speaker call costs the same, with a device or without one: the
// program's pacing does not depend on there being sound.
void SpeakerCalls(benchmark::State& state, const char* driver) {
  const std::filesystem::path path = DiskFile();
  setenv("SDL_AUDIODRIVER", driver, 1);
  setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
  {
    AudioSpeaker speaker;
    state.counters["available"] = speaker.OpenDevice() ? 1 : 0;
    std::uint16_t hertz = kSweepLowHertz;
    for (auto _ : state) {
      speaker.On(hertz);
      hertz = hertz == kSweepHighHertz ? kSweepLowHertz : hertz + 1;
    }
    speaker.Off();
  }
  std::filesystem::remove(path);
}

void BM_SweepStepWithDevice(benchmark::State& state) {
  SpeakerCalls(state, "disk");
}
void BM_SweepStepWithoutDevice(benchmark::State& state) {
  SpeakerCalls(state, "nosuchdriver");
}
BENCHMARK(BM_SweepStepWithDevice);
BENCHMARK(BM_SweepStepWithoutDevice);

}  // namespace
}  // namespace zorvelan

BENCHMARK_MAIN();
