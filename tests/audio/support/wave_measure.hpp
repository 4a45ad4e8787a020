// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a rendered wave back: its runs of one level, its stretches of
// sound between silences, and its frequency from the level changes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace zorvelan::testing {

struct Run {
  std::size_t begin = 0;
  std::size_t length = 0;
  std::int16_t level = 0;
};

// Sample positions [begin, end) where the wave sounds, silence around.
struct Stretch {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::size_t length() const { return end - begin; }
};

// Maximal runs of samples at one level, in order.
std::vector<Run> RunsOf(std::span<const std::int16_t> samples);

// Maximal stretches of samples that are not silence (0), in order.
std::vector<Stretch> SoundingStretches(std::span<const std::int16_t> samples);

// The frequency over [begin, end), from the level changes inside it: the
// half-periods between the first change and the last. 0 when there are
// fewer than two changes.
double HertzOver(std::span<const std::int16_t> samples, int sample_rate,
                 std::size_t begin, std::size_t end);

// The samples of a raw file of native 16-bit samples, as the file-writing
// driver leaves it.
std::vector<std::int16_t> ReadSamples(const std::filesystem::path& path);

double Milliseconds(std::size_t samples, int sample_rate);
std::size_t SamplesIn(double milliseconds, int sample_rate);

}  // namespace zorvelan::testing
