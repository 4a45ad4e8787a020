// SPDX-License-Identifier: GPL-3.0-or-later
// An automaton as data: its states, the class of every character, and for
// each state and class the entry that says what a step does and where it
// leads. The program's own integer automaton is one such definition, built
// from its constant table; an automaton a teacher loads from a file is
// another, a plain one that only accepts or rejects. Texts are code page
// 437, as the screen's cells hold them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "automaton/automaton_core.hpp"

namespace zorvelan {

// Sixteen states: the whole table, one row per state under a heading row,
// fits the 25-row screen with a frame and the title banner (16 + 1 + 2 + 3
// rows), while the five rows of the step panel show the heading and at least
// the current row.
inline constexpr std::size_t kMaxDefinitionStates = 16;
// Twelve classes, the end marker's and the rest's included: a state column
// of 8 and 12 columns of 6 (a name of five and a blank) fill the 80 columns
// of the step panel.
inline constexpr std::size_t kMaxDefinitionClasses = 12;
// A loaded automaton reads lines of up to kMaxScanLine characters, as the
// core's scan does; the input field keeps its own ten.

// The program's own automaton, from TransitionTable and its classes, with
// the names the screens give its states and classes:
// DefinitionFromTable(TransitionTable).
[[nodiscard]] AutomatonDefinition BuiltInDefinition();

// The name of one of the integer automaton's actions, in code page 437, as
// every screen and printout gives it; a code that is no action (a damaged
// table's) is "código N".
[[nodiscard]] std::string AutomatonActionName(std::uint8_t action);

// Whether `definition` keeps what every reader of it relies on: at least one
// state and within the limits, sizes that agree, classes and next states in
// range, the end marker alone in its class, its column agreeing with the
// accepting states, and a plain automaton's entries only moving or, at the
// end marker, accepting.
[[nodiscard]] bool IsWellFormed(const AutomatonDefinition& definition);

}  // namespace zorvelan
