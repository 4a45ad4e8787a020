/*
 * Passes speaker calls on while logging them, and holds waits against a steady clock.
 */
#include "tests/audio/support/speaker_device.hpp"

#include <thread>

namespace zorvelan::testing {
namespace {

constexpr std::chrono::milliseconds kLongestCatchUp{20};

}  // namespace

void SpeakerDevice::Wait(std::uint32_t microseconds) {
  if (pace_ == Pace::kInstant) {
    return;
  }
  const auto now = std::chrono::steady_clock::now();
  auto start = now;
  // A wait begun within 20 ms of the last deadline counts from that deadline: if a 1,000 us step
  // woke 300 us late, the next one sleeps about 700 us. After a longer gap, counting starts afresh
  // from now.
  if (last_deadline_ && now - *last_deadline_ < kLongestCatchUp) {
    start = *last_deadline_;
  }
  const auto deadline = start + std::chrono::microseconds(microseconds);
  std::this_thread::sleep_until(deadline);
  last_deadline_ = deadline;
}

template <typename Forward>
void SpeakerDevice::Record(std::uint16_t hertz, Forward forward) {
  // Read on both sides of the call, since the count may move while the call runs.
  const std::uint32_t before = blocks_ ? blocks_() : 0;
  const auto at = std::chrono::steady_clock::now();
  forward();
  calls_.push_back({at, hertz, before, blocks_ ? blocks_() : 0});
}

void SpeakerDevice::SpeakerOn(std::uint16_t hertz) {
  Record(hertz, [&] { speaker_.On(hertz); });
}

void SpeakerDevice::SpeakerOff() {
  Record(0, [&] { speaker_.Off(); });
}

}  // namespace zorvelan::testing
