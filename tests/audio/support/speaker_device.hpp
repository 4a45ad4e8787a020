// SPDX-License-Identifier: GPL-3.0-or-later
// A machine whose only real part is its speaker: the program's cues run on
// it through the console and reach a Speaker given to it, with waits either
// held in real time (for a speaker that plays as time passes) or passed at
// once on a virtual clock. It records the speaker calls that reach it, with
// the time and, for a speaker that has one, its device's block count on
// either side of the call.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/device.hpp"
#include "platform/speaker.hpp"

namespace zorvelan::testing {

enum class Pace { kRealTime, kInstant };

class SpeakerDevice final : public Device {
 public:
  struct Call {
    std::chrono::steady_clock::time_point at;
    std::uint16_t hertz;  // 0: switched off
    // The blocks the device had filled just before the call and just after
    // it: the first block the call can reach is the one after `before`, and
    // every block from the second after `after` on is played after it.
    std::uint32_t blocks_before = 0;
    std::uint32_t blocks_after = 0;
  };

  // `blocks` reads the speaker's device's block count, where it has one.
  SpeakerDevice(Speaker& speaker, Pace pace,
                std::function<std::uint32_t()> blocks = {})
      : speaker_(speaker), pace_(pace), blocks_(std::move(blocks)) {}

  const std::vector<Call>& calls() const { return calls_; }
  int bells() const { return bells_; }

  VideoPage& Video() override { return video_; }
  void Present() override {}
  std::uint8_t VideoModeByte() const override { return 3; }
  void SetVideoModeByte(std::uint8_t) override {}
  CursorPlace CursorAtStart() const override { return {}; }
  void PlaceCursor(CursorPlace) override {}
  void SetCursorLines(std::uint8_t, std::uint8_t) override {}
  bool KeyWaiting() override { return false; }
  std::uint8_t KeyRead() override { return 0; }
  void MouseReset() override {}
  void MousePointer(bool) override {}
  MouseReading MouseState() override { return {}; }
  TimeOfDay ClockRead() override { return {}; }
  CalendarDate DateRead() override { return {}; }
  // Waits that follow closely are laid end to end, so the sweep's thousands
  // of short steps do not add up each sleep's late wake-up.
  void Wait(std::uint32_t microseconds) override;
  void SpeakerOn(std::uint16_t hertz) override;
  void SpeakerOff() override;
  void Bell() override { ++bells_; }

 private:
  template <typename Forward>
  void Record(std::uint16_t hertz, Forward forward);

  Speaker& speaker_;
  Pace pace_;
  std::function<std::uint32_t()> blocks_;
  VideoPage video_{};
  std::optional<std::chrono::steady_clock::time_point> last_deadline_;
  std::vector<Call> calls_;
  int bells_ = 0;
};

}  // namespace zorvelan::testing
