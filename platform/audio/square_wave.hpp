// SPDX-License-Identifier: GPL-3.0-or-later
// The speaker's wave, sample by sample: a square wave whose frequency may
// change between any two blocks of samples without a break in the wave (the
// phase carries on), as the PC's timer-driven speaker behaves. Pure.
#pragma once

#include <cstdint>
#include <span>

namespace zorvelan {

class SquareWave {
 public:
  // `amplitude` is the level of each half of the wave, 1..32767.
  SquareWave(int sample_rate, std::int16_t amplitude);

  // Fills `out` with the wave at `hertz`, going on from where the last call
  // left it. 0 Hz is silence; a tone that starts from silence starts at the
  // beginning of a cycle, so it opens with a whole half-period. Frequencies
  // at or above half the sample rate cannot be played and are silence too.
  void Render(std::span<std::int16_t> out, std::uint16_t hertz);

  int sample_rate() const { return sample_rate_; }
  std::int16_t amplitude() const { return amplitude_; }

 private:
  int sample_rate_;
  std::int16_t amplitude_;
  // The position in the cycle, 2^32 to a whole cycle, so that it wraps by
  // itself; the upper half of the cycle is the low half of the wave.
  std::uint32_t phase_ = 0;
  bool sounding_ = false;
};

}  // namespace zorvelan
