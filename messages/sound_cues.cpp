#include "messages/sound_cues.hpp"

namespace zorvelan {

void Tone(Toolkit& tk, std::uint16_t hertz, std::uint16_t ms) {
  tk.console().SpeakerOn(hertz);
  tk.console().WaitMs(ms);
  tk.console().SpeakerOff();
}

void AlarmSweep(Toolkit& tk, std::int16_t count) {
  for (int sweep = 0; sweep < count; ++sweep) {
    // The speaker is never switched off between steps: each step only
    // changes the frequency.
    for (int hertz = kSweepLowHertz; hertz <= kSweepHighHertz; ++hertz) {
      tk.console().SpeakerOn(static_cast<std::uint16_t>(hertz));
      tk.console().WaitMicroseconds(kSweepStepMicroseconds);
    }
    tk.console().SpeakerOff();
    tk.console().WaitMs(kSweepGapMs);
  }
}

}  // namespace zorvelan
