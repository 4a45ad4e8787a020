#include "platform/audio/alarm_bell.hpp"

namespace zorvelan {

bool AlarmBell::On(std::uint16_t hertz, std::uint64_t now_us) {
  switch (sounding_) {
    case Sounding::kNothing:
      // A tone, or the first step of a sweep: the next call tells which.
      sounding_ = Sounding::kTone;
      tone_hertz_ = hertz;
      sound_start_us_ = now_us;
      return false;
    case Sounding::kTone: {
      if (hertz == tone_hertz_) {
        return false;
      }
      sounding_ = Sounding::kSweep;
      // The rest is the silence from the last sweep's end to this sound.
      const bool same_alarm =
          last_sweep_end_us_.has_value() &&
          sound_start_us_ >= *last_sweep_end_us_ &&
          sound_start_us_ - *last_sweep_end_us_ <= kLongestRestUs;
      return !same_alarm;
    }
    case Sounding::kSweep:
      return false;
  }
  return false;
}

void AlarmBell::Off(std::uint64_t now_us) {
  if (sounding_ == Sounding::kSweep) {
    last_sweep_end_us_ = now_us;
  } else if (sounding_ == Sounding::kTone) {
    // A tone between two sweeps (the OK button's) parts two alarms.
    last_sweep_end_us_.reset();
  }
  sounding_ = Sounding::kNothing;
}

}  // namespace zorvelan
