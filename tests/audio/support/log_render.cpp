/*
 * Replays a speaker log into one buffer: the voice fills the samples up to each event's position
 * before the event is applied, so a call changes only what follows it.
 */
#include "tests/audio/support/log_render.hpp"

#include <span>

#include "platform/audio/speaker_voice.hpp"

namespace zorvelan::testing {
namespace {

// Rounds to the nearest sample: at 48,000 Hz, 10 us is 0.48 and gives 0, while 11 us is 0.528 and
// gives 1.
std::size_t SampleAt(std::uint64_t us, int sample_rate) {
  return static_cast<std::size_t>(
      (us * static_cast<std::uint64_t>(sample_rate) + 500'000) / 1'000'000);
}

}  // namespace

std::vector<std::int16_t> RenderSpeakerLog(
    const std::vector<HeadlessMachine::SpeakerEvent>& log, std::uint64_t end_us,
    int sample_rate, std::int16_t amplitude) {
  std::vector<std::int16_t> samples(SampleAt(end_us, sample_rate));
  SpeakerVoice voice(sample_rate, amplitude);
  std::size_t done = 0;
  const auto fill_to = [&](std::size_t position) {
    if (position > done) {
      voice.Fill(std::span(samples).subspan(done, position - done));
      done = position;
    }
  };
  for (const HeadlessMachine::SpeakerEvent& event : log) {
    fill_to(SampleAt(event.at_us, sample_rate));
    if (event.hertz == 0) {
      voice.Stop();
    } else {
      voice.Sound(event.hertz);
    }
  }
  // Whatever the last event left, a tone or silence, runs on to the end.
  fill_to(samples.size());
  return samples;
}

}  // namespace zorvelan::testing
