// SPDX-License-Identifier: GPL-3.0-or-later
// Random automata for the constructions' tests, and a reference run of a
// nondeterministic one written apart from the constructions: a search over
// (state, position) pairs along the transitions as given, strings whole.
#pragma once

#include <cstddef>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "constructions/nfa.hpp"

namespace zorvelan::testing {

// An NFA as a file gives it: transitions on strings, "" for λ.
struct RawNfa {
  std::size_t states = 1;
  std::size_t start = 0;
  std::vector<bool> accepting;
  struct Edge {
    std::size_t from;
    std::size_t to;
    std::string read;
  };
  std::vector<Edge> edges;
};

inline bool RawAccepts(const RawNfa& raw, const std::string& line) {
  std::set<std::pair<std::size_t, std::size_t>> seen;
  std::vector<std::pair<std::size_t, std::size_t>> pending = {{raw.start, 0}};
  while (!pending.empty()) {
    const auto [state, at] = pending.back();
    pending.pop_back();
    if (!seen.insert({state, at}).second) {
      continue;
    }
    if (at == line.size() && raw.accepting[state]) {
      return true;
    }
    for (const RawNfa::Edge& edge : raw.edges) {
      if (edge.from == state &&
          line.compare(at, edge.read.size(), edge.read) == 0) {
        pending.push_back({edge.to, at + edge.read.size()});
      }
    }
  }
  return false;
}

// `states` states, about `edges` transitions over the letters of
// `alphabet`, each λ with odds 1 in 5 and a string of two or three with
// odds 1 in 6.
inline RawNfa RandomRawNfa(std::mt19937& random, std::size_t states,
                           std::size_t edges, const std::string& alphabet,
                           bool strings = true) {
  RawNfa raw;
  raw.states = states;
  raw.start = random() % states;
  raw.accepting.resize(states);
  for (std::size_t s = 0; s < states; ++s) {
    raw.accepting[s] = random() % 3 == 0;
  }
  for (std::size_t e = 0; e < edges; ++e) {
    RawNfa::Edge edge{random() % states, random() % states, ""};
    const unsigned kind = random() % 30;
    std::size_t length = 1;
    if (kind < 6) {
      length = 0;
    } else if (strings && kind < 11) {
      length = 2 + random() % 2;
    }
    for (std::size_t i = 0; i < length; ++i) {
      edge.read += alphabet[random() % alphabet.size()];
    }
    raw.edges.push_back(edge);
  }
  return raw;
}

inline Nfa NfaOf(const RawNfa& raw) {
  Nfa nfa;
  for (std::size_t s = 0; s < raw.states; ++s) {
    AddNfaState(nfa, "q" + std::to_string(s), raw.accepting[s]);
  }
  nfa.start = raw.start;
  for (const RawNfa::Edge& edge : raw.edges) {
    AddNfaTransition(nfa, edge.from, edge.to, edge.read);
  }
  return nfa;
}

// Every line of up to `longest` letters of `alphabet`, the empty one first.
inline std::vector<std::string> AllLines(const std::string& alphabet,
                                         std::size_t longest) {
  std::vector<std::string> lines = {""};
  for (std::size_t at = 0; at < lines.size(); ++at) {
    if (lines[at].size() == longest) {
      continue;
    }
    for (const char c : alphabet) {
      lines.push_back(lines[at] + c);
    }
  }
  return lines;
}

}  // namespace zorvelan::testing
