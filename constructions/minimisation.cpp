// SPDX-License-Identifier: GPL-3.0-or-later
// Trimming, completion, and Moore's refinement, each class numbered where a
// search from the start first meets it so that the result does not depend
// on the order the states were listed in.
#include "constructions/minimisation.hpp"

#include <algorithm>
#include <numeric>
#include <unordered_map>
#include <utility>

namespace zorvelan {
namespace {

// The reachable states of `dfa` in breadth-first order from the start, and
// a dead state where an entry is missing.
Dfa Trimmed(const Dfa& dfa, Minimisation& result) {
  const std::size_t letters = dfa.letters.size();
  std::vector<std::size_t> order = {dfa.start};
  // Doubles as the visited mark: kNoDfaState means the search has not met the state yet.
  std::vector<std::size_t> renumbered(dfa.states.size(), kNoDfaState);
  renumbered[dfa.start] = 0;
  bool missing = false;
  // `order` is both queue and result and grows inside the loop, so it is walked by index;
  // push_back would invalidate the iterators of a range loop.
  for (std::size_t at = 0; at < order.size(); ++at) {
    for (std::size_t l = 0; l < letters; ++l) {
      const std::size_t to = dfa.Next(order[at], l);
      if (to == kNoDfaState) {
        // Only states already reached are looked at, so a gap in an unreachable state does not
        // bring in a dead state.
        missing = true;
      } else if (renumbered[to] == kNoDfaState) {
        renumbered[to] = order.size();
        order.push_back(to);
      }
    }
  }
  for (std::size_t s = 0; s < dfa.states.size(); ++s) {
    if (renumbered[s] == kNoDfaState) {
      result.unreachable.push_back(dfa.states[s].name);
    }
  }
  Dfa whole;
  whole.letters = dfa.letters;
  whole.start = 0;
  for (const std::size_t s : order) {
    whole.states.push_back(dfa.states[s]);
    for (std::size_t l = 0; l < letters; ++l) {
      const std::size_t to = dfa.Next(s, l);
      // The target of a reachable state was reached too, so it has a new number by now.
      whole.next.push_back(to == kNoDfaState ? kNoDfaState : renumbered[to]);
    }
  }
  if (missing) {
    std::string name(kDeadStateName);
    // Only the kept states are compared, so the name of a removed state is free. If a kept state
    // is called "muerto", the dead one becomes "muerto'".
    const auto taken = [&](const std::string& candidate) {
      return std::any_of(
          whole.states.begin(), whole.states.end(),
          [&](const NfaState& state) { return state.name == candidate; });
    };
    while (taken(name)) {
      name += "'";
    }
    const std::size_t dead = whole.states.size();
    whole.states.push_back({name, false});
    // The new row leads the dead state back to itself, then the gaps are pointed at it. With two
    // states and two letters, 1, none, none, 1 becomes 1, 2, 2, 1, 2, 2. Minimise uses each next
    // state as an index without a test, so no gap may remain.
    whole.next.resize(whole.next.size() + letters, dead);
    for (std::size_t& to : whole.next) {
      if (to == kNoDfaState) {
        to = dead;
      }
    }
    result.completed = true;
  }
  return whole;
}

// Classes numbered by first appearance in state order, which is
// breadth-first from the start.
std::size_t Renumber(std::vector<std::size_t>& class_of) {
  // The first partition uses the values 0 and 1 whatever the number of states: a single accepting
  // state has class 1, which a table of one entry could not hold. Classes 1, 0, 1 are renumbered
  // 0, 1, 0.
  std::vector<std::size_t> number(class_of.size() + 2, kNoDfaState);
  std::size_t classes = 0;
  for (std::size_t& c : class_of) {
    if (number[c] == kNoDfaState) {
      number[c] = classes++;
    }
    c = number[c];
  }
  return classes;
}

// A round's signature of a state: its class and those its letters lead to.
struct SignatureHash {
  // Unsigned overflow wraps, and a collision costs only time, since the map still compares whole
  // signatures.
  std::size_t operator()(const std::vector<std::size_t>& signature) const {
    std::size_t hash = 0;
    for (const std::size_t part : signature) {
      hash = hash * 0x9E3779B97F4A7C15ULL + part;
    }
    return hash;
  }
};

}  // namespace

Minimisation Minimise(const Dfa& dfa, StepRecording recording) {
  Minimisation result;
  result.whole = Trimmed(dfa, result);
  const Dfa& whole = result.whole;
  const std::size_t states = whole.states.size();
  const std::size_t letters = whole.letters.size();
  std::vector<std::size_t> class_of(states);
  for (std::size_t s = 0; s < states; ++s) {
    class_of[s] = whole.states[s].accepting ? 1 : 0;
  }
  std::size_t classes = Renumber(class_of);
  std::vector<std::size_t> signature(letters + 1);
  for (;;) {
    // Recorded before the split is tried, so the final pass, which finds nothing to split, adds no
    // round of its own.
    if (recording == StepRecording::kSteps) {
      result.rounds.push_back({class_of, classes});
    }
    std::unordered_map<std::vector<std::size_t>, std::size_t, SignatureHash>
        split;
    split.reserve(states);
    std::vector<std::size_t> refined(states);
    for (std::size_t s = 0; s < states; ++s) {
      // The state's own class comes first, so two classes can split but never merge. The count
      // therefore cannot fall, and an equal count means the same partition. For 0 to 1 to 2 to 2
      // on one letter, with only 2 accepting, the signatures (0,0), (0,1), (1,1) turn two classes
      // into three, and the next pass stops.
      signature[0] = class_of[s];
      for (std::size_t l = 0; l < letters; ++l) {
        signature[l + 1] = class_of[whole.Next(s, l)];
      }
      refined[s] = split.try_emplace(signature, split.size()).first->second;
    }
    const std::size_t refined_classes = Renumber(refined);
    class_of = std::move(refined);
    if (refined_classes == classes) {
      break;
    }
    classes = refined_classes;
  }
  Dfa& minimal = result.minimal;
  minimal.letters = whole.letters;
  minimal.start = class_of[whole.start];
  minimal.states.resize(classes);
  minimal.next.assign(classes * letters, kNoDfaState);
  std::vector<std::vector<std::size_t>> members(classes);
  for (std::size_t s = 0; s < states; ++s) {
    members[class_of[s]].push_back(s);
    // Members of a class write the same values here: the first partition parted accepting from
    // other states, and the last pass found their letters leading to the same classes.
    minimal.states[class_of[s]].accepting = whole.states[s].accepting;
    for (std::size_t l = 0; l < letters; ++l) {
      minimal.next[class_of[s] * letters + l] = class_of[whole.Next(s, l)];
    }
  }
  for (std::size_t c = 0; c < classes; ++c) {
    // A state merged with no other keeps its plain name; states 0 and 2 named q0 and q2 merge into
    // "{q0,q2}".
    if (members[c].size() == 1) {
      minimal.states[c].name = whole.states[members[c][0]].name;
      continue;
    }
    std::string name = "{";
    for (const std::size_t s : members[c]) {
      name += (name.size() > 1 ? "," : "") + whole.states[s].name;
    }
    minimal.states[c].name = name + "}";
  }
  result.class_of = std::move(class_of);
  return result;
}

}  // namespace zorvelan
