// SPDX-License-Identifier: GPL-3.0-or-later
// The nondeterministic automaton the panel's and the practice's tests run:
// s a* (λ) ab b*. A λ-transition from s to p and a transition on the
// string "ab" from p to the final f, which makes the state p.1; the
// initial state s is listed after the others, so that nothing may take
// the first state listed for the initial one.
#pragma once

#include "constructions/nfa.hpp"

namespace zorvelan::testing {

inline Nfa LambdaStringNfa() {
  Nfa nfa;
  const NfaStateId p = AddNfaState(nfa, "p");
  const NfaStateId f = AddNfaState(nfa, "f", true);
  AddNfaTransition(nfa, p, f, "ab");
  const NfaStateId s = AddNfaState(nfa, "s");
  nfa.start = s;
  AddNfaTransition(nfa, s, s, "a");
  AddNfaLambda(nfa, s, p);
  AddNfaTransition(nfa, f, f, "b");
  return nfa;
}

}  // namespace zorvelan::testing
