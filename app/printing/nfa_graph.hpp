// SPDX-License-Identifier: GPL-3.0-or-later
// The text of --grafo for a nondeterministic automaton: a node per state
// (the final ones drawn double), an edge per pair of states with the
// characters that lead from one to the other, the λ-transitions dashed;
// and, with a line, every edge its run takes at each step drawn in red
// with the steps' numbers, the closure's λ-edges too, and how it ended.
#pragma once

#include <string>
#include <string_view>

#include "constructions/nfa.hpp"

namespace zorvelan {

// UTF-8 DOT text.
[[nodiscard]] std::string NfaGraphText(const Nfa& nfa);

// The same with the run over `line` (code page 437) drawn over it.
[[nodiscard]] std::string NfaPathGraphText(const Nfa& nfa,
                                           std::string_view line);

}  // namespace zorvelan
