// SPDX-License-Identifier: GPL-3.0-or-later
// A deterministic automaton's run and its conversions to and from the
// nondeterministic value.
#include "constructions/dfa.hpp"

#include <vector>

#include "constructions/nfa_machine.hpp"

namespace zorvelan {

bool DfaAccepts(const Dfa& dfa, std::string_view line) {
  std::array<std::size_t, 256> letter_of;
  // kNoDfaState also marks a byte that belongs to no letter; letter numbers are indices into
  // dfa.letters and cannot reach it.
  letter_of.fill(kNoDfaState);
  for (std::size_t l = 0; l < dfa.letters.size(); ++l) {
    for (std::size_t byte = 0; byte < 256; ++byte) {
      if (dfa.letters[l][byte]) {
        letter_of[byte] = l;
      }
    }
  }
  std::size_t state = dfa.start;
  for (const char c : line) {
    // char may be signed, and without the cast a byte above 127 could become a huge index.
    const std::size_t letter = letter_of[static_cast<std::uint8_t>(c)];
    if (letter == kNoDfaState) {
      return false;
    }
    state = dfa.Next(state, letter);
    if (state == kNoDfaState) {
      return false;
    }
  }
  // An empty line comes straight here, so it is accepted exactly when the start state accepts.
  return dfa.states[state].accepting;
}

Nfa NfaFromDfa(const Dfa& dfa) {
  Nfa nfa;
  nfa.states = dfa.states;
  nfa.start = dfa.start;
  // Taken from the letters, not from the moves, so a byte whose letter leads nowhere in any state
  // still belongs to the alphabet.
  for (const std::bitset<256>& letter : dfa.letters) {
    nfa.alphabet |= letter;
  }
  // Each letter's bytes are listed once, so the loop over the states does not test 255 bits for
  // each move. A single move on a letter of ten digits becomes ten transitions.
  std::vector<std::vector<std::uint8_t>> bytes(dfa.letters.size());
  for (std::size_t l = 0; l < dfa.letters.size(); ++l) {
    for (std::size_t byte = 1; byte < 256; ++byte) {
      if (dfa.letters[l][byte]) {
        bytes[l].push_back(static_cast<std::uint8_t>(byte));
      }
    }
  }
  for (std::size_t s = 0; s < dfa.states.size(); ++s) {
    for (std::size_t l = 0; l < dfa.letters.size(); ++l) {
      const std::size_t to = dfa.Next(s, l);
      if (to == kNoDfaState) {
        continue;
      }
      for (const std::uint8_t byte : bytes[l]) {
        nfa.transitions.push_back({s, to, byte});
      }
    }
  }
  return nfa;
}

std::optional<Dfa> DfaFromNfa(const Nfa& nfa) {
  if (IsNondeterministic(nfa)) {
    return std::nullopt;
  }
  const NfaMachine machine(nfa);
  Dfa dfa;
  dfa.states = nfa.states;
  dfa.start = nfa.start;
  for (std::size_t l = 0; l < machine.LetterCount(); ++l) {
    dfa.letters.push_back(machine.LetterBytes(l));
  }
  dfa.next.assign(nfa.states.size() * dfa.letters.size(), kNoDfaState);
  for (std::size_t s = 0; s < nfa.states.size(); ++s) {
    StateSet alone(nfa.states.size());
    alone.Insert(s);
    for (std::size_t l = 0; l < dfa.letters.size(); ++l) {
      const StateSet moved = machine.Move(alone, l);
      // Without λ or two targets on one byte, a lone state moves to one state at most, so an entry
      // is not written over by a different target. An empty set leaves kNoDfaState, the missing
      // move.
      moved.ForEach(
          [&](std::size_t to) { dfa.next[s * dfa.letters.size() + l] = to; });
    }
  }
  return dfa;
}

}  // namespace zorvelan
