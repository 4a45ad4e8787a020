// The real terminal as the program's machine, through ncursesw: the 80 x 25
// cells drawn at the top-left of the alternate screen, the cursor, the
// keyboard and the mouse as the PC gives them, the clock and paced waits.
// Input is read as bytes and decoded by KeyDecoder; drawing sends only the
// cells that changed. Every call first looks for a caught termination signal
// and then unwinds with ProgramEnd, so the program leaves through the
// TerminalGuard.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "platform/device.hpp"
#include "platform/speaker.hpp"
#include "platform/terminal/cell_look.hpp"
#include "platform/terminal/glyphs.hpp"
#include "platform/terminal/key_decoder.hpp"
#include "platform/terminal/mouse_track.hpp"
#include "platform/terminal/screen_diff.hpp"
#include "platform/terminal/terminal_guard.hpp"
#include "platform/terminal/wait_schedule.hpp"

namespace zorvelan {

class TerminalDevice final : public Device {
 public:
  // The exit code when the terminal goes away (its input ends or it hangs
  // up): what a shell reports for a hang-up, 128 + SIGHUP.
  static constexpr int kTerminalGoneExitCode = 129;
  // The longest a poll for keys waits when nothing is pending, so that the
  // program's polling loops do not keep a processor busy.
  static constexpr std::chrono::milliseconds kPollWait{10};

  TerminalDevice(TerminalGuard& guard, Speaker& speaker);
  ~TerminalDevice() override;
  TerminalDevice(const TerminalDevice&) = delete;
  TerminalDevice& operator=(const TerminalDevice&) = delete;

  VideoPage& Video() override;
  void Present() override;
  std::uint8_t VideoModeByte() const override;
  void SetVideoModeByte(std::uint8_t mode) override;
  CursorPlace CursorAtStart() const override;
  void PlaceCursor(CursorPlace place) override;
  void SetCursorLines(std::uint8_t start, std::uint8_t end) override;
  bool KeyWaiting() override;
  std::uint8_t KeyRead() override;
  void MouseReset() override;
  void MousePointer(bool shown) override;
  MouseReading MouseState() override;
  TimeOfDay ClockRead() override;
  void Wait(std::uint32_t microseconds) override;
  void SpeakerOn(std::uint16_t hertz) override;
  void SpeakerOff() override;
  void Bell() override;

  // Forgets what the terminal shows and sends every cell again, as after a
  // resize.
  void RepaintAll();

 private:
  using Clock = std::chrono::steady_clock;
  enum class CursorLook { kHidden, kUnderline, kBlock };

  void CheckSignal() const;
  [[noreturn]] void TerminalGone() const;
  // Reads what the terminal sent, first waiting up to `limit` for it (for
  // ever when there is none); settles a lone Esc that has waited long enough.
  void Service(std::optional<Clock::duration> limit);
  void Drain(short poll_events);
  void Deliver(const DecodedInput& input);
  // After input: a signal, or a resize to act on.
  void Settle();
  void CheckSize();
  void WaitForRoom();
  void ShowSizeNotice();
  void Draw();
  void DrawCell(int cell);
  // Sends the frame and then the cursor style it asked for.
  void Flush();
  short PairFor(int foreground, int background);
  void ShowCursor();
  [[nodiscard]] CursorLook WantedCursor() const;

  TerminalGuard& guard_;
  Speaker& speaker_;
  const ColourDepth depth_;
  VideoPage video_{};
  ShownScreen shown_;
  KeyDecoder decoder_;
  MouseTrack mouse_;
  WaitSchedule schedule_;
  std::deque<std::uint8_t> keys_;
  Clock::time_point last_input_{};
  // Time spent stopped for a terminal too small, for the wait in progress.
  Clock::duration stopped_{};
  std::uint8_t video_mode_;
  CursorPlace cursor_;
  std::uint8_t cursor_start_ = 6;
  std::uint8_t cursor_end_ = 7;
  CursorLook cursor_shown_ = CursorLook::kUnderline;
  std::optional<CursorLook> shape_sent_;
  std::string set_cursor_style_;  // terminfo's Ss, or empty
  std::string pending_style_;
  std::array<TerminalGlyph, 256> glyphs_{};
  std::array<short, 256> pairs_{};  // by foreground * 16 + background
  short next_pair_ = 1;
  int columns_ = 0;
  int rows_ = 0;
  bool fits_ = false;
};

}  // namespace zorvelan
