// SPDX-License-Identifier: GPL-3.0-or-later
// The page's speaker: a square wave through Web Audio, which the page's
// script starts on the first key or click, as browsers require.
#pragma once

#include <cstdint>

#include "platform/speaker.hpp"

namespace zorvelan {

class PageSpeaker final : public Speaker {
 public:
  void On(std::uint16_t hertz) override;
  void Off() override;

 private:
  std::uint16_t tone_ = 0;  // what the page sounds; 0 for silence
};

}  // namespace zorvelan
