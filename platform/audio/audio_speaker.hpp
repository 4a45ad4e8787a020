// SPDX-License-Identifier: GPL-3.0-or-later
// The speaker on the computer's audio device: the program's tones as a
// square wave, through the audio library's audio subsystem alone. The
// library is loaded and the device opened at the first tone, so a program
// that never sounds never loads them. Where the library is not installed or
// no device can be opened (a remote login, a machine without sound), or the
// device is lost while the program runs, the speaker is silent and its calls
// cost nothing, so the program runs and times the same; nothing is ever
// printed. Each call takes effect at the device's next block of samples;
// between cues the device sleeps.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/audio/alarm_bell.hpp"
#include "platform/audio/speaker_voice.hpp"
#include "platform/speaker.hpp"

namespace zorvelan {

class AudioSpeaker final : public Speaker {
 public:
  struct Settings {
    int sample_rate = 48'000;
    // One block is 5.3 ms at 48 kHz: a call is heard at most one block
    // later, plus what the device keeps queued, and a 50 ms tone spans
    // about nine blocks. Smaller blocks risk gaps on a busy machine.
    std::uint16_t block_samples = 256;
    // A fifth of full scale: a square wave is loud for its level.
    std::int16_t amplitude = 6'554;
    // The device's thread sleeps after a quarter of a second of silence
    // (47 blocks): longer than the rests inside a cue sequence (25 ms
    // between sweeps, 100 ms between a run's tones), so it sleeps in the
    // waits for the user and runs on through a run of the automaton.
    std::uint32_t silent_blocks_before_sleep = 47;
    // The audio library to load at the first tone, by its name on the
    // systems we run on: major version 2.
    const char* library = "libSDL2-2.0.so.0";
  };

  AudioSpeaker() : AudioSpeaker(Settings{}) {}
  // Loads nothing yet.
  explicit AudioSpeaker(const Settings& settings);
  // The tone off, the device closed, the audio subsystem shut down.
  ~AudioSpeaker() override;
  AudioSpeaker(const AudioSpeaker&) = delete;
  AudioSpeaker& operator=(const AudioSpeaker&) = delete;

  // The first call loads the library and opens the device, which takes a
  // few milliseconds.
  void On(std::uint16_t hertz) override;
  void Off() override;

  // Loads the library and opens the device now, if that was not tried yet
  // (the first On does it). True when the device plays.
  bool OpenDevice();

  // True while the device plays: false before it was opened, when none
  // could be, or when it has since been lost.
  [[nodiscard]] bool Available() const;

  // Where the speaker is not available, `ring` is called once at the start
  // of each alarm (a run of sweeps), from On on the program's thread; an
  // exception it throws leaves through On.
  void RingForAlarms(std::function<void()> ring) { ring_ = std::move(ring); }

  // Async-signal-safe, for a fatal signal's handler: the tone stops at the
  // device's next block and nothing sounds again. When a tone was sounding,
  // it returns once the device has taken two blocks of silence (20 ms at
  // most), so that what the device still holds when the process dies is
  // silence. The device itself is closed when the process ends.
  void SilenceForExit() noexcept override;

  // How many blocks the device has asked for (wrapping): its own clock.
  [[nodiscard]] std::uint32_t BlocksFilled() const {
    return voice_.blocks_filled();
  }

  const Settings& settings() const { return settings_; }

 private:
  struct Output;  // the library, its messages dropped, the open device

  Settings settings_;
  SpeakerVoice voice_;
  AlarmBell alarm_bell_;
  std::function<void()> ring_;
  bool open_tried_ = false;
  std::unique_ptr<Output> output_;
  // The library's device id, 0 for none; a signal handler reads it.
  std::atomic<std::uint32_t> device_{0};
  static_assert(std::atomic<std::uint32_t>::is_always_lock_free);
};

}  // namespace zorvelan
