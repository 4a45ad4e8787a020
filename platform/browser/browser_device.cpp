#include "platform/browser/browser_device.hpp"

#include <algorithm>
#include <chrono>
#include <span>
#include <utility>

#include "platform/browser/browser_keys.hpp"
#include "platform/browser/cell_html.hpp"
#include "platform/browser/page_calls.hpp"
#include "platform/browser/pointer_reading.hpp"
#include "platform/local_time.hpp"

namespace zorvelan {
namespace {

constexpr std::uint8_t kColourMode = 3;

// A steady clock, so that a change of the system's time during a wait neither stretches nor cuts
// it.
std::chrono::nanoseconds SinceEpoch() {
  return std::chrono::steady_clock::now().time_since_epoch();
}

}  // namespace

BrowserDevice::BrowserDevice(Speaker& speaker, FileTaker take_file)
    : video_mode_(kColourMode),
      speaker_(speaker),
      take_file_(std::move(take_file)) {
  // The program finds the page blank (video_) and the cursor at the
  // top-left.
  Paint();
}

// No wait follows to show the last writes, so they are painted here. The speaker must still exist
// at this point.
BrowserDevice::~BrowserDevice() {
  SpeakerOff();
  Paint();
}

void BrowserDevice::PlaceCursor(CursorPlace place) {
  cursor_ = place;
  cursor_changed_ = true;
}

void BrowserDevice::SetCursorLines(std::uint8_t start, std::uint8_t end) {
  cursor_start_ = start;
  cursor_end_ = end;
  cursor_changed_ = true;
}

// Sleeps once at most and may answer false early, when a mouse event ends the sleep, so that the
// caller can go on to read the mouse.
bool BrowserDevice::KeyWaiting() {
  TakeKeys();
  if (keys_.empty()) {
    Paint();
    page::WaitForInput(kPollWaitMs);
    TakeKeys();
  }
  return !keys_.empty();
}

std::uint8_t BrowserDevice::KeyRead() {
  TakeKeys();
  // A mouse event also ends the sleep and leaves keys_ empty, hence the loop.
  while (keys_.empty()) {
    Paint();
    page::WaitForInput(-1);
    TakeKeys();
  }
  // An extended key was queued as two bytes: this call returns its 0 and the next one its scan
  // code, without sleeping.
  const std::uint8_t code = keys_.front();
  keys_.pop_front();
  return code;
}

MouseReading BrowserDevice::MouseState() {
  return PointerReading(page::Pointer());
}

TimeOfDay BrowserDevice::ClockRead() { return LocalTimeOfDay(); }
CalendarDate BrowserDevice::DateRead() { return LocalDate(); }

void BrowserDevice::Wait(std::uint32_t microseconds) {
  page::Waiting(microseconds);
  const auto deadline =
      schedule_.Deadline(SinceEpoch(), std::chrono::microseconds(microseconds));
  // The browser shows nothing while the program runs, only once it sleeps:
  // a wait already over (a window's zero pauses as it opens) paints
  // nothing, and the next sleep paints what it left.
  if (SinceEpoch() < deadline) {
    Paint();
  }
  // Sleeps until the deadline, whole milliseconds at a time as the browser's
  // timers go, rounded up so that a wait never ends early.
  for (auto now = SinceEpoch(); now < deadline; now = SinceEpoch()) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - now);
    page::Sleep(static_cast<std::uint32_t>(left.count()));
  }
  // A file chosen during a run is taken as soon as the wait is over, not at
  // the next read of a key; the wait's length stays the program's.
  TakeFiles();
}

void BrowserDevice::SpeakerOn(std::uint16_t hertz) { speaker_.On(hertz); }

void BrowserDevice::SpeakerOff() { speaker_.Off(); }

void BrowserDevice::Bell() { page::Bell(); }

void BrowserDevice::Paint() {
  bool changed = false;
  for (int row = 0; row < kRows; ++row) {
    const std::span<const std::uint8_t, kRowBytes> now(
        video_.data() + row * kRowBytes, kRowBytes);
    const std::span<std::uint8_t, kRowBytes> before(
        painted_.data() + row * kRowBytes, kRowBytes);
    // painted_ begins as zeros, which the page never showed, so the first paint sends each row
    // whatever it holds.
    if (painted_once_ && std::equal(now.begin(), now.end(), before.begin())) {
      continue;
    }
    page::PaintRow(row, RowHtml(now));
    std::copy(now.begin(), now.end(), before.begin());
    changed = true;
  }
  painted_once_ = true;
  if (changed) {
    // Asked after the loop, so that the narrator reads a whole screen.
    if (const auto said = narrator_.Next(video_)) {
      page::Say(MomentName(said->moment), said->text);
    }
  }
  if (cursor_changed_) {
    page::ShowCursor(cursor_.column, cursor_.row,
                     CursorLookOf(cursor_start_, cursor_end_));
    cursor_changed_ = false;
  }
}

void BrowserDevice::TakeFiles() {
  if (take_file_) {
    // The file has left the page's queue before take_file_ runs, so one that ends the program is
    // not handed over twice.
    while (const auto file = page::TakeFile()) {
      take_file_(*file);
    }
  }
}

void BrowserDevice::TakeKeys() {
  TakeFiles();
  while (const auto queued = page::TakeKey()) {
    // codes needs a name of its own because bytes() points into it; a key without a PC code adds
    // nothing.
    const PcKeyCodes codes = PcKeyCodesOf(queued->Event());
    keys_.insert(keys_.end(), codes.bytes().begin(), codes.bytes().end());
  }
}

}  // namespace zorvelan
