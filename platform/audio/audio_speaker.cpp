#include "platform/audio/audio_speaker.hpp"

#include <time.h>

#include <chrono>
#include <cstddef>
#include <span>

#include "platform/audio/audio_library.hpp"
#include "platform/audio/library_quiet.hpp"

namespace zorvelan {
namespace {

constexpr char kApplicationName[] = "Zorvelan";
constexpr std::uint32_t kSilentBlocksBeforeExit = 2;
constexpr int kLongestExitWaitMs = 20;

void SDLCALL FillBlock(void* voice, Uint8* stream, int length) {
  // The stream is in the format asked for, which the library converts
  // for the device when it must: signed 16-bit, one channel.
  static_cast<SpeakerVoice*>(voice)->Fill(
      std::span(reinterpret_cast<std::int16_t*>(stream),
                static_cast<std::size_t>(length) / sizeof(std::int16_t)));
}

std::uint64_t NowUs() {
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(
          std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

}  // namespace

struct AudioSpeaker::Output {
  explicit Output(const AudioLibrary& calls)
      : library(calls), messages_dropped(library) {}

  // First in, last out: the library stays quiet until the device is shut.
  AudioLibrary library;
  LibraryMessagesDropped messages_dropped;
};

AudioSpeaker::AudioSpeaker(const Settings& settings)
    : settings_(settings),
      voice_(settings.sample_rate, settings.amplitude,
             settings.silent_blocks_before_sleep) {}

AudioSpeaker::~AudioSpeaker() {
  voice_.Stop();
  voice_.Silence();
  // A sleeping device's thread holds the library's lock on the device.
  voice_.WakeForGood();
  if (!output_) {
    return;
  }
  const StderrSilenced stderr_silenced;
  // The audio subsystem runs exactly while a device is open.
  if (const std::uint32_t device = device_.exchange(0); device != 0) {
    output_->library.close_audio_device(device);
    output_->library.quit_subsystem(SDL_INIT_AUDIO);
  }
  output_.reset();
}

bool AudioSpeaker::OpenDevice() {
  if (open_tried_) {
    return Available();
  }
  open_tried_ = true;
  // The threads the library starts here inherit the blocked signals; the
  // sound libraries may speak up as soon as they are loaded.
  const SignalsBlocked signals_blocked;
  const StderrSilenced stderr_silenced;
  const std::optional<AudioLibrary> library =
      LoadAudioLibrary(settings_.library);
  if (!library) {
    return false;
  }
  output_ = std::make_unique<Output>(*library);
  const AudioLibrary& calls = output_->library;
  // The terminal's guard owns the signals; by default the library would
  // catch interrupt and terminate itself.
  calls.set_hint_with_priority(SDL_HINT_NO_SIGNAL_HANDLERS, "1",
                               SDL_HINT_OVERRIDE);
  calls.set_hint(SDL_HINT_AUDIO_DEVICE_APP_NAME, kApplicationName);
  if (calls.init_subsystem(SDL_INIT_AUDIO) != 0) {
    return false;
  }

  SDL_AudioSpec wanted{};
  wanted.freq = settings_.sample_rate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = settings_.block_samples;
  wanted.callback = FillBlock;
  wanted.userdata = &voice_;
  // No changes allowed: the library converts for the device, and the wave
  // is rendered at the rate and in the blocks it was computed for.
  const SDL_AudioDeviceID device =
      calls.open_audio_device(nullptr, 0, &wanted, nullptr, 0);
  if (device == 0) {
    calls.quit_subsystem(SDL_INIT_AUDIO);
    return false;
  }
  // The library's own pause would keep its thread writing silence: the
  // voice puts the thread to sleep instead, so the device is never paused.
  calls.pause_audio_device(device, 0);
  device_.store(device);
  return true;
}

void AudioSpeaker::On(std::uint16_t hertz) {
  // Sounded first, so that the device's first block is the tone.
  voice_.Sound(hertz);
  if (!open_tried_) {
    OpenDevice();
  }
  if (alarm_bell_.On(hertz, NowUs()) && ring_ && !Available()) {
    ring_();
  }
}

void AudioSpeaker::Off() {
  voice_.Stop();
  alarm_bell_.Off(NowUs());
}

void AudioSpeaker::SilenceForExit() noexcept {
  const bool was_sounding = voice_.sounding();
  voice_.Silence();
  if (!was_sounding || device_.load() == 0) {
    return;
  }
  // A dying process's device may go on replaying what it holds while a
  // core dump is written. On the audio thread itself, or with the device
  // lost, no block comes: the wait is bounded.
  const std::uint32_t from = voice_.blocks_filled();
  constexpr timespec kOneMs{0, 1'000'000};
  for (int waited = 0; waited < kLongestExitWaitMs &&
                       voice_.blocks_filled() - from < kSilentBlocksBeforeExit;
       ++waited) {
    nanosleep(&kOneMs, nullptr);
  }
}

bool AudioSpeaker::Available() const {
  const std::uint32_t device = device_.load();
  return device != 0 &&
         output_->library.get_audio_device_status(device) == SDL_AUDIO_PLAYING;
}

}  // namespace zorvelan
