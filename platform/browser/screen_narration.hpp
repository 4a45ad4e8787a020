// SPDX-License-Identifier: GPL-3.0-or-later
// What the screen shows, in words, for a student who cannot see it: the
// page's live region says it to a screen reader. Read off the 80 x 25
// cells alone, as a sighted student reads them: the topmost window by its
// title (a message over the run, the bibliography over a help page), its
// lines without their frames, or the input prompt; below the run window,
// the step panel's words (the step, or the practice's question and mark)
// and its table's lit entry. Pure: the page's device
// hands over its cells and says the text.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device.hpp"

namespace zorvelan {

// What the student is asked for at that moment; the page names it so that
// it can offer the keys that answer (OK, S and N). kPractice: the step
// panel below the run window asks a question, answered by a choice's key.
// kIntroduction: the step mode's window before the first line, closed by
// Intro or Esc.
enum class Moment {
  kOther,
  kAbout,
  kPrompt,
  kRunning,
  kMessage,
  kRepeat,
  kHelp,
  kPractice,
  // A practice question whose choices include S (the line is accepted)
  // and N (rejected), as a teacher's plain automaton's do: the page offers
  // those keys then, and not at the program's own automaton's questions,
  // where they answer nothing.
  kPracticeEnds,
  kIntroduction
};

// The page's name for `moment`: "acerca", "entrada", ...; "" for kOther.
[[nodiscard]] std::string_view MomentName(Moment moment);

struct Narration {
  Moment moment = Moment::kOther;
  std::string text;  // UTF-8, in Spanish; empty when there is nothing to say
  bool operator==(const Narration&) const = default;
};

// What `cells` (character, then attribute, row by row) show.
[[nodiscard]] Narration NarrationOf(
    std::span<const std::uint8_t, kVideoBytes> cells);

// Says each moment once: the next narration when it differs from the last
// one said. A run's end of reading is told apart from its start, whose
// window looks the same. A step panel that changes below an unchanged run
// window is said alone, and so is the line typed at an unchanged prompt.
// A box (the About box, a message) is said once it is whole, its button
// drawn, so that the live region keeps its words with the button.
class ScreenNarrator {
 public:
  [[nodiscard]] std::optional<Narration> Next(
      std::span<const std::uint8_t, kVideoBytes> cells);

 private:
  Narration last_;
  bool line_read_ = false;  // the run window has shown its percentage
  std::string last_head_;   // the last narration without the step panel
  std::vector<std::string> last_panel_;  // the step panel's sentences
  bool panel_up_ = false;                // the step panel was below it
};

}  // namespace zorvelan
