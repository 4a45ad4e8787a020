/*
 * Plays a script of keys, mouse readings and probes against a virtual clock kept in microseconds,
 * while the script's methods take milliseconds. The clock moves only through AdvanceTo, which
 * Wait, KeyRead and an idle KeyWaiting call, and which runs the probes that fall due on the way.
 * Input is looked up by comparing its scheduled time with the clock, so no real time passes. When
 * the program waits for input and none is left, the run ends with a ProgramEnd exception.
 */
#include "platform/headless/headless_machine.hpp"

#include <algorithm>
#include <cassert>
#include <limits>
#include <stdexcept>

#include "platform/pc_keys.hpp"
#include "platform/program_end.hpp"

namespace zorvelan {
namespace {

constexpr std::uint64_t kUsPerMs = 1000;
constexpr std::uint64_t kUsPerHundredth = 10'000;
constexpr std::uint64_t kHundredthsPerDay = 24ull * 3600 * 100;
constexpr int kPixelsPerCell = 8;

// Columns and rows count from 1. The result indexes the cell's character byte; its attribute is
// the byte after it.
int Offset(int column, int row) {
  assert(column >= 1 && column <= kColumns && row >= 1 && row <= kRows);
  return CellOffset(column, row);
}

}  // namespace

HeadlessMachine::HeadlessMachine(Options options)
    : video_mode_(options.video_mode),
      cursor_at_start_(options.cursor_at_start),
      cursor_(options.cursor_at_start),
      mouse_installed_(options.mouse_installed),
      start_time_(options.start_time),
      date_(options.date) {}

void HeadlessMachine::FillScreen(std::uint8_t character,
                                 std::uint8_t attribute) {
  for (int i = 0; i < kVideoBytes; i += 2) {
    video_[i] = character;
    video_[i + 1] = attribute;
  }
}

// Text does not wrap: it must end within the row, or the assertion in Offset fails.
void HeadlessMachine::PutText(int column, int row, std::string_view text,
                              std::uint8_t attribute) {
  for (const char c : text) {
    video_[Offset(column, row)] = static_cast<std::uint8_t>(c);
    video_[Offset(column, row) + 1] = attribute;
    ++column;
  }
}

// Keeps the queue sorted by time, since KeyWaiting and KeyRead look only at its front.
void HeadlessMachine::Schedule(std::uint64_t at_us, std::uint8_t code) {
  // Keys at the same time keep the order they were scheduled in.
  auto it = std::upper_bound(
      keys_.begin(), keys_.end(), at_us,
      [](std::uint64_t t, const ScheduledKey& key) { return t < key.at_us; });
  keys_.insert(it, ScheduledKey{at_us, code});
}

void HeadlessMachine::KeysAt(std::uint64_t ms,
                             std::initializer_list<std::uint8_t> codes) {
  for (const std::uint8_t code : codes) {
    Schedule(ms * kUsPerMs, code);
  }
}

void HeadlessMachine::TypeAt(std::uint64_t ms, std::string_view text) {
  for (const char c : text) {
    Schedule(ms * kUsPerMs, static_cast<std::uint8_t>(c));
  }
}

void HeadlessMachine::ExtendedKeyAt(std::uint64_t ms, std::uint8_t scan_code) {
  KeysAt(ms, {pc_key::kExtended, scan_code});
}

void HeadlessMachine::MouseAt(std::uint64_t ms, MouseReading reading) {
  // A second reading for the same time replaces the first.
  mouse_[ms * kUsPerMs] = reading;
}

void HeadlessMachine::MouseOnCellAt(std::uint64_t ms, int column, int row,
                                    std::uint16_t buttons) {
  // Cells count from 1 and pixels from 0: column 10 gives x = 8 * 9 = 72.
  MouseAt(ms, MouseReading{
                  buttons,
                  static_cast<std::uint16_t>(kPixelsPerCell * (column - 1)),
                  static_cast<std::uint16_t>(kPixelsPerCell * (row - 1))});
}

void HeadlessMachine::ProbeAt(
    std::uint64_t ms, std::function<void(const HeadlessMachine&)> probe) {
  probes_.emplace(ms * kUsPerMs, std::move(probe));
}

void HeadlessMachine::SnapshotAt(std::uint64_t ms) {
  // The probe stores through the captured `this`, so the machine must stay at its address until
  // the clock reaches `ms`.
  ProbeAt(ms,
          [this, ms](const HeadlessMachine& m) { snapshots_[ms] = m.video_; });
}

const VideoPage& HeadlessMachine::Snapshot(std::uint64_t ms) const {
  const auto it = snapshots_.find(ms);
  if (it == snapshots_.end()) {
    throw std::out_of_range("no snapshot was taken at that time");
  }
  return it->second;
}

std::uint8_t HeadlessMachine::CharAt(int column, int row) const {
  return video_[Offset(column, row)];
}

std::uint8_t HeadlessMachine::AttrAt(int column, int row) const {
  return video_[Offset(column, row) + 1];
}

std::string HeadlessMachine::RowText(int row, int from, int to) const {
  std::string text;
  for (int column = from; column <= to; ++column) {
    text.push_back(static_cast<char>(CharAt(column, row)));
  }
  return text;
}

// Time never runs backwards: an earlier target is ignored.
void HeadlessMachine::AdvanceTo(std::uint64_t us) {
  if (us < now_us_) {
    return;
  }
  while (!probes_.empty() && probes_.begin()->first <= us) {
    // The probe leaves the map before it is called, so it runs once even if it throws.
    auto node = probes_.extract(probes_.begin());
    // The probe sees the clock at its own time: going from 1000 to 5000, one set for 3000 reads
    // 3000. The max keeps a probe scheduled in the past from turning the clock back.
    now_us_ = std::max(now_us_, node.key());
    node.mapped()(*this);
  }
  now_us_ = us;
}

void HeadlessMachine::EndOfScript() {
  // Set before the throw, so ScriptExhausted tells this end from one the program chose.
  script_exhausted_ = true;
  throw ProgramEnd{ProgramEnd::Kind::kTerminated, kScriptExhaustedExitCode};
}

bool HeadlessMachine::KeyWaiting() {
  if (!keys_.empty() && keys_.front().at_us <= now_us_) {
    return true;
  }
  // The first poll at an instant finds nothing and returns, so that a loop
  // that polls keys and the mouse looks at the mouse at this instant too. A
  // second poll at the same instant lets time run on to the next scripted
  // event, as a terminal's poll waits for input.
  if (!idle_poll_at_us_ || *idle_poll_at_us_ != now_us_) {
    idle_poll_at_us_ = now_us_;
    return false;
  }
  // The maximum stands for "no event". Probes are not counted as events, so a script with only
  // probes left ends here without running them.
  std::uint64_t next = std::numeric_limits<std::uint64_t>::max();
  if (!keys_.empty()) {
    next = keys_.front().at_us;
  }
  // Only strictly later readings count; one at this very instant is already what MouseState
  // returns.
  if (const auto it = mouse_.upper_bound(now_us_); it != mouse_.end()) {
    next = std::min(next, it->first);
  }
  if (next == std::numeric_limits<std::uint64_t>::max()) {
    EndOfScript();
  }
  AdvanceTo(next);
  // False when the jump stopped at a mouse change that comes before the next key, so the caller
  // gets to look at the mouse.
  return !keys_.empty() && keys_.front().at_us <= now_us_;
}

std::uint8_t HeadlessMachine::KeyRead() {
  if (keys_.empty()) {
    EndOfScript();
  }
  // A read blocks, so the clock jumps to the key's time; for a key already due it stays where it
  // is.
  AdvanceTo(keys_.front().at_us);
  const std::uint8_t code = keys_.front().code;
  keys_.pop_front();
  return code;
}

MouseReading HeadlessMachine::MouseState() {
  if (!mouse_installed_) {
    return {};
  }
  // The reading in force is the last one at or before now. With readings at 1000 and 5000 and the
  // clock at 3000, upper_bound finds 5000 and the one before it is returned.
  const auto it = mouse_.upper_bound(now_us_);
  if (it == mouse_.begin()) {
    return {};
  }
  return std::prev(it)->second;
}

TimeOfDay HeadlessMachine::ClockRead() {
  const std::uint64_t start =
      ((start_time_.hours * 60ull + start_time_.minutes) * 60 +
       start_time_.seconds) *
          100 +
      start_time_.hundredths;
  // Counted in hundredths and wrapped at midnight. A start of 10:00:00.00 is 3,600,000; after 90.5
  // s it is 3,609,050, which splits into 10:01:30.50.
  const std::uint64_t now =
      (start + now_us_ / kUsPerHundredth) % kHundredthsPerDay;
  return TimeOfDay{static_cast<std::uint16_t>(now / 360000),
                   static_cast<std::uint16_t>(now / 6000 % 60),
                   static_cast<std::uint16_t>(now / 100 % 60),
                   static_cast<std::uint16_t>(now % 100)};
}

void HeadlessMachine::Wait(std::uint32_t microseconds) {
  // Recorded before the clock moves, so the record holds the time the wait began.
  waits_.push_back({now_us_, microseconds});
  AdvanceTo(now_us_ + microseconds);
}

void HeadlessMachine::SpeakerOn(std::uint16_t hertz) {
  speaker_.push_back({now_us_, hertz});
}

// A frequency of 0 in the log marks the switch-off.
void HeadlessMachine::SpeakerOff() { speaker_.push_back({now_us_, 0}); }

}  // namespace zorvelan
