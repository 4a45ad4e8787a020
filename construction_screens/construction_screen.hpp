// SPDX-License-Identifier: GPL-3.0-or-later
// The constructions animated on the screen: the subset construction entry
// by entry, then minimisation round by round, each frame drawn from the
// steps the construction recorded. Espacio or Intro shows the next step,
// Esc the last frame at once; a key on the last frame ends it.
#pragma once

#include "constructions/nfa.hpp"
#include "platform/platform.hpp"

namespace zorvelan {

struct ConstructionAnimation {
  Nfa nfa;
  bool determinise = false;  // the subset construction
  bool minimise = false;     // minimisation, after it where it is needed
};

// The most states animated: the frames show 15 rows of a table, and a
// student steps through each entry.
inline constexpr std::size_t kMaxAnimatedStates = 256;

// False, drawing nothing, when the construction would pass its cap or
// kMaxAnimatedStates; true once the last frame has been seen.
[[nodiscard]] bool ShowConstruction(Platform& platform,
                                    const ConstructionAnimation& animation);

}  // namespace zorvelan
