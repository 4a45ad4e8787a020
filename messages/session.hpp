// SPDX-License-Identifier: GPL-3.0-or-later
// One run of the program as the layers from messages up see it: the
// toolkit's context, with the heap-overflow screen as the way out of a
// screen save, and the state the messages layer keeps for the whole run.
#pragma once

#include <string>

#include "platform/platform.hpp"
#include "toolkit/toolkit.hpp"

namespace zorvelan {

// The elapsed-time report's clock (elapsed_time.hpp).
struct ElapsedClock {
  bool started = false;      // set by StartClock; nothing clears it
  double start_seconds = 0;  // the time of day at StartClock, in seconds
  // The line as last written, for a terminal to repeat it on its normal
  // screen; empty until one is written.
  std::string last_line;
};

// Two switches of the messages layer that nothing in the program turns:
// fixed when a session is made, with the program's values by default; a
// test makes a session with the other value to watch what they guard.
// Running quietly is not theirs to do: that is the silent speaker's, and the
// cues keep their time.
struct SessionSwitches {
  // Guards the sound cues that the program may leave out, and their time.
  bool sound_enabled = true;
  // Leaves the elapsed-time line out of FatalExit.
  bool skip_time_report = false;
};

struct Session : Toolkit {
  explicit Session(Platform& platform, const SessionSwitches& switches = {});
  // With another screen for an exhausted heap, for a test to watch.
  Session(Platform& platform, const HeapExhaustedHandler& heap_exhausted,
          const SessionSwitches& switches = {})
      : Toolkit(platform, heap_exhausted),
        sound_enabled(switches.sound_enabled),
        skip_time_report(switches.skip_time_report) {}

  const bool sound_enabled;
  const bool skip_time_report;
  ElapsedClock clock;
  // The message a fatal exit wrote above the elapsed-time line, for a
  // terminal to repeat with it.
  std::string fatal_message;
};

}  // namespace zorvelan
