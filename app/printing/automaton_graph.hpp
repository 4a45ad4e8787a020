// SPDX-License-Identifier: GPL-3.0-or-later
// The text of --grafo: the automaton as a Graphviz DOT graph, with a node per
// state (the accepting ones drawn double), a node per way a run ends, and an
// edge per state and character class labelled with its action (a state's
// rejections merged into one edge, the range rejection an edge of its own),
// and optionally the path of one line drawn over it.
#pragma once

#include <string>
#include <string_view>

#include "automaton/automaton_core.hpp"
#include "automaton/automaton_core_definition.hpp"

namespace zorvelan {

// UTF-8 DOT text generated from `table`.
std::string AutomatonGraphText(
    const AutomatonDefinition& definition = BuiltInDefinition());

// The same graph with the run over `line` (code page 437) drawn in red: the
// edges taken, labelled with their step numbers, and the node where the run
// ended, with its value or its error.
std::string AutomatonPathGraphText(const AutomatonDefinition& definition,
                                   std::string_view line);

}  // namespace zorvelan
