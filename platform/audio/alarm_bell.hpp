// SPDX-License-Identifier: GPL-3.0-or-later
// Where there is no sound, an alarm still needs a cue: the terminal's bell,
// once per alarm. This tells, from the speaker's calls and the times they
// are made, when an alarm starts. An alarm's sweep is a run of frequency
// changes while the speaker sounds; a tone is one frequency, then off. The
// sweeps of one alarm follow each other after a short rest, so a sweep that
// starts soon after the last one ended, with no tone between, belongs to the
// same alarm. Pure: the caller reads the clock.
#pragma once

#include <cstdint>
#include <optional>

namespace zorvelan {

class AlarmBell {
 public:
  // The longest rest between two sweeps of one alarm. The alarm rests 25 ms
  // between sweeps; a late wake-up must not make it ring twice.
  static constexpr std::uint64_t kLongestRestUs = 100'000;

  // The speaker was set to `hertz` at `now_us`. True when this call starts
  // an alarm: the one moment to ring the bell for it.
  [[nodiscard]] bool On(std::uint16_t hertz, std::uint64_t now_us);
  void Off(std::uint64_t now_us);

 private:
  enum class Sounding { kNothing, kTone, kSweep };

  Sounding sounding_ = Sounding::kNothing;
  std::uint16_t tone_hertz_ = 0;
  std::uint64_t sound_start_us_ = 0;
  std::optional<std::uint64_t> last_sweep_end_us_;
};

}  // namespace zorvelan
