// SPDX-License-Identifier: GPL-3.0-or-later
// Building a nondeterministic automaton, and what is asked of one alone.
#include "constructions/nfa.hpp"

#include <map>
#include <set>
#include <utility>

namespace zorvelan {

NfaStateId AddNfaState(Nfa& nfa, std::string name, bool accepting) {
  nfa.states.push_back({std::move(name), accepting});
  return nfa.states.size() - 1;
}

void AddNfaLambda(Nfa& nfa, NfaStateId from, NfaStateId to) {
  nfa.transitions.push_back({from, to, std::nullopt});
}

void AddNfaTransition(Nfa& nfa, NfaStateId from, NfaStateId to,
                      std::string_view text) {
  // One byte or none makes no intermediate state, so no name can clash and an empty set will do
  // without going through the states.
  if (text.size() <= 1) {
    std::unordered_set<std::string> none;
    AddNfaTransition(nfa, from, to, text, none);
    return;
  }
  std::unordered_set<std::string> names;
  for (const NfaState& state : nfa.states) {
    names.insert(state.name);
  }
  AddNfaTransition(nfa, from, to, text, names);
}

void AddNfaTransition(Nfa& nfa, NfaStateId from, NfaStateId to,
                      std::string_view text,
                      std::unordered_set<std::string>& names) {
  if (text.empty()) {
    AddNfaLambda(nfa, from, to);
    return;
  }
  NfaStateId at = from;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<std::uint8_t>(text[i]);
    nfa.alphabet[byte] = true;
    NfaStateId next = to;
    if (i + 1 < text.size()) {
      // `from` is looked up by number each time because adding a state may move the vector's
      // contents. "abc" from q0 passes through q0.1 and q0.2; a later "xy" from q0 finds q0.1
      // taken and uses "q0.1'".
      std::string name = nfa.states[from].name + "." + std::to_string(i + 1);
      while (names.contains(name)) {
        name += "'";
      }
      // Must come before the move below, which gives the string away.
      names.insert(name);
      next = AddNfaState(nfa, std::move(name));
    }
    nfa.transitions.push_back({at, next, byte});
    at = next;
  }
}

bool HasLambda(const Nfa& nfa) {
  for (const NfaTransition& transition : nfa.transitions) {
    if (!transition.read) {
      return true;
    }
  }
  return false;
}

bool IsNondeterministic(const Nfa& nfa) {
  std::map<std::pair<NfaStateId, std::uint8_t>, NfaStateId> next;
  for (const NfaTransition& transition : nfa.transitions) {
    if (!transition.read) {
      return true;
    }
    const auto [at, made] =
        next.try_emplace({transition.from, *transition.read}, transition.to);
    // The same transition listed twice is still deterministic; only a different target for the
    // same state and byte counts.
    if (!made && at->second != transition.to) {
      return true;
    }
  }
  return false;
}

StateSet LambdaClosure(const Nfa& nfa, const StateSet& states) {
  std::vector<std::vector<NfaStateId>> lambdas(nfa.states.size());
  for (const NfaTransition& transition : nfa.transitions) {
    if (!transition.read) {
      lambdas[transition.from].push_back(transition.to);
    }
  }
  // The closure is also the visited mark: a state enters it when it is put on the stack, so it is
  // expanded once and a cycle of λ ends. With 0 to 1 and 1 to 0, starting from 0, state 1 is added
  // and 0 is not pushed again.
  StateSet closure = states;
  std::vector<NfaStateId> pending = states.States();
  while (!pending.empty()) {
    const NfaStateId state = pending.back();
    pending.pop_back();
    for (const NfaStateId next : lambdas[state]) {
      if (!closure.Contains(next)) {
        closure.Insert(next);
        pending.push_back(next);
      }
    }
  }
  return closure;
}

std::string StateSetName(const Nfa& nfa, const StateSet& states) {
  std::string name = "{";
  states.ForEach([&](std::size_t state) {
    // A length above 1 means a name already follows the brace, so the first one gets no comma.
    if (name.size() > 1) {
      name += ',';
    }
    name += nfa.states[state].name;
  });
  return name + "}";
}

}  // namespace zorvelan
