// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal's input, read by one reader: it owns the descriptor's reading
// side, the KeyDecoder, the PC keys not yet read and the mouse's state. It
// waits for the terminal's bytes (and for nothing else but a signal), reads
// them with read() itself (ncurses never reads them) and decodes them; keys
// wait in order for the device's KeyRead, button changes for its mouse
// polls. While nobody can see the screen the input is dropped instead.
#pragma once

#include <signal.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>

#include "platform/device.hpp"
#include "platform/terminal/key_decoder.hpp"
#include "platform/terminal/mouse_track.hpp"

namespace zorvelan {

class TerminalInput {
 public:
  using Clock = std::chrono::steady_clock;

  // What becomes of the input read: kept for the program, or dropped while
  // the program cannot be seen (a terminal too small for its screen).
  enum class Disposal { kKeep, kDrop };
  enum class Outcome {
    kNothing,  // no key nor click came (a release or motion may have)
    kKept,
    kDropped,  // a key or a button press was thrown away
    kGone,     // the terminal hung up or its input ended
  };

  // Reads `fd`; waits with `wait_mask` (nullptr: the mask as it is).
  TerminalInput(int fd, InputEncoding encoding, const sigset_t* wait_mask);

  // Sleeps until the terminal has sent something, a signal comes, or
  // `limit` is up (never, without one); wakes early to settle a lone Esc.
  // True when there is something to Read.
  [[nodiscard]] bool Wait(std::optional<Clock::duration> limit);
  // Reads what the terminal sent (one read, which does not block after a
  // Wait that said so) and decodes it.
  [[nodiscard]] Outcome Read(Disposal disposal);
  // Settles bytes that have waited long enough for the rest of a sequence:
  // a lone Esc is the Esc key.
  [[nodiscard]] Outcome Settle(Disposal disposal);

  [[nodiscard]] bool HasKey() const { return !keys_.empty(); }
  std::uint8_t TakeKey();
  // The mouse for one poll; button changes come out one per poll.
  MouseReading ReadMouse() { return mouse_.Read(); }
  // Something came that the program has not looked at yet.
  [[nodiscard]] bool Unread() const {
    return HasKey() || mouse_.ChangesPending();
  }

 private:
  Outcome Take(const DecodedInput& input, Disposal disposal);

  const int fd_;
  const sigset_t* const wait_mask_;
  KeyDecoder decoder_;
  MouseTrack mouse_;
  std::deque<std::uint8_t> keys_;
  Clock::time_point last_input_{};
};

}  // namespace zorvelan
