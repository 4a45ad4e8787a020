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

struct Session : Toolkit {
  explicit Session(Platform& platform);
  // With another screen for an exhausted heap, for a test to watch.
  Session(Platform& platform, const HeapExhaustedHandler& heap_exhausted)
      : Toolkit(platform, heap_exhausted) {}

  // Guards the sound cues that the program may leave out; nothing changes
  // it.
  bool sound_enabled = true;
  // Leaves the elapsed-time line out of FatalExit; nothing sets it.
  bool skip_time_report = false;
  ElapsedClock clock;
  // The message a fatal exit wrote above the elapsed-time line, for a
  // terminal to repeat with it.
  std::string fatal_message;
};

}  // namespace zorvelan
