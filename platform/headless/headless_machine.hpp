// SPDX-License-Identifier: GPL-3.0-or-later
// The headless machine: a Device held wholly in memory, with a virtual clock
// that a wait advances at once. A test sets the starting picture, the video
// mode byte and the time of day, schedules keys and mouse states at virtual
// times, runs the program, and then reads the cells, the cursor, the waits
// and the speaker's record.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device.hpp"

namespace zorvelan {

// Exit code seen by a run whose script ran out while the program still
// waited for input; no way out of the program itself gives it.
inline constexpr int kScriptExhaustedExitCode = -1;

class HeadlessMachine final : public Device {
 public:
  struct Options {
    TimeOfDay start_time{10, 0, 0, 0};
    // The virtual clock is no calendar: the date stays this one.
    CalendarDate date{2026, 3, 2};
    std::uint8_t video_mode = 3;
    CursorPlace cursor_at_start{1, 1};
    bool mouse_installed = true;
  };

  struct SpeakerEvent {
    std::uint64_t at_us;
    std::uint16_t hertz;  // 0: switched off
    friend bool operator==(const SpeakerEvent&, const SpeakerEvent&) = default;
  };

  struct WaitRecord {
    std::uint64_t at_us;
    std::uint32_t microseconds;
  };

  HeadlessMachine() : HeadlessMachine(Options{}) {}
  explicit HeadlessMachine(Options options);

  // The starting picture: every cell `character` in `attribute`.
  void FillScreen(std::uint8_t character, std::uint8_t attribute);
  // Puts code page 437 text into the cells, for a starting picture.
  void PutText(int column, int row, std::string_view text,
               std::uint8_t attribute);

  // Script. Bytes are the PC's key codes; an extended key is 0, scan code.
  void KeysAt(std::uint64_t ms, std::initializer_list<std::uint8_t> codes);
  void TypeAt(std::uint64_t ms, std::string_view text);
  void ExtendedKeyAt(std::uint64_t ms, std::uint8_t scan_code);
  // From `ms` on, the mouse reads `reading`.
  void MouseAt(std::uint64_t ms, MouseReading reading);
  // The same with the pointer on a cell, as the driver counts it.
  void MouseOnCellAt(std::uint64_t ms, int column, int row,
                     std::uint16_t buttons);
  // Calls `probe` when the clock reaches `ms`, with the machine as it stands.
  void ProbeAt(std::uint64_t ms,
               std::function<void(const HeadlessMachine&)> probe);
  // Keeps a copy of the cells as they stand when the clock reaches `ms`.
  void SnapshotAt(std::uint64_t ms);
  const VideoPage& Snapshot(std::uint64_t ms) const;

  // Readings.
  std::uint64_t NowUs() const { return now_us_; }
  std::uint64_t NowMs() const { return now_us_ / 1000; }
  const VideoPage& Cells() const { return video_; }
  std::uint8_t CharAt(int column, int row) const;
  std::uint8_t AttrAt(int column, int row) const;
  // The code page 437 characters of `row`, columns `from` to `to`.
  std::string RowText(int row, int from = 1, int to = kColumns) const;
  CursorPlace Cursor() const { return cursor_; }
  std::uint8_t CursorStartLine() const { return cursor_start_; }
  std::uint8_t CursorEndLine() const { return cursor_end_; }
  const std::vector<SpeakerEvent>& SpeakerLog() const { return speaker_; }
  const std::vector<WaitRecord>& Waits() const { return waits_; }
  int BellCount() const { return bells_; }
  int MouseResets() const { return mouse_resets_; }
  bool MousePointerShown() const { return pointer_shown_; }
  bool ScriptExhausted() const { return script_exhausted_; }
  std::size_t PendingKeys() const { return keys_.size(); }

  // Device.
  VideoPage& Video() override { return video_; }
  void Present() override {}
  std::uint8_t VideoModeByte() const override { return video_mode_; }
  void SetVideoModeByte(std::uint8_t mode) override { video_mode_ = mode; }
  CursorPlace CursorAtStart() const override { return cursor_at_start_; }
  void PlaceCursor(CursorPlace place) override { cursor_ = place; }
  void SetCursorLines(std::uint8_t start, std::uint8_t end) override {
    cursor_start_ = start;
    cursor_end_ = end;
  }
  bool KeyWaiting() override;
  std::uint8_t KeyRead() override;
  void MouseReset() override { ++mouse_resets_; }
  void MousePointer(bool shown) override { pointer_shown_ = shown; }
  MouseReading MouseState() override;
  TimeOfDay ClockRead() override;
  CalendarDate DateRead() override { return date_; }
  void Wait(std::uint32_t microseconds) override;
  void SpeakerOn(std::uint16_t hertz) override;
  void SpeakerOff() override;
  void Bell() override { ++bells_; }

 private:
  struct ScheduledKey {
    std::uint64_t at_us;
    std::uint8_t code;
  };

  void Schedule(std::uint64_t at_us, std::uint8_t code);
  void AdvanceTo(std::uint64_t us);
  [[noreturn]] void EndOfScript();

  VideoPage video_ = BlankPage();
  std::uint8_t video_mode_;
  CursorPlace cursor_at_start_;
  CursorPlace cursor_;
  std::uint8_t cursor_start_ = 6;
  std::uint8_t cursor_end_ = 7;
  bool mouse_installed_;
  TimeOfDay start_time_;
  CalendarDate date_;
  std::uint64_t now_us_ = 0;

  std::deque<ScheduledKey> keys_;  // in time order
  std::map<std::uint64_t, MouseReading> mouse_;
  std::multimap<std::uint64_t, std::function<void(const HeadlessMachine&)>>
      probes_;
  std::map<std::uint64_t, VideoPage> snapshots_;

  std::vector<SpeakerEvent> speaker_;
  std::vector<WaitRecord> waits_;
  int bells_ = 0;
  int mouse_resets_ = 0;
  bool pointer_shown_ = false;
  bool script_exhausted_ = false;
  std::optional<std::uint64_t> idle_poll_at_us_;
};

}  // namespace zorvelan
