// The toolkit's context for one run of the program: the platform, the
// program-wide display settings with their built-in initial values, and the
// two services of the layers above that the toolkit must call.
#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.hpp"

namespace zorvelan {

struct ToolkitSettings {
  std::uint16_t saved_text_mode = 3;
  bool mono_display = true;
  std::uint16_t cursor_base = 0;
  std::uint16_t cursor_start = 0x20;
  std::uint16_t cursor_end = 0x20;
  std::uint16_t error_foreground = 14;
  std::uint16_t error_background = 4;
  bool sound_enabled = true;
  bool clock_started = false;
  bool skip_time_report = false;
  double start_seconds = 0;  // time of day at StartClock, in seconds
};

// Start-up takes the clock's start stamp, and a screen save that finds the
// heap too small hands over to the heap-overflow screen; both live in the
// messages layer, which the program plugs in here.
class ToolkitHooks {
 public:
  virtual ~ToolkitHooks() = default;
  virtual void StartClock() = 0;
  [[noreturn]] virtual void HeapExhausted() = 0;
};

struct Toolkit {
  Toolkit(Platform& platform, ToolkitHooks& hooks)
      : platform(platform), hooks(hooks) {}

  Console& console() { return platform.console; }
  Machine& machine() { return platform.machine; }

  Platform& platform;
  ToolkitHooks& hooks;
  ToolkitSettings settings;
  // The elapsed-time line as last written, for a terminal to repeat it.
  std::string elapsed_line;
  // The message a fatal exit wrote above it, repeated with it.
  std::string fatal_message;
};

}  // namespace zorvelan
