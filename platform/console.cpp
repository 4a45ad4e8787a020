/*
 * Turns console calls into writes on the device's page of cells, confined to the current window.
 * Text goes byte by byte through Put, which obeys four control codes or stores a character with
 * the current attribute, and moves on to NextLine and ScrollUp when a row or the window is full.
 * The cursor is kept in screen coordinates, and page changes are followed by Present and then
 * ShowCursor, so one string costs one update.
 */
#include "platform/console.hpp"

#include <algorithm>

namespace zorvelan {
namespace {

constexpr std::uint16_t kColourTextMode = 3;
constexpr std::uint8_t kSpace = ' ';
constexpr std::uint8_t kBellCode = 7;
constexpr std::uint8_t kBackspaceCode = 8;
constexpr std::uint8_t kLineFeedCode = 10;
constexpr std::uint8_t kCarriageReturnCode = 13;
constexpr std::uint16_t kLowestAudibleHertz = 19;

bool IsTextMode(std::uint8_t mode) {
  return mode <= 3 || mode == kMonochromeMode;
}

}  // namespace

Console::Console(Device& device) : device_(device) {
  cursor_ = device_.CursorAtStart();
  if (!IsTextMode(device_.VideoModeByte())) {
    SetTextMode(kColourTextMode);
  }
  text_mode_ = device_.VideoModeByte();
  // Read after any mode switch: SetTextMode has then blanked the page and homed the cursor, so
  // this gives 07h instead of what the screen held before.
  startup_attribute_ =
      device_.Video()[CellOffset(cursor_.column, cursor_.row) + 1];
  attribute_ = startup_attribute_;
  window_ = TextWindow{};
}

void Console::CursorTo(int column, int row) {
  const int x = window_.left + column - 1;
  const int y = window_.top + row - 1;
  if (column < 1 || row < 1 || x > window_.right || y > window_.bottom) {
    return;
  }
  cursor_ = {x, y};
  ShowCursor();
}

void Console::SetWindow(int x1, int y1, int x2, int y2) {
  if (x1 < 1 || y1 < 1 || x2 > kColumns || y2 > kRows || x1 > x2 || y1 > y2) {
    return;
  }
  window_ = {x1, y1, x2, y2};
  cursor_ = {x1, y1};
  ShowCursor();
}

void Console::ClearWindow() {
  VideoPage& video = device_.Video();
  for (int row = window_.top; row <= window_.bottom; ++row) {
    for (int column = window_.left; column <= window_.right; ++column) {
      video[CellOffset(column, row)] = kSpace;
      video[CellOffset(column, row) + 1] = attribute_;
    }
  }
  cursor_ = {window_.left, window_.top};
  device_.Present();
  ShowCursor();
}

void Console::SetForeground(std::uint8_t colour) {
  // Bit 7 is dropped here but kept by SetBackground: 9Eh with colour 1 becomes 11h, while 9Eh with
  // background 4 becomes CEh.
  attribute_ = static_cast<std::uint8_t>((attribute_ & 0x70) | (colour & 0x0F));
}

void Console::SetBackground(std::uint8_t colour) {
  attribute_ =
      static_cast<std::uint8_t>((attribute_ & 0x8F) | ((colour & 0x07) << 4));
}

void Console::WaitMs(std::uint32_t ms) {
  // The device counts microseconds in 32 bits: long waits go in pieces.
  constexpr std::uint64_t kLongestPieceUs = 1'000'000'000;
  // Widened before multiplying, since 5,000,000 ms is 5,000,000,000 us, past 32 bits; with divisor
  // 1 it goes as five waits of 1,000,000,000.
  std::uint64_t us = std::uint64_t{ms} * 1000 / wait_divisor_;
  while (us > kLongestPieceUs) {
    device_.Wait(static_cast<std::uint32_t>(kLongestPieceUs));
    us -= kLongestPieceUs;
  }
  device_.Wait(static_cast<std::uint32_t>(us));
}

void Console::SpeakerOn(std::uint16_t hertz) {
  // A lower pitch is ignored, so a tone already sounding goes on.
  if (hertz >= kLowestAudibleHertz) {
    device_.SpeakerOn(hertz);
  }
}

void Console::SetTextMode(std::uint16_t mode) {
  device_.SetVideoModeByte(static_cast<std::uint8_t>(mode));
  device_.Video() = BlankPage();
  text_mode_ = mode;
  window_ = TextWindow{};
  attribute_ = startup_attribute_ & 0x7F;
  cursor_ = {1, 1};
  device_.Present();
  ShowCursor();
}

void Console::ConsoleWrite(std::string_view text) {
  for (const char c : text) {
    Put(static_cast<std::uint8_t>(c));
  }
  device_.Present();
  ShowCursor();
}

void Console::ConsoleWrite(char c) { ConsoleWrite(std::string_view(&c, 1)); }

void Console::ConsoleWriteLine(std::string_view text) {
  ConsoleWrite(text);
  ConsoleWrite("\r\n");
}

void Console::Put(std::uint8_t c) {
  switch (c) {
    case kBellCode:
      device_.Bell();
      return;
    case kBackspaceCode:
      // Only moves: the cell keeps its character, and the cursor stops at the window's left edge
      // without climbing a row.
      cursor_.column = std::max(window_.left, cursor_.column - 1);
      return;
    case kLineFeedCode:
      // The column stays as it is, which is why ConsoleWriteLine sends a carriage return too.
      NextLine();
      return;
    case kCarriageReturnCode:
      cursor_.column = window_.left;
      return;
    default:
      break;
  }
  VideoPage& video = device_.Video();
  const int offset = CellOffset(cursor_.column, cursor_.row);
  video[offset] = c;
  video[offset + 1] = attribute_;
  // Wraps as soon as the last column is filled, so a character in the window's bottom right cell
  // scrolls it at once.
  if (++cursor_.column > window_.right) {
    cursor_.column = window_.left;
    NextLine();
  }
}

void Console::NextLine() {
  if (cursor_.row < window_.bottom) {
    ++cursor_.row;
  } else {
    ScrollUp();
  }
}

void Console::ScrollUp() {
  VideoPage& video = device_.Video();
  // Goes top down so that each row is copied before it is overwritten; a window one row high skips
  // this and is just blanked below.
  for (int row = window_.top; row < window_.bottom; ++row) {
    for (int column = window_.left; column <= window_.right; ++column) {
      video[CellOffset(column, row)] = video[CellOffset(column, row + 1)];
      video[CellOffset(column, row) + 1] =
          video[CellOffset(column, row + 1) + 1];
    }
  }
  for (int column = window_.left; column <= window_.right; ++column) {
    video[CellOffset(column, window_.bottom)] = kSpace;
    video[CellOffset(column, window_.bottom) + 1] = attribute_;
  }
}

}  // namespace zorvelan
