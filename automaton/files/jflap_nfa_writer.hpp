// SPDX-License-Identifier: GPL-3.0-or-later
// An automaton written as a JFLAP file (.jff, type "fa"), so that a teacher
// opens a construction's result there: the states with their names, the
// initial and the final ones, a transition per character (an empty <read/>
// for λ; none on a control code, which neither XML nor a line holds), and
// positions that JFLAP draws legibly: the states in a circle,
// in the order a search from the initial state meets them, so that no
// state stands on the line between two others.
#pragma once

#include <string>

#include "constructions/nfa.hpp"

namespace zorvelan {

// Space between neighbouring states on the circle, in JFLAP's pixels: a
// state is drawn 40 across, and a label between two needs room.
inline constexpr double kJflapStateSpacing = 120.0;

// UTF-8; reads back with ReadJflapAutomaton to the same automaton.
[[nodiscard]] std::string WriteJflap(const Nfa& nfa);

}  // namespace zorvelan
