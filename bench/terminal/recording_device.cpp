#include "bench/terminal/recording_device.hpp"

namespace zorvelan::bench {
namespace {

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
  TimePasses();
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
  if (frames_.empty() || !SameScreen(frames_.back(), now)) {
    frames_.push_back(now);
  }
}

void PlayFrames(const std::vector<RecordingDevice::Frame>& frames,
                TerminalDevice& device, bool repaint_all) {
  for (const RecordingDevice::Frame& frame : frames) {
    device.Video() = frame.page;
    device.PlaceCursor(frame.cursor);
    device.SetCursorLines(frame.cursor_start, frame.cursor_end);
    if (repaint_all) {
      device.RepaintAll();
    } else {
      device.Wait(0);
    }
  }
}

}  // namespace zorvelan::bench
