// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse as the driver's state call reads it, kept from the terminal's
// reports. The program polls the state; a click made between two polls
// would be lost if only the latest report counted, so changes of the
// buttons are read out one per poll, in order.
#pragma once

#include <cstddef>
#include <deque>

#include "platform/device.hpp"
#include "platform/terminal/key_decoder.hpp"

namespace zorvelan {

class MouseTrack {
 public:
  // More button changes than a user makes between two polls.
  static constexpr std::size_t kMostPending = 64;

  void Report(const MouseReport& report);
  // The state for one poll: the oldest button change not yet read, else the
  // current state. The pointer is given in the driver's pixels, 8 to a cell,
  // on the 80 x 25 screen.
  MouseReading Read();
  // Button changes wait to be read: a poll would see something new.
  [[nodiscard]] bool ChangesPending() const { return !pending_.empty(); }

 private:
  std::deque<MouseReport> pending_;
  MouseReport current_;
};

}  // namespace zorvelan
