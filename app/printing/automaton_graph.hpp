// SPDX-License-Identifier: GPL-3.0-or-later
// The text of --grafo: the automaton as a Graphviz DOT graph, with a node per
// state (the accepting ones drawn double), a node per way a run ends, and an
// edge per state and character class labelled with its action (a state's
// rejections merged into one edge, the range rejection an edge of its own),
// and optionally the path of one line drawn over it; and for the page's
// drawing, the same graph with an id on each node and edge, and the ids a
// step of a run lights.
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

// The graph of AutomatonGraphText with an id on every node ("n" and the
// node's name) and every edge ("e" and its number; "e0" the arrow to the
// start state), which the SVG drawing keeps on its elements.
std::string AutomatonPageGraphText(const AutomatonDefinition& definition);

// UTF-8 text in a DOT label, its quotes and backslashes escaped: a loaded
// automaton's names may hold them.
[[nodiscard]] std::string DotEscaped(std::string_view utf8);

// The opening of every automaton's DOT text: "digraph automata {", left to
// right, `title` (already escaped) above it, the fonts, and a blank line.
[[nodiscard]] std::string DotGraphOpening(const std::string& title);

// What the page's drawing lights: the node the run is in (a state's, or
// the end the run came to) and the edge it took to get there.
struct GraphLit {
  std::string node;
  std::string edge;
  bool operator==(const GraphLit&) const = default;
};

// Before the first character: the start state, by the arrow to it.
[[nodiscard]] GraphLit GraphLitAtStart(const AutomatonDefinition& definition);
// After `step` of a run over `definition`.
[[nodiscard]] GraphLit GraphLitAfter(const AutomatonDefinition& definition,
                                     const StepRecord& step);

}  // namespace zorvelan
