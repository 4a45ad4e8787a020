// SPDX-License-Identifier: GPL-3.0-or-later
// The frames of the constructions' animation, as plain text: for the subset
// construction, the NFA's table on the left, the new automaton's table on
// the right filled entry by entry up to the step shown, the current subset's
// row and entry lit, and the step in words below (the move, the closure, a
// new subset or one already made); for minimisation, the class of each
// state round by round, the current round lit. A table taller or wider
// than its panel shows what fits and says what it leaves out.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "constructions/minimisation.hpp"
#include "constructions/nfa.hpp"
#include "constructions/subset_construction.hpp"

namespace zorvelan {

inline constexpr int kFrameRows = 25;
inline constexpr int kFrameColumns = 80;

struct FrameLit {
  int row = 0;     // 1-based
  int column = 0;  // 1-based
  int width = 0;
};

struct ConstructionFrame {
  // kFrameRows rows of code page 437 text, none longer than kFrameColumns.
  std::vector<std::string> rows;
  // The spans drawn lit: the current row and entry.
  std::vector<FrameLit> lit;
};

// The subset construction after `shown` of its recorded steps (0: only the
// start's closure; made.steps.size(): the whole table). `made` was made
// with StepRecording::kSteps.
[[nodiscard]] ConstructionFrame SubsetFrame(const Nfa& nfa,
                                            const SubsetConstruction& made,
                                            std::size_t shown);

// Minimisation after `shown` rounds of its partition (1: the accepting
// and the other states). `minimal` was made with StepRecording::kSteps.
[[nodiscard]] ConstructionFrame MinimisationFrame(const Minimisation& minimal,
                                                  std::size_t shown);

}  // namespace zorvelan
