// SPDX-License-Identifier: GPL-3.0-or-later
// A regular expression for an automaton's language by state elimination:
// a new start and a new final state joined by λ to the old ones, then the
// old states taken out one at a time, each path through the one removed
// replaced by an edge whose expression spells it. The next state removed is
// the one with the fewest paths through it (in-edges times out-edges), the
// first listed among equals, which keeps the expressions short; the order is
// given with the result.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "constructions/nfa.hpp"
#include "constructions/regular_expression.hpp"

namespace zorvelan {

struct StateElimination {
  // None where an expression on the way would pass kMaxRegexSize nodes or
  // kMaxRegexDepth levels.
  std::optional<Regex> regex;
  // The states removed, by name, in the order removed.
  std::vector<std::string> order;
};

[[nodiscard]] StateElimination RegexFromNfa(const Nfa& nfa);

}  // namespace zorvelan
