// SPDX-License-Identifier: GPL-3.0-or-later
// State elimination over the edges of a generalised automaton.
#include "constructions/state_elimination.hpp"

#include <limits>
#include <map>
#include <set>

namespace zorvelan {

// Turns an NFA into one regular expression by keeping a graph whose edges carry expressions and
// removing its states one by one. The edges live twice, as expressions in out and as bare sources
// in in, and the local add writes both, so the two stay in step. Each round picks the cheapest
// state, reroutes its paths through add, then drops its edges from both tables. What remains is at
// most one edge from the new start to the new final state.
StateElimination RegexFromNfa(const Nfa& nfa) {
  StateElimination result;
  const std::size_t states = nfa.states.size();
  const std::size_t start = states;
  const std::size_t final = states + 1;
  std::vector<std::map<std::size_t, Regex>> out(states + 2);
  std::vector<std::set<std::size_t>> in(states + 2);
  const auto add = [&](std::size_t from, std::size_t to, const Regex& regex) {
    Regex& edge = out[from][to];
    // A fresh map entry is null and takes the expression as it is; a parallel edge becomes a
    // union, so a pair of states has one edge at most.
    edge = edge ? RegexUnion(edge, regex) : regex;
    in[to].insert(from);
    return edge->size <= kMaxRegexSize && edge->depth <= kMaxRegexDepth;
  };
  (void)add(start, nfa.start, RegexEmptyString());
  for (std::size_t s = 0; s < states; ++s) {
    if (nfa.states[s].accepting) {
      (void)add(s, final, RegexEmptyString());
    }
  }
  for (const NfaTransition& transition : nfa.transitions) {
    (void)add(
        transition.from, transition.to,
        transition.read ? RegexByte(*transition.read) : RegexEmptyString());
  }
  std::vector<bool> removed(states, false);
  for (std::size_t round = 0; round < states; ++round) {
    std::size_t chosen = states;
    std::size_t least = std::numeric_limits<std::size_t>::max();
    for (std::size_t s = 0; s < states; ++s) {
      if (removed[s]) {
        continue;
      }
      const std::size_t loops = out[s].contains(s) ? 1 : 0;
      // A self-loop counts in both sets but is no path through: 3 in and 2 out with a loop give (3
      // - 1) * (2 - 1) = 2.
      const std::size_t paths =
          (in[s].size() - loops) * (out[s].size() - loops);
      if (paths < least) {
        least = paths;
        chosen = s;
      }
    }
    removed[chosen] = true;
    result.order.push_back(nfa.states[chosen].name);
    const auto self = out[chosen].find(chosen);
    const Regex loop = self == out[chosen].end() ? RegexEmptyString()
                                                 : RegexStar(self->second);
    for (const std::size_t from : in[chosen]) {
      if (from == chosen) {
        continue;
      }
      const Regex into = out[from].at(chosen);
      // Skipping chosen on both sides keeps add from touching the two containers being iterated,
      // in[chosen] and out[chosen].
      for (const auto& [to, onward] : out[chosen]) {
        if (to == chosen) {
          continue;
        }
        if (!add(from, to,
                 RegexConcatenation(RegexConcatenation(into, loop), onward))) {
          result.order.clear();
          return result;
        }
      }
      out[from].erase(chosen);
    }
    for (const auto& [to, onward] : out[chosen]) {
      in[to].erase(chosen);
    }
    out[chosen].clear();
    in[chosen].clear();
  }
  const auto whole = out[start].find(final);
  // With no edge left, no accepting state can be reached from the start.
  result.regex =
      whole == out[start].end() ? RegexEmptyLanguage() : whole->second;
  return result;
}

}  // namespace zorvelan
