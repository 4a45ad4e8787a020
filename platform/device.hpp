// SPDX-License-Identifier: GPL-3.0-or-later
// The seam between the program and a machine to run it on. A back end (the
// headless machine of the tests, the real terminal) implements Device; the
// console and machine services build everything else on top of it, the same
// for every back end.
#pragma once

#include <array>
#include <cstdint>

namespace zorvelan {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;
inline constexpr int kCellCount = kColumns * kRows;
inline constexpr int kVideoBytes = 2 * kCellCount;
inline constexpr std::uint8_t kMonochromeMode = 7;

// The text page: 2000 cells, row after row, each a character byte (code page
// 437) followed by its attribute byte.
using VideoPage = std::array<std::uint8_t, kVideoBytes>;

// Where the character byte of the cell at (column, row), both from 1, lies
// in a VideoPage; its attribute byte follows. A column left of 1 runs on
// from the row above, as the page is one run of cells.
[[nodiscard]] constexpr int CellOffset(int column, int row) {
  return 2 * ((row - 1) * kColumns + (column - 1));
}

// Light grey on black: what a text mode set fills the page with.
inline constexpr std::uint8_t kBlankAttribute = 0x07;

// The page as every back end starts it and a text mode set leaves it:
// blanks in light grey on black.
[[nodiscard]] constexpr VideoPage BlankPage() {
  VideoPage page{};
  for (int i = 0; i < kVideoBytes; i += 2) {
    page[i] = ' ';
    page[i + 1] = kBlankAttribute;
  }
  return page;
}

// What the mouse driver's state call reports: button bits (1 left, 2 right)
// and the pointer in the driver's pixels, 8 to a cell.
struct MouseReading {
  std::uint16_t buttons = 0;
  std::uint16_t x = 0;
  std::uint16_t y = 0;
};

struct TimeOfDay {
  std::uint16_t hours = 0;
  std::uint16_t minutes = 0;
  std::uint16_t seconds = 0;
  std::uint16_t hundredths = 0;
};

// The day, as the DOS date call gives it.
struct CalendarDate {
  std::uint16_t year = 2000;
  std::uint8_t month = 1;  // 1 to 12
  std::uint8_t day = 1;    // 1 to 31

  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

struct CursorPlace {
  int column = 1;
  int row = 1;
};

class Device {
 public:
  virtual ~Device() = default;

  // The cells. The program writes them in place and then calls Present.
  virtual VideoPage& Video() = 0;
  // Says the cells have changed. A back end may show them at once, or when
  // time next passes (a Wait not zero, KeyWaiting, KeyRead, MouseState,
  // SpeakerOn, Bell) and when the program ends, at the latest: nobody watching
  // can tell the two apart, as nothing happens in between. The real terminal
  // does the latter, to send one update for many writes.
  virtual void Present() = 0;

  virtual std::uint8_t VideoModeByte() const = 0;
  // A text mode set: the mode byte takes `mode`.
  virtual void SetVideoModeByte(std::uint8_t mode) = 0;

  // Where the cursor stood when the program started.
  virtual CursorPlace CursorAtStart() const = 0;
  virtual void PlaceCursor(CursorPlace place) = 0;
  // The cursor's scan lines; a start line with bit 5 set (20h) hides it.
  virtual void SetCursorLines(std::uint8_t start, std::uint8_t end) = 0;

  // Keys arrive as the PC's keyboard gives them: a character code, or 0 and
  // then a scan code. KeyWaiting is a poll. The first poll that finds
  // nothing returns at once; a poll after it, with nothing drawn, no time
  // asked for and no input come in between, may wait for input (a key, the
  // mouse): a loop polling keys and mouse then sleeps instead of spinning.
  // KeyRead blocks until a byte is there.
  virtual bool KeyWaiting() = 0;
  virtual std::uint8_t KeyRead() = 0;

  // Mouse driver functions 0 to 3. Without a mouse, no button is ever down.
  virtual void MouseReset() = 0;
  virtual void MousePointer(bool shown) = 0;
  virtual MouseReading MouseState() = 0;

  virtual TimeOfDay ClockRead() = 0;
  // Today's date, local, as ClockRead's time of day is.
  virtual CalendarDate DateRead() = 0;
  // Holds the program for `microseconds`; keys typed meanwhile are kept.
  virtual void Wait(std::uint32_t microseconds) = 0;

  // The speaker: a square wave of `hertz` until switched off.
  virtual void SpeakerOn(std::uint16_t hertz) = 0;
  virtual void SpeakerOff() = 0;
  // The console's bell (code 7 written to the console).
  virtual void Bell() = 0;
};

}  // namespace zorvelan
