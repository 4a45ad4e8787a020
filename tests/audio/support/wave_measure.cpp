/*
 * Measures sample buffers. RunsOf splits a buffer at its level changes, and SoundingStretches
 * joins the runs that touch and are not silent. HertzOver goes back to the samples themselves, so
 * that half-periods cut off by the window's edges stay out of the result.
 */
#include "tests/audio/support/wave_measure.hpp"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace zorvelan::testing {

std::vector<Run> RunsOf(std::span<const std::int16_t> samples) {
  std::vector<Run> runs;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (runs.empty() || samples[i] != runs.back().level) {
      // Pushed with length 0, because the increment below counts this sample too.
      runs.push_back({i, 0, samples[i]});
    }
    ++runs.back().length;
  }
  return runs;
}

std::vector<Stretch> SoundingStretches(std::span<const std::int16_t> samples) {
  std::vector<Stretch> stretches;
  for (const Run& run : RunsOf(samples)) {
    if (run.level == 0) {
      continue;
    }
    // Runs of 55 high and 54 low samples from 0 touch at 55 and become [0, 109); a silent run
    // between two others leaves a gap, which starts a new stretch.
    if (!stretches.empty() && stretches.back().end == run.begin) {
      stretches.back().end += run.length;
    } else {
      stretches.push_back({run.begin, run.begin + run.length});
    }
  }
  return stretches;
}

double HertzOver(std::span<const std::int16_t> samples, int sample_rate,
                 std::size_t begin, std::size_t end) {
  std::size_t first = 0;
  std::size_t last = 0;
  int changes = 0;
  // Starting at begin + 1 keeps both samples of a comparison inside the window, and leaves out a
  // change that falls exactly at begin.
  for (std::size_t i = begin + 1; i < end && i < samples.size(); ++i) {
    if (samples[i] != samples[i - 1]) {
      if (changes == 0) {
        first = i;
      }
      last = i;
      ++changes;
    }
  }
  if (changes < 2) {
    return 0;
  }
  // The changes enclose one half-period fewer than their number: changes at samples 100, 150 and
  // 200, at 48,000 Hz, give 2 half-periods in 100 samples, so 480 Hz.
  const double half_periods = changes - 1;
  const double seconds =
      static_cast<double>(last - first) / static_cast<double>(sample_rate);
  return half_periods / (2 * seconds);
}

double Milliseconds(std::size_t samples, int sample_rate) {
  return 1000.0 * static_cast<double>(samples) / sample_rate;
}

std::size_t SamplesIn(double milliseconds, int sample_rate) {
  return static_cast<std::size_t>(
      std::lround(milliseconds * sample_rate / 1000));
}

std::vector<std::int16_t> ReadSamples(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(file),
                                std::istreambuf_iterator<char>()};
  // The division drops an odd last byte: 5 bytes give 2 samples.
  std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
  if (!samples.empty()) {  // no file: nothing to copy, from no buffer
    std::memcpy(samples.data(), bytes.data(),
                samples.size() * sizeof(std::int16_t));
  }
  return samples;
}

}  // namespace zorvelan::testing
