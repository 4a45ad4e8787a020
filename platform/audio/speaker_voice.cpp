#include "platform/audio/speaker_voice.hpp"

namespace zorvelan {

void SpeakerVoice::Fill(std::span<std::int16_t> out) {
  const std::uint16_t hertz =
      silenced() ? 0 : hertz_.load(std::memory_order_relaxed);
  wave_.Render(out, hertz);
  blocks_filled_.fetch_add(1, std::memory_order_release);
}

}  // namespace zorvelan
