/*
 * Records the screens a program leaves whenever time is about to pass, then plays them on a
 * terminal device to count what they cost to send. Each call that lets time pass first keeps a
 * frame through TimePasses and then goes on to the headless machine. PlayOnTerminal takes those
 * frames in order and returns the bytes and write calls.
 */
#include "bench/terminal/recording_device.hpp"

#include <chrono>

#include "platform/speaker.hpp"
#include "platform/terminal/terminal_device.hpp"
#include "tests/terminal/pseudo_terminal.hpp"

namespace zorvelan::bench {
namespace {

// Long enough for the pseudo-terminal's reader to take the last bytes.
constexpr std::chrono::milliseconds kQuiet{200};

bool SameScreen(const RecordingDevice::Frame& a,
                const RecordingDevice::Frame& b) {
  return a.page == b.page && a.cursor.column == b.cursor.column &&
         a.cursor.row == b.cursor.row && a.cursor_start == b.cursor_start &&
         a.cursor_end == b.cursor_end;
}

}  // namespace

bool RecordingDevice::KeyWaiting() {
  TimePasses();
  return machine_.KeyWaiting();
}

std::uint8_t RecordingDevice::KeyRead() {
  TimePasses();
  return machine_.KeyRead();
}

MouseReading RecordingDevice::MouseState() {
  TimePasses();
  return machine_.MouseState();
}

void RecordingDevice::Wait(std::uint32_t microseconds) {
  // A wait of zero lets no time pass, so the screen may still be half drawn and is not kept.
  if (microseconds != 0) {
    TimePasses();
  }
  machine_.Wait(microseconds);
}

void RecordingDevice::SpeakerOn(std::uint16_t hertz) {
  TimePasses();
  machine_.SpeakerOn(hertz);
}

void RecordingDevice::Bell() {
  TimePasses();
  machine_.Bell();
}

void RecordingDevice::TimePasses() {
  const Frame now{machine_.Cells(), machine_.Cursor(),
                  machine_.CursorStartLine(), machine_.CursorEndLine()};
  // Only the last frame is compared: a thousand polls of one screen keep one frame, but screens A,
  // B, A keep three.
  if (frames_.empty() || !SameScreen(frames_.back(), now)) {
    frames_.push_back(now);
  }
}

Sent PlayOnTerminal(const std::vector<RecordingDevice::Frame>& frames,
                    const std::string& terminal_type, bool repaint_all) {
  zorvelan::testing::PseudoTerminal terminal(kColumns, kRows);
  SilentSpeaker speaker;
  TerminalGuard::Options options;
  options.terminal_type = terminal_type;
  options.catch_signals = false;
  options.input_fd = terminal.terminal_fd();
  options.output_fd = terminal.terminal_fd();
  // Counted before Open, so that the terminal's setup is part of the total.
  const auto writes_before = zorvelan::testing::OwnWriteCalls();
  auto opened = TerminalGuard::Open(options);
  if (!terminal.ok() || !opened.guard) {
    return {};
  }
  TerminalDevice device(*opened.guard, speaker);
  for (const RecordingDevice::Frame& frame : frames) {
    device.Video() = frame.page;
    device.PlaceCursor(frame.cursor);
    device.SetCursorLines(frame.cursor_start, frame.cursor_end);
    if (repaint_all) {
      device.RepaintAll();
    } else {
      device.Wait(1);  // the least time that passes
    }
  }
  Sent sent;
  // Read while the device and the guard still live, so that whatever they write on closing is left
  // out. A count that cannot be read stands as 0.
  sent.writes = zorvelan::testing::OwnWriteCalls().value_or(0) -
                writes_before.value_or(0);
  // The bytes arrive through the pseudo-terminal's reader, which may lag behind the writes, hence
  // the wait for quiet.
  sent.bytes = terminal.BytesOnceQuiet(kQuiet);
  return sent;
}

}  // namespace zorvelan::bench
