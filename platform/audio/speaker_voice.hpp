// What the program's thread and the audio device's thread share: the
// frequency the speaker sounds (0 for off), handed over in lock-free atomics,
// and the wave that the device's thread renders from it. The program sets
// the frequency; the device asks for samples, a block at a time, and each
// block is played at the frequency that stood when it was asked for.
#pragma once

#include <atomic>
#include <cstdint>
#include <span>

#include "platform/audio/square_wave.hpp"

namespace zorvelan {

class SpeakerVoice {
 public:
  SpeakerVoice(int sample_rate, std::int16_t amplitude)
      : wave_(sample_rate, amplitude) {}

  // The program's thread.
  void Sound(std::uint16_t hertz) {
    hertz_.store(hertz, std::memory_order_relaxed);
  }
  void Stop() { hertz_.store(0, std::memory_order_relaxed); }
  [[nodiscard]] bool sounding() const {
    return hertz_.load(std::memory_order_relaxed) != 0 && !silenced();
  }

  // Async-signal-safe (one lock-free store), from any thread: silence for
  // good, whatever is sounded afterwards.
  void Silence() noexcept { silenced_.store(true, std::memory_order_relaxed); }
  [[nodiscard]] bool silenced() const {
    return silenced_.load(std::memory_order_relaxed);
  }

  // The device's thread: the next block of samples.
  void Fill(std::span<std::int16_t> out);
  // How many blocks have been filled (wrapping), to wait for silence to
  // reach the device before the process ends.
  [[nodiscard]] std::uint32_t blocks_filled() const {
    return blocks_filled_.load(std::memory_order_acquire);
  }

 private:
  // A signal handler may store into these, so they must be lock-free.
  static_assert(std::atomic<std::uint16_t>::is_always_lock_free);
  static_assert(std::atomic<bool>::is_always_lock_free);
  static_assert(std::atomic<std::uint32_t>::is_always_lock_free);

  std::atomic<std::uint16_t> hertz_{0};
  std::atomic<bool> silenced_{false};
  std::atomic<std::uint32_t> blocks_filled_{0};
  SquareWave wave_;  // the device's thread only
};

}  // namespace zorvelan
