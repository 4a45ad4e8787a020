// SPDX-License-Identifier: GPL-3.0-or-later
// A headless machine that keeps what the screen shows each time time is
// about to pass (a wait not zero, a key or mouse poll, a key read, a tone,
// the bell):
// the frames a device presenting only then would send, to be played again
// on a real terminal device.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/device.hpp"
#include "platform/headless/headless_machine.hpp"

namespace zorvelan::bench {

class RecordingDevice final : public Device {
 public:
  // The screen as it stood: the cells and the cursor.
  struct Frame {
    VideoPage page;
    CursorPlace cursor;
    std::uint8_t cursor_start;
    std::uint8_t cursor_end;
  };

  explicit RecordingDevice(HeadlessMachine& machine) : machine_(machine) {}
  const std::vector<Frame>& frames() const { return frames_; }

  VideoPage& Video() override { return machine_.Video(); }
  void Present() override {}
  std::uint8_t VideoModeByte() const override {
    return machine_.VideoModeByte();
  }
  void SetVideoModeByte(std::uint8_t mode) override {
    machine_.SetVideoModeByte(mode);
  }
  CursorPlace CursorAtStart() const override {
    return machine_.CursorAtStart();
  }
  void PlaceCursor(CursorPlace place) override { machine_.PlaceCursor(place); }
  void SetCursorLines(std::uint8_t start, std::uint8_t end) override {
    machine_.SetCursorLines(start, end);
  }
  bool KeyWaiting() override;
  std::uint8_t KeyRead() override;
  void MouseReset() override { machine_.MouseReset(); }
  void MousePointer(bool shown) override { machine_.MousePointer(shown); }
  MouseReading MouseState() override;
  TimeOfDay ClockRead() override { return machine_.ClockRead(); }
  CalendarDate DateRead() override { return machine_.DateRead(); }
  void Wait(std::uint32_t microseconds) override;
  void SpeakerOn(std::uint16_t hertz) override;
  void SpeakerOff() override { machine_.SpeakerOff(); }
  void Bell() override;

 private:
  // Keeps the screen as it stands, when it differs from the last kept.
  void TimePasses();

  HeadlessMachine& machine_;
  std::vector<Frame> frames_;
};

// What a terminal device sent: bytes, and its write calls.
struct Sent {
  std::size_t bytes = 0;
  long long writes = 0;
};

// Plays `frames` on a terminal device over a pseudo-terminal of
// `terminal_type`, each sent as time passes (a wait of 1 us), or with
// `repaint_all` each sent whole. What it sent, the terminal's setup
// included and its end not; nothing without a pseudo-terminal.
Sent PlayOnTerminal(const std::vector<RecordingDevice::Frame>& frames,
                    const std::string& terminal_type, bool repaint_all);

}  // namespace zorvelan::bench
