// SPDX-License-Identifier: GPL-3.0-or-later
// The console: an output window on the 80 x 25 text screen, a current
// attribute, a cursor, console text output, the keyboard, waits, the speaker
// and the text mode. The same for every back end.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/device.hpp"

namespace zorvelan {

struct TextWindow {
  int left = 1;
  int top = 1;
  int right = kColumns;
  int bottom = kRows;
};

class Console {
 public:
  // The console's start-up: keeps the video mode (switching to mode 3 from
  // any mode but 0..3 and 7), takes the attribute under the cursor as the
  // start-up attribute, and sets the window to the whole screen.
  explicit Console(Device& device);

  std::uint8_t KeyRead() { return device_.KeyRead(); }
  bool KeyWaiting() { return device_.KeyWaiting(); }
  static std::uint8_t UpperCaseChar(std::uint8_t c) {
    return (c >= 'a' && c <= 'z') ? static_cast<std::uint8_t>(c - 32) : c;
  }

  // Positions are 1-based and relative to the window; outside it, ignored.
  void CursorTo(int column, int row);
  void SetWindow(int x1, int y1, int x2, int y2);
  void ClearWindow();

  void SetForeground(std::uint8_t colour);
  void SetBackground(std::uint8_t colour);
  void AttrBright() { attribute_ |= 0x08; }
  void AttrStartup() { attribute_ = startup_attribute_ & 0x7F; }

  // Every wait of the program passes here, so one divisor shortens them
  // all: 10 for the fast demonstration mode, 1 (the default) otherwise.
  void SetWaitDivisor(std::uint32_t divisor) {
    wait_divisor_ = divisor == 0 ? 1 : divisor;
  }
  std::uint32_t wait_divisor() const { return wait_divisor_; }
  void WaitMs(std::uint32_t ms);
  // Finer than the PC's console gives; the alarm sweep's steps need it.
  void WaitMicroseconds(std::uint32_t us) { device_.Wait(us / wait_divisor_); }
  // 18 Hz or less is below what the speaker's timer can divide down to.
  void SpeakerOn(std::uint16_t hertz);
  void SpeakerOff() { device_.SpeakerOff(); }

  void SetTextMode(std::uint16_t mode);

  void ConsoleWrite(std::string_view text);
  void ConsoleWrite(char c);
  void ConsoleWriteLine(std::string_view text);

  std::uint8_t attribute() const { return attribute_; }
  std::uint8_t startup_attribute() const { return startup_attribute_; }
  std::uint16_t text_mode() const { return text_mode_; }
  CursorPlace cursor() const { return cursor_; }
  const TextWindow& window() const { return window_; }

 private:
  void Put(std::uint8_t c);
  void NextLine();
  void ScrollUp();
  void ShowCursor() { device_.PlaceCursor(cursor_); }

  Device& device_;
  std::uint16_t text_mode_ = 3;
  std::uint8_t startup_attribute_ = 0x07;
  std::uint8_t attribute_ = 0x07;
  std::uint32_t wait_divisor_ = 1;
  TextWindow window_;
  CursorPlace cursor_;  // on the screen, not relative to the window
};

}  // namespace zorvelan
