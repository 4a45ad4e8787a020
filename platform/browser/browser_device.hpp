// SPDX-License-Identifier: GPL-3.0-or-later
// The browser as the program's machine: the 80 x 25 cells painted into the
// page as rows of text, the cursor, the keyboard and the mouse from the
// page's events, the clock, waits that sleep while the browser goes on, and
// the speaker through Web Audio. The program runs as one long call that
// sleeps through ASYNCIFY; the page's script only queues events and paints.
// Like the terminal, the page is painted when time passes or input is read,
// not at every write.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "platform/browser/page_calls.hpp"
#include "platform/browser/screen_narration.hpp"
#include "platform/cursor_look.hpp"
#include "platform/device.hpp"
#include "platform/speaker.hpp"
#include "platform/wait_schedule.hpp"

namespace zorvelan {

class BrowserDevice final : public Device {
 public:
  // The longest a poll for keys sleeps when nothing is pending. Any key or
  // mouse event wakes it at once, so the program's polling loops (the OK
  // buttons) answer at once all the same; a longer sleep only wakes the
  // idle tab less often.
  static constexpr double kPollWaitMs = 200;

  // What the entry point does with an automaton's file the student chose
  // or dropped on the page: it may end the program (a ProgramEnd) to start
  // it again with that automaton.
  using FileTaker = std::function<void(const page::PageFile&)>;

  // The device makes every call to `speaker`, which must outlive it: the
  // page's, or a silent one for running quietly. A file the page queues
  // goes to `take_file` at the next read or wait; without one it stays
  // queued.
  explicit BrowserDevice(Speaker& speaker, FileTaker take_file = {});
  ~BrowserDevice() override;
  BrowserDevice(const BrowserDevice&) = delete;
  BrowserDevice& operator=(const BrowserDevice&) = delete;

  VideoPage& Video() override { return video_; }
  // Painted at the next wait or read: the browser shows nothing before
  // the program sleeps.
  void Present() override {}
  std::uint8_t VideoModeByte() const override { return video_mode_; }
  void SetVideoModeByte(std::uint8_t mode) override { video_mode_ = mode; }
  CursorPlace CursorAtStart() const override { return CursorPlace{1, 1}; }
  void PlaceCursor(CursorPlace place) override;
  void SetCursorLines(std::uint8_t start, std::uint8_t end) override;
  bool KeyWaiting() override;
  std::uint8_t KeyRead() override;
  void MouseReset() override {}
  // The page shows the browser's own pointer.
  void MousePointer(bool) override {}
  MouseReading MouseState() override;
  TimeOfDay ClockRead() override;
  CalendarDate DateRead() override;
  void Wait(std::uint32_t microseconds) override;
  void SpeakerOn(std::uint16_t hertz) override;
  void SpeakerOff() override;
  void Bell() override;

  // Paints what has changed since the last paint: the rows and the cursor;
  // a changed screen is said in words for a screen reader.
  void Paint();

 private:
  // Moves the page's queued key presses into keys_ as PC codes, after
  // TakeFiles.
  void TakeKeys();
  // Hands the files the page queued to take_file_.
  void TakeFiles();

  // The page starts blank.
  VideoPage video_ = BlankPage();
  VideoPage painted_{};
  bool painted_once_ = false;
  std::uint8_t video_mode_;
  CursorPlace cursor_;
  std::uint8_t cursor_start_ = 6;
  std::uint8_t cursor_end_ = 7;
  bool cursor_changed_ = true;
  std::deque<std::uint8_t> keys_;
  ScreenNarrator narrator_;
  WaitSchedule schedule_;
  Speaker& speaker_;
  FileTaker take_file_;
};

}  // namespace zorvelan
