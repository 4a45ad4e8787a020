/*
 * Renders a square wave by stepping a 32-bit phase once per sample and choosing the level from the
 * half of the cycle it is in.
 */
#include "platform/audio/square_wave.hpp"

#include <algorithm>
#include <cassert>

namespace zorvelan {
namespace {

constexpr int kPhaseBits = 32;
constexpr std::uint32_t kHalfCycle = std::uint32_t{1} << (kPhaseBits - 1);

}  // namespace

SquareWave::SquareWave(int sample_rate, std::int16_t amplitude)
    : sample_rate_(sample_rate), amplitude_(amplitude) {
  assert(sample_rate > 0);
  assert(amplitude > 0);
}

void SquareWave::Render(std::span<std::int16_t> out, std::uint16_t hertz) {
  if (hertz == 0 || 2 * int{hertz} >= sample_rate_) {
    std::fill(out.begin(), out.end(), std::int16_t{0});
    sounding_ = false;
    return;
  }
  if (!sounding_) {
    phase_ = 0;
    sounding_ = true;
  }
  // Below half the sample rate the step is under half a cycle, so it fits.
  const auto step =
      static_cast<std::uint32_t>((std::uint64_t{hertz} << kPhaseBits) /
                                 static_cast<std::uint64_t>(sample_rate_));
  const auto low = static_cast<std::int16_t>(-amplitude_);
  // At 1000 Hz and 48000 samples a second the step rounds down to 89478485; 24 steps end 8 short
  // of kHalfCycle, so the first high half takes 25 samples.
  for (std::int16_t& sample : out) {
    sample = phase_ < kHalfCycle ? amplitude_ : low;
    phase_ += step;
  }
}

}  // namespace zorvelan
