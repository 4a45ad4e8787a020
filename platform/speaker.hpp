// SPDX-License-Identifier: GPL-3.0-or-later
// The speaker a real back end plays the program's tones on: a square wave
// whose frequency changes at once, or silence. SilentSpeaker is for machines
// without sound, and for running quietly.
#pragma once

#include <cstdint>

namespace zorvelan {

class Speaker {
 public:
  virtual ~Speaker() = default;
  virtual void On(std::uint16_t hertz) = 0;
  virtual void Off() = 0;
  // For a fatal signal's handler, so async-signal-safe: no tone is left
  // sounding when the process dies.
  virtual void SilenceForExit() noexcept {}
};

class SilentSpeaker final : public Speaker {
 public:
  void On(std::uint16_t) override {}
  void Off() override {}
};

}  // namespace zorvelan
