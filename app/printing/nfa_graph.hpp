// SPDX-License-Identifier: GPL-3.0-or-later
// The text of --grafo for a nondeterministic automaton: a node per state
// (the final ones drawn double), an edge per pair of states with the
// characters that lead from one to the other, the λ-transitions dashed;
// and, with a line, every edge its run takes at each step drawn in red
// with the steps' numbers, the closure's λ-edges too, and how it ended.
#pragma once

#include <string>
#include <string_view>

#include "app/printing/automaton_graph.hpp"
#include "constructions/nfa.hpp"
#include "constructions/nfa_running.hpp"

namespace zorvelan {

// UTF-8 DOT text.
[[nodiscard]] std::string NfaGraphText(const Nfa& nfa);

// The same with the run over `line` (code page 437) drawn over it.
[[nodiscard]] std::string NfaPathGraphText(const Nfa& nfa,
                                           std::string_view line);

// For the page's drawing: the graph of NfaGraphText with an id on every
// node ("n" and the state's number) and edge ("e" and its number, "e0"
// the arrow to the start state).
[[nodiscard]] std::string NfaPageGraphText(const Nfa& nfa);

// What the page's drawing lights of a run on `running`'s sets: every state
// of the set (GraphLit's `node`, the ids split by blanks) and every edge
// the step took, the λ-edges of its closure too (`edge`). Before the first
// character: the start's closure, by the arrow to the start state.
[[nodiscard]] GraphLit NfaGraphLitAtStart(const NfaRunning& running);
// After `step`; where the set empties, the states it was taken in.
[[nodiscard]] GraphLit NfaGraphLitAfter(const NfaRunning& running,
                                        const StepRecord& step);

}  // namespace zorvelan
