// SPDX-License-Identifier: GPL-3.0-or-later
// The machine services beside the console: the video page and mode byte,
// the mouse driver, the cursor's scan lines, the clock, the break checks, the
// bounded heap, the fixed random sequence, and the calls that end the run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <span>

#include "platform/bounded_heap.hpp"
#include "platform/device.hpp"

namespace zorvelan {

inline constexpr std::size_t kHeapBytes = 250'000;

class Machine {
 public:
  explicit Machine(Device& device, std::size_t heap_bytes = kHeapBytes);

  std::span<std::uint8_t, kVideoBytes> VideoCells() { return device_.Video(); }
  // Direct writes into the cells are shown when the writer says so.
  void VideoChanged() { device_.Present(); }
  std::uint8_t VideoModeByte() const { return device_.VideoModeByte(); }

  void MouseReset() { device_.MouseReset(); }
  void MousePointerShow() { device_.MousePointer(true); }
  void MousePointerHide() { device_.MousePointer(false); }
  MouseReading MouseState() { return device_.MouseState(); }

  void SetCursorLines(std::uint8_t start, std::uint8_t end) {
    device_.SetCursorLines(start, end);
  }

  TimeOfDay ClockRead() { return device_.ClockRead(); }
  CalendarDate DateRead() { return device_.DateRead(); }

  void SetBreakCheck(bool on) { dos_break_check_ = on; }
  void SetConsoleBreakCheck(bool on) { console_break_check_ = on; }
  bool dos_break_check() const { return dos_break_check_; }
  bool console_break_check() const { return console_break_check_; }

  // A request the heap cannot meet ends the program with exit code 203.
  HeapBlock HeapAlloc(std::size_t size);
  void HeapFree(HeapBlock block) { heap_.Release(block); }
  std::uint32_t HeapFreeTotal() const {
    return static_cast<std::uint32_t>(heap_.FreeTotal());
  }
  std::span<std::uint8_t> HeapBytes(HeapBlock block) {
    return heap_.Bytes(block);
  }

  // 0..n-1 from a generator that starts from the same seed every run.
  std::uint32_t RandomBelow(std::uint32_t n);

  [[noreturn]] void Terminate(int exit_code);
  [[noreturn]] void Restart();

 private:
  Device& device_;
  BoundedHeap heap_;
  std::mt19937 random_;  // default seed: the same sequence every run
  bool dos_break_check_ = true;
  bool console_break_check_ = true;
};

}  // namespace zorvelan
