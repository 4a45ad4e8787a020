// The text of --grafo: the automaton as a Graphviz DOT graph, with a node per
// state (the accepting ones drawn double), a node per way a run ends, and an
// edge per state and character class labelled with its action.
#pragma once

#include <string>

#include "automaton/automaton_core.hpp"

namespace zorvelan {

// UTF-8 DOT text generated from `table`.
std::string AutomatonGraphText(
    const TransitionTableType& table = TransitionTable);

}  // namespace zorvelan
