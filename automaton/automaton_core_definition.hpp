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

// A definition has as many states and classes as memory allows: each
// screen checks what it can draw of one where it draws it. A loaded
// automaton reads lines of up to kMaxScanLine characters, as the core's
// scan does; the input field keeps its own ten.

// The program's own automaton, from TransitionTable and its classes, with
// the names the screens give its states and classes:
// DefinitionFromTable(TransitionTable).
[[nodiscard]] AutomatonDefinition BuiltInDefinition();

// The name of one of the integer automaton's actions, in code page 437, as
// every screen and printout gives it; a code that is no action (a damaged
// table's) is "código N".
[[nodiscard]] std::string AutomatonActionName(std::uint8_t action);

// A byte as the name of a class made of characters can hold it: the blank,
// "#", "=" and ":", which the table form uses, spelled out ("espacio"); any
// other byte as itself.
[[nodiscard]] std::string ClassNameGlyph(std::uint8_t byte);

// Whether `definition` keeps what every reader of it relies on: at least one
// state and one class, sizes that agree, classes and next states in
// range, the end marker alone in its class, its column agreeing with the
// accepting states, and a plain automaton's entries only moving or, at the
// end marker, accepting.
[[nodiscard]] bool IsWellFormed(const AutomatonDefinition& definition);

}  // namespace zorvelan
