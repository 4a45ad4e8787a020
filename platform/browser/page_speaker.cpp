#include "platform/browser/page_speaker.hpp"

#include "platform/browser/page_calls.hpp"

namespace zorvelan {

// The page is told of changes only.
void PageSpeaker::On(std::uint16_t hertz) {
  if (hertz != tone_) {
    tone_ = hertz;
    page::Tone(hertz);
  }
}

void PageSpeaker::Off() { On(0); }

}  // namespace zorvelan
