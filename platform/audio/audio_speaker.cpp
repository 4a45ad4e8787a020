#include "platform/audio/audio_speaker.hpp"

#include <SDL.h>
#include <time.h>

#include <chrono>
#include <cstddef>
#include <span>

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

AudioSpeaker::AudioSpeaker(const Settings& settings)
    : settings_(settings),
      messages_dropped_(std::make_unique<LibraryMessagesDropped>()),
      voice_(settings.sample_rate, settings.amplitude) {
  // The threads the library starts here inherit the blocked signals.
  const SignalsBlocked signals_blocked;
  const StderrSilenced stderr_silenced;
  // The terminal's guard owns the signals; by default the library would
  // catch interrupt and terminate itself.
  SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, kApplicationName);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    return;
  }
  subsystem_started_ = true;

  SDL_AudioSpec wanted{};
  wanted.freq = settings_.sample_rate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = settings_.block_samples;
  wanted.callback = FillBlock;
  wanted.userdata = &voice_;
  // No changes allowed: the library converts for the device, and the wave
  // is rendered at the rate and in the blocks it was computed for.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_started_ = false;
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

AudioSpeaker::~AudioSpeaker() {
  voice_.Stop();
  voice_.Silence();
  const StderrSilenced stderr_silenced;
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);
  }
  if (subsystem_started_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void AudioSpeaker::On(std::uint16_t hertz) {
  voice_.Sound(hertz);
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
  if (!was_sounding || device_ == 0) {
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
  return device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING;
}

}  // namespace zorvelan
