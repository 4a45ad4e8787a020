// The speaker on the computer's audio device: the program's tones as a
// square wave, through the audio library's audio subsystem alone. Where no
// device can be opened (a remote login, a machine without sound), or the
// device is lost while the program runs, the speaker is silent and its calls
// cost nothing, so the program runs and times the same; nothing is ever
// printed. Each call takes effect at the device's next block of samples.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/audio/alarm_bell.hpp"
#include "platform/audio/speaker_voice.hpp"
#include "platform/speaker.hpp"

namespace zorvelan {

class LibraryMessagesDropped;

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
  };

  AudioSpeaker() : AudioSpeaker(Settings{}) {}
  explicit AudioSpeaker(const Settings& settings);
  // The tone off, the device closed, the audio subsystem shut down.
  ~AudioSpeaker() override;
  AudioSpeaker(const AudioSpeaker&) = delete;
  AudioSpeaker& operator=(const AudioSpeaker&) = delete;

  void On(std::uint16_t hertz) override;
  void Off() override;

  // True while the device plays: false when none could be opened or it has
  // since been lost.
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

  const Settings& settings() const { return settings_; }

 private:
  Settings settings_;
  // First in, last out: the libraries stay quiet until the device is shut.
  std::unique_ptr<LibraryMessagesDropped> messages_dropped_;
  SpeakerVoice voice_;
  AlarmBell alarm_bell_;
  std::function<void()> ring_;
  bool subsystem_started_ = false;
  std::uint32_t device_ = 0;  // the library's device id; 0 for none
};

}  // namespace zorvelan
