// SPDX-License-Identifier: GPL-3.0-or-later
// The real terminal as the program's machine: the 80 x 25 cells drawn at
// the top-left of the alternate screen, the cursor, the keyboard and the
// mouse as the PC gives them, the clock and paced waits. Three parts do the
// work: TerminalInput reads and decodes what the terminal sends,
// TerminalScreen sends the cells and the cursor, TerminalSize follows the
// window's size. This class decides when: the cells written are sent when
// time is about to pass (a wait that is not zero, a key or mouse poll, a key
// read, a tone) and on the way out, so that whoever watches sees every write
// before anything else happens, in one update instead of one for each write. A
// poll that finds nothing, nothing drawn and no time asked for since the last
// such poll, sleeps until the terminal sends something. While the window is too
// small for the screen the program is held, a notice shown, its input dropped.
// A termination signal caught ends the program with ProgramEnd at the wait
// it interrupts (signals come in only while waiting), so the program leaves
// through the TerminalGuard. A stop asked for at a wait gives the terminal
// back and stops; once continued (after a stop from outside too) the
// program takes the terminal again and sends the whole screen; the time it
// was stopped, like the time it was held, is not its waits'.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/device.hpp"
#include "platform/speaker.hpp"
#include "platform/terminal/terminal_guard.hpp"
#include "platform/terminal/terminal_input.hpp"
#include "platform/terminal/terminal_screen.hpp"
#include "platform/terminal/terminal_size.hpp"
#include "platform/wait_schedule.hpp"

namespace zorvelan {

class TerminalDevice final : public Device {
 public:
  // The terminal going away (its input ends or it hangs up) ends the
  // program with kExitTerminalGone (platform/exit_codes.hpp).
  TerminalDevice(TerminalGuard& guard, Speaker& speaker);
  // Shows the last of what was written, and silences the speaker.
  ~TerminalDevice() override;
  TerminalDevice(const TerminalDevice&) = delete;
  TerminalDevice& operator=(const TerminalDevice&) = delete;

  VideoPage& Video() override { return video_; }
  // Only marks the cells as changed: they are sent when time is about to
  // pass.
  void Present() override { written_ = true; }
  std::uint8_t VideoModeByte() const override { return video_mode_; }
  void SetVideoModeByte(std::uint8_t mode) override { video_mode_ = mode; }
  CursorPlace CursorAtStart() const override { return CursorPlace{1, 1}; }
  void PlaceCursor(CursorPlace place) override {
    screen_.PlaceCursor(place);
    written_ = true;
  }
  void SetCursorLines(std::uint8_t start, std::uint8_t end) override {
    screen_.SetCursorLines(start, end);
    written_ = true;
  }
  bool KeyWaiting() override;
  std::uint8_t KeyRead() override;
  void MouseReset() override {}
  // The terminal draws its own pointer.
  void MousePointer(bool) override {}
  MouseReading MouseState() override;
  TimeOfDay ClockRead() override;
  CalendarDate DateRead() override;
  void Wait(std::uint32_t microseconds) override;
  void SpeakerOn(std::uint16_t hertz) override;
  void SpeakerOff() override;
  void Bell() override;

  // Forgets what the terminal shows and sends every cell again, as after a
  // resize.
  void RepaintAll();

 private:
  using Clock = std::chrono::steady_clock;

  // Time is about to pass: what was written goes to the terminal (after
  // the notice, while the window is too small). True when anything was
  // sent.
  bool ShowWritten();
  // Lets time pass until the terminal sends something, a signal comes or
  // `limit` is up (never, without one), and takes what it sent.
  void Await(std::optional<Clock::duration> limit);
  // Holds the program, the notice shown and input dropped, until the window
  // is big enough again; then shows the program's screen again.
  void AwaitRoom();
  void CheckSignal() const;
  // Stops when job control asks, and takes the terminal again once
  // continued; true when the terminal was taken again, so that all it
  // shows has to be sent anew.
  [[nodiscard]] bool FollowJobControl();
  // The program was held for `span`: the wait in progress and the pace
  // after it start later by as much.
  void Held(Clock::duration span);
  // What came of reading the input: the end of the program when the
  // terminal has gone, the bell for input dropped.
  void Dispose(TerminalInput::Outcome outcome);
  // Reads what has come when `ready`, and settles a lone Esc due by now,
  // kept or dropped as `disposal` says.
  void TakeInput(bool ready, TerminalInput::Disposal disposal);

  TerminalGuard& guard_;
  Speaker& speaker_;
  TerminalInput input_;
  TerminalScreen screen_;
  TerminalSize size_;
  WaitSchedule schedule_;
  // The alternate screen starts blank.
  VideoPage video_ = BlankPage();
  std::uint8_t video_mode_;
  // Presented or the cursor changed since the screen was last sent (the
  // sweeps' steps of 100 us pass time without drawing: they compare
  // nothing).
  bool written_ = true;
  // The last key poll found nothing, and since then nothing has been drawn,
  // no time asked for and no input come: the next poll finding nothing
  // waits for input.
  bool quiet_poll_ = false;
  bool sounding_ = false;
  // Time the program was held for a window too small, for the wait in
  // progress.
  Clock::duration held_{};
};

}  // namespace zorvelan
