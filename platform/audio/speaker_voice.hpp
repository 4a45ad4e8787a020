// SPDX-License-Identifier: GPL-3.0-or-later
// What the program's thread and the audio device's thread share: the
// frequency the speaker sounds (0 for off), handed over in lock-free atomics,
// and the wave that the device's thread renders from it. The program sets
// the frequency; the device asks for samples, a block at a time, and each
// block is played at the frequency that stood when it was asked for.
//
// A silent speaker sleeps: once a given number of silent blocks have
// followed the last tone (so that its last samples have left the device's
// buffers), the device's thread waits inside its next request until a tone
// is sounded, and nothing wakes it meanwhile. The device starves while it
// sleeps, which costs nothing but silence, and the next tone is rendered as
// soon as it is sounded.
#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <span>

#include "platform/audio/square_wave.hpp"

namespace zorvelan {

class SpeakerVoice {
 public:
  static constexpr std::uint32_t kNeverSleeps =
      std::numeric_limits<std::uint32_t>::max();

  SpeakerVoice(int sample_rate, std::int16_t amplitude,
               std::uint32_t silent_blocks_before_sleep = kNeverSleeps)
      : wave_(sample_rate, amplitude),
        silent_blocks_before_sleep_(silent_blocks_before_sleep) {}

  // The program's thread; a sleeping device's thread wakes at a tone.
  void Sound(std::uint16_t hertz);
  void Stop() { Sound(0); }
  [[nodiscard]] bool sounding() const {
    return HertzOf(state_.load(std::memory_order_relaxed)) != 0 && !silenced();
  }

  // Async-signal-safe (one lock-free store), from any thread: silence for
  // good, whatever is sounded afterwards.
  void Silence() noexcept { silenced_.store(true, std::memory_order_relaxed); }
  [[nodiscard]] bool silenced() const {
    return silenced_.load(std::memory_order_relaxed);
  }

  // Before the device is closed: the device's thread, asleep or not, returns
  // from its request and never sleeps again.
  void WakeForGood();

  // The device's thread: the next block of samples. It may sleep first.
  void Fill(std::span<std::int16_t> out);
  // How many blocks have been filled (wrapping): the device's own clock, to
  // wait for silence to reach the device before the process ends.
  [[nodiscard]] std::uint32_t blocks_filled() const {
    return blocks_filled_.load(std::memory_order_acquire);
  }

 private:
  // The frequency in the low 16 bits, and two flags above it: in one word,
  // so that the device's thread goes to sleep only if no tone came since it
  // looked, and a tone wakes it only if it sleeps.
  static constexpr std::uint32_t kHertzMask = 0xFFFF;
  static constexpr std::uint32_t kAsleep = 1u << 16;
  static constexpr std::uint32_t kAwakeForGood = 1u << 17;
  static std::uint16_t HertzOf(std::uint32_t state) {
    return static_cast<std::uint16_t>(state & kHertzMask);
  }

  // A signal handler may store into these, so they must be lock-free.
  static_assert(std::atomic<std::uint32_t>::is_always_lock_free);
  static_assert(std::atomic<bool>::is_always_lock_free);

  std::atomic<std::uint32_t> state_{0};
  std::atomic<bool> silenced_{false};
  std::atomic<std::uint32_t> blocks_filled_{0};
  SquareWave wave_;  // the device's thread only, like the count below
  std::uint32_t silent_blocks_before_sleep_;
  std::uint32_t silent_blocks_ = 0;
};

}  // namespace zorvelan
