// SPDX-License-Identifier: GPL-3.0-or-later
// The text of --traza for a nondeterministic automaton: its configuration
// is the set of states it may be in, λ-closed. A row per character gives
// the set before, the character and the states it leads to, and a row
// "cierre λ" follows where the closure adds states. The line is accepted
// when the last set holds a final state, and rejected where the set
// becomes empty (at that character) or when the line ends without one.
#pragma once

#include <ostream>
#include <string_view>

#include "app/printing/automaton_trace.hpp"
#include "constructions/nfa.hpp"

namespace zorvelan {

// `line` is code page 437; the rows and the result go to `out` in UTF-8.
TraceOutcome TraceNfaLine(std::string_view line, std::ostream& out,
                          const Nfa& nfa);

}  // namespace zorvelan
