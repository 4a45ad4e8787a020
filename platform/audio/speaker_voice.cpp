#include "platform/audio/speaker_voice.hpp"

namespace zorvelan {

void SpeakerVoice::Sound(std::uint16_t hertz) {
  std::uint32_t before = state_.load(std::memory_order_relaxed);
  std::uint32_t after = 0;
  do {
    // Also keeps a sleeping thread asleep when the speaker is switched off
    // again: it sleeps only while the frequency is 0.
    if (HertzOf(before) == hertz) {
      return;
    }
    after = (before & kAwakeForGood) | hertz;
  } while (!state_.compare_exchange_weak(
      before, after, std::memory_order_release, std::memory_order_relaxed));
  if ((before & kAsleep) != 0) {
    state_.notify_one();
  }
}

void SpeakerVoice::WakeForGood() {
  state_.fetch_or(kAwakeForGood, std::memory_order_release);
  state_.notify_all();
}

void SpeakerVoice::Fill(std::span<std::int16_t> out) {
  std::uint32_t state = state_.load(std::memory_order_acquire);
  const bool quiet = HertzOf(state) == 0 || silenced();
  if (quiet && (state & kAwakeForGood) == 0 &&
      silent_blocks_ >= silent_blocks_before_sleep_ &&
      state_.compare_exchange_strong(state, state | kAsleep,
                                     std::memory_order_acq_rel)) {
    // Whoever changes the word clears the flag and wakes this thread.
    state_.wait(state | kAsleep, std::memory_order_acquire);
    state = state_.load(std::memory_order_acquire);
  }
  const std::uint16_t hertz = silenced() ? 0 : HertzOf(state);
  wave_.Render(out, hertz);
  if (hertz == 0) {
    if (silent_blocks_ < silent_blocks_before_sleep_) {
      ++silent_blocks_;
    }
  } else {
    silent_blocks_ = 0;
  }
  blocks_filled_.fetch_add(1, std::memory_order_release);
}

}  // namespace zorvelan
