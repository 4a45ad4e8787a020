// SPDX-License-Identifier: GPL-3.0-or-later
// The program's sound cues (the real Tone and AlarmSweep, through the
// console, which drops what the speaker cannot sound) played on a speaker
// given to it.
#pragma once

#include "messages/session.hpp"
#include "platform/platform.hpp"
#include "platform/speaker.hpp"
#include "tests/audio/support/speaker_device.hpp"
#include "tests/support/toolkit_fixture.hpp"

namespace zorvelan::testing {

struct CueRig {
  CueRig(Speaker& speaker, Pace pace,
         std::function<std::uint32_t()> blocks = {})
      : device(speaker, pace, std::move(blocks)),
        platform(device),
        tk(platform) {}

  SpeakerDevice device;
  Platform platform;
  Session tk;
};

}  // namespace zorvelan::testing
