// SPDX-License-Identifier: GPL-3.0-or-later
// The animation's shell: a frame drawn in the cells, then a key.
#include "construction_screens/construction_screen.hpp"

#include <cstdlib>

#include "construction_screens/construction_frames.hpp"
#include "constructions/minimisation.hpp"
#include "constructions/subset_construction.hpp"
#include "platform/pc_keys.hpp"
#include "toolkit/cells.hpp"
#include "toolkit/colours.hpp"
#include "toolkit/pc_key.hpp"

namespace zorvelan {
namespace {

// The animation saves no screen image: it never needs the heap.
class NoHeapNeeded final : public HeapExhaustedHandler {
 public:
  [[noreturn]] void HeapExhausted(Toolkit&) const override { std::abort(); }
};

// Rows go down first and the lit spans over them, so a span replaces the colours of the row under
// it. The frame must hold at least kFrameRows rows, and the spans' rows and columns count from 1.
void Draw(Toolkit& tk, const ConstructionFrame& frame) {
  for (int row = 1; row <= kFrameRows; ++row) {
    std::string line = frame.rows[static_cast<std::size_t>(row - 1)];
    // Padding to the full width blanks whatever a longer row of the last frame left in these
    // cells.
    line.resize(kFrameColumns, ' ');
    const std::uint8_t background = row == 1 ? kBlue : kBlack;
    WriteAt(tk, 1, static_cast<std::int16_t>(row),
            row == 1 ? kWhite : kLightGrey, background, line);
  }
  for (const FrameLit& lit : frame.lit) {
    const std::string& line = frame.rows[static_cast<std::size_t>(lit.row - 1)];
    // substr throws when it starts past the end, so the start is held to the row's length. A span
    // at column 70, width 5, on a row of 60 characters takes nothing and is drawn as five blanks.
    std::string text = line.substr(
        std::min(line.size(), static_cast<std::size_t>(lit.column - 1)),
        static_cast<std::size_t>(lit.width));
    text.resize(static_cast<std::size_t>(lit.width), ' ');
    WriteAt(tk, static_cast<std::int16_t>(lit.column),
            static_cast<std::int16_t>(lit.row), kBlack, kCyan, text);
  }
  tk.console().CursorTo(1, kFrameRows);
}

// Shows frames 0..last of `frame_at` a key at a time; Esc goes to the last.
template <typename FrameAt>
void Animate(Toolkit& tk, std::size_t first, std::size_t last,
             FrameAt&& frame_at) {
  std::size_t shown = first;
  for (;;) {
    Draw(tk, frame_at(shown));
    const PcKey key = ReadPcKey(tk.console());
    // Tested after the key is read, so the last frame waits for a key and any key there ends it.
    // `first` must not pass `last`, or the equality is never met by stepping.
    if (shown == last) {
      return;
    }
    if (!key.extended && key.code == pc_key::kEsc) {
      shown = last;
    } else if (!key.extended &&
               (key.code == pc_key::kSpace || key.code == pc_key::kEnter)) {
      ++shown;
    }
  }
}

}  // namespace

bool ShowConstruction(Platform& platform,
                      const ConstructionAnimation& animation) {
  if (animation.nfa.states.size() > kMaxAnimatedStates) {
    return false;
  }
  // Minimisation takes a deterministic automaton, so a nondeterministic one goes through the
  // subset construction even when only minimisation was asked for.
  const bool subsets =
      animation.determinise ||
      (animation.minimise && IsNondeterministic(animation.nfa));
  std::optional<Dfa> dfa;
  SubsetConstruction made;
  if (subsets) {
    made = Determinise(animation.nfa, StepRecording::kSteps);
    if (!made.dfa || made.dfa->states.size() > kMaxAnimatedStates) {
      return false;
    }
    dfa = made.dfa;
  } else {
    // Gives none for a nondeterministic automaton, but then animation.minimise is false on this
    // branch, so the dereference before Minimise has a value.
    dfa = DfaFromNfa(animation.nfa);
  }
  const NoHeapNeeded no_heap;
  Toolkit tk(platform, no_heap);
  if (subsets) {
    Animate(tk, 0, made.steps.size(), [&](std::size_t shown) {
      return SubsetFrame(animation.nfa, made, shown);
    });
  }
  if (animation.minimise) {
    const Minimisation minimal = Minimise(*dfa, StepRecording::kSteps);
    // Minimise records a round before it first tests for the end, so there is at least one and
    // counting starts at 1: three rounds make frames 1, 2 and 3.
    Animate(tk, 1, minimal.rounds.size(), [&](std::size_t shown) {
      return MinimisationFrame(minimal, shown);
    });
  }
  return true;
}

}  // namespace zorvelan
