// SPDX-License-Identifier: GPL-3.0-or-later
// The speaker's two cues: a tone of a given length, and the rising alarm
// sweep. Both hold the program while they sound and leave the speaker off.
#pragma once

#include <cstdint>

#include "toolkit/toolkit.hpp"

namespace zorvelan {

inline constexpr std::uint16_t kSweepLowHertz = 440;
inline constexpr std::uint16_t kSweepHighHertz = 3520;
// How long each 1 Hz step of a sweep sounds: 3081 steps make one sweep
// last about a third of a second.
inline constexpr std::uint32_t kSweepStepMicroseconds = 100;
inline constexpr std::uint16_t kSweepGapMs = 25;

void Tone(Toolkit& tk, std::uint16_t hertz, std::uint16_t ms);
// `count` sweeps from 440 Hz to 3520 Hz, each followed by 25 ms of silence;
// nothing when count <= 0.
void AlarmSweep(Toolkit& tk, std::int16_t count);

}  // namespace zorvelan
