// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's context for one run of the program: the platform, the
// display state with its built-in initial values, and where a screen save
// that finds too little heap hands over. The layers above keep their own
// state of the run in a context of their own built on this one.
#pragma once

#include <cstdint>

#include "platform/platform.hpp"

namespace zorvelan {

// Monochrome or colour, the text mode to go back to, the cursor's scan
// lines and the error colours (display_state.hpp keeps them).
struct DisplaySettings {
  std::uint16_t saved_text_mode = 3;
  bool mono_display = true;
  std::uint16_t cursor_base = 0;
  std::uint16_t cursor_start = 0x20;
  std::uint16_t cursor_end = 0x20;
  std::uint16_t error_foreground = 14;
  std::uint16_t error_background = 4;
};

struct Toolkit;

// The screen that a screen save without heap for its image hands over to
// (the heap-overflow screen of the messages layer). It does not return.
class HeapExhaustedHandler {
 public:
  virtual ~HeapExhaustedHandler() = default;
  [[noreturn]] virtual void HeapExhausted(Toolkit& tk) const = 0;
};

struct Toolkit {
  Toolkit(Platform& platform, const HeapExhaustedHandler& heap_exhausted)
      : platform(platform), heap_exhausted(heap_exhausted) {}

  Console& console() { return platform.console; }
  Machine& machine() { return platform.machine; }

  Platform& platform;
  const HeapExhaustedHandler& heap_exhausted;
  DisplaySettings display;
};

}  // namespace zorvelan
