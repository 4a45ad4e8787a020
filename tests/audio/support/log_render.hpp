// SPDX-License-Identifier: GPL-3.0-or-later
// The speaker's calls, as the headless machine records them in virtual
// time, played through the audio speaker's own voice with each call placed
// at its exact sample: the wave the audio thread would render if it were
// asked for a block at every call.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/headless/headless_machine.hpp"

namespace zorvelan::testing {

std::vector<std::int16_t> RenderSpeakerLog(
    const std::vector<HeadlessMachine::SpeakerEvent>& log, std::uint64_t end_us,
    int sample_rate, std::int16_t amplitude);

}  // namespace zorvelan::testing
