// SPDX-License-Identifier: GPL-3.0-or-later
// The text of --tabla: the transition table as an aligned plain-text table,
// states by character classes, each cell the action and the next state.
#pragma once

#include <string>

#include "automaton/automaton_core.hpp"
#include "automaton/automaton_core_definition.hpp"

namespace zorvelan {

// UTF-8, one line per row, generated from `table`.
std::string TransitionTableText(
    const AutomatonDefinition& definition = BuiltInDefinition());

}  // namespace zorvelan
