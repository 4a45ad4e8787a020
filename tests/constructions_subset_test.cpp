// SPDX-License-Identifier: GPL-3.0-or-later
// The subset construction and minimisation, held against the path search,
// against each other, and against a search over every smaller automaton.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "constructions/dfa.hpp"
#include "constructions/minimisation.hpp"
#include "constructions/nfa_machine.hpp"
#include "constructions/subset_construction.hpp"
#include "tests/support/random_automata.hpp"

namespace zorvelan {
namespace {

using testing::AllLines;
using testing::NfaOf;
using testing::RandomRawNfa;
using testing::RawAccepts;

// The n+1 states of "the n-th character from the end is an a" over {a,b}.
Nfa NthFromTheEnd(std::size_t n) {
  Nfa nfa;
  for (std::size_t s = 0; s <= n; ++s) {
    AddNfaState(nfa, "q" + std::to_string(s), s == n);
  }
  AddNfaTransition(nfa, 0, 0, "a");
  AddNfaTransition(nfa, 0, 0, "b");
  AddNfaTransition(nfa, 0, 1, "a");
  for (std::size_t s = 1; s < n; ++s) {
    AddNfaTransition(nfa, s, s + 1, "a");
    AddNfaTransition(nfa, s, s + 1, "b");
  }
  return nfa;
}

// Whether two states of one complete DFA accept the same lines: a search
// over pairs.
bool SubsetTestEquivalent(const Dfa& dfa, std::size_t p, std::size_t q) {
  std::vector<std::pair<std::size_t, std::size_t>> pending = {{p, q}};
  std::set<std::pair<std::size_t, std::size_t>> seen;
  while (!pending.empty()) {
    const auto [a, b] = pending.back();
    pending.pop_back();
    if (!seen.insert({a, b}).second) {
      continue;
    }
    if (dfa.states[a].accepting != dfa.states[b].accepting) {
      return false;
    }
    for (std::size_t l = 0; l < dfa.letters.size(); ++l) {
      pending.push_back({dfa.Next(a, l), dfa.Next(b, l)});
    }
  }
  return true;
}

TEST(SubsetConstructionTest, RandomNfasKeepTheirLanguage) {
  std::mt19937 random(28);
  const std::string alphabet = "ab";
  const auto lines = AllLines(alphabet, 8);
  for (int trial = 0; trial < 50; ++trial) {
    const auto raw =
        RandomRawNfa(random, 1 + trial % 6, 3 + trial % 11, alphabet);
    const Nfa nfa = NfaOf(raw);
    const SubsetConstruction made = Determinise(nfa, StepRecording::kSteps);
    ASSERT_TRUE(made.dfa);
    const Dfa& dfa = *made.dfa;
    EXPECT_TRUE(dfa.Complete());
    const Minimisation minimal = Minimise(dfa);
    for (const std::string& line : lines) {
      const bool expected = RawAccepts(raw, line);
      ASSERT_EQ(DfaAccepts(dfa, line), expected) << trial << " " << line;
      ASSERT_EQ(DfaAccepts(minimal.minimal, line), expected)
          << trial << " " << line;
    }
    // The minimal automaton against the determinised on every line up to
    // a length that covers both.
    for (const std::string& line : AllLines(
             alphabet, dfa.states.size() + minimal.minimal.states.size())) {
      if (line.size() <= 8) {
        continue;
      }
      ASSERT_EQ(DfaAccepts(minimal.minimal, line), DfaAccepts(dfa, line));
      if (line.size() > 12) {
        break;
      }
    }
    const Dfa& m = minimal.minimal;
    for (std::size_t p = 0; p < m.states.size(); ++p) {
      for (std::size_t q = p + 1; q < m.states.size(); ++q) {
        ASSERT_FALSE(SubsetTestEquivalent(m, p, q))
            << "trial " << trial << ": " << m.states[p].name << " and "
            << m.states[q].name;
      }
    }
    // Every entry filled once, in the order of the rows.
    ASSERT_EQ(made.steps.size(), dfa.states.size() * dfa.letters.size());
  }
}

TEST(SubsetConstructionTest, NthFromTheEndMakesTwoToTheNStates) {
  for (std::size_t n = 1; n <= 12; ++n) {
    const SubsetConstruction made = Determinise(NthFromTheEnd(n));
    ASSERT_TRUE(made.dfa);
    EXPECT_EQ(made.dfa->states.size(), std::size_t{1} << n) << n;
    EXPECT_EQ(Minimise(*made.dfa).minimal.states.size(), std::size_t{1} << n)
        << n;
  }
}

TEST(SubsetConstructionTest, CapStopsPastItsStates) {
  const SubsetConstruction at_cap = Determinise(NthFromTheEnd(16));
  ASSERT_TRUE(at_cap.dfa);
  EXPECT_EQ(at_cap.dfa->states.size(), kMaxSubsetStates);
  const SubsetConstruction past = Determinise(NthFromTheEnd(17));
  EXPECT_FALSE(past.dfa);
}

TEST(SubsetConstructionTest, NamesSubsetsAndMakesTheEmptySetOnlyWhenReached) {
  // q0 -a-> {q0,q1}, q1 -b-> q2 (final): b from {q0} goes nowhere.
  Nfa nfa;
  AddNfaState(nfa, "q0");
  AddNfaState(nfa, "q1");
  AddNfaState(nfa, "q2", true);
  AddNfaTransition(nfa, 0, 0, "a");
  AddNfaTransition(nfa, 0, 1, "a");
  AddNfaTransition(nfa, 1, 2, "b");
  const SubsetConstruction made = Determinise(nfa, StepRecording::kSteps);
  ASSERT_TRUE(made.dfa);
  std::vector<std::string> names;
  for (const NfaState& state : made.dfa->states) {
    names.push_back(state.name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"{q0}", "{q0,q1}", "{}", "{q2}"}));
  EXPECT_TRUE(made.dfa->states[3].accepting);
  ASSERT_FALSE(made.steps.empty());
  EXPECT_TRUE(made.steps[0].made);
  EXPECT_EQ(made.steps[0].to, 1U);

  // Every state on both letters somewhere: no empty set.
  Nfa full;
  AddNfaState(full, "p");
  AddNfaState(full, "r", true);
  AddNfaTransition(full, 0, 1, "a");
  AddNfaTransition(full, 0, 0, "b");
  AddNfaTransition(full, 1, 0, "a");
  AddNfaTransition(full, 1, 1, "b");
  AddNfaTransition(full, 1, 0, "b");
  const SubsetConstruction made_full = Determinise(full);
  ASSERT_TRUE(made_full.dfa);
  for (const NfaState& state : made_full.dfa->states) {
    EXPECT_NE(state.name, "{}");
  }
}

// A textbook's eight states A to H over 0 and 1, C final: D is unreachable,
// A and E, B and H are equivalent, and the minimal automaton has five.
TEST(MinimisationTest, KnownEightStatesMinimiseToFive) {
  Nfa nfa;
  for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "H"}) {
    AddNfaState(nfa, name);
  }
  nfa.states[2].accepting = true;
  const char* zero = "BGACHCGG";
  const char* one = "FCCGFGEC";
  for (std::size_t s = 0; s < 8; ++s) {
    AddNfaTransition(nfa, s, static_cast<std::size_t>(zero[s] - 'A'), "0");
    AddNfaTransition(nfa, s, static_cast<std::size_t>(one[s] - 'A'), "1");
  }
  const auto dfa = DfaFromNfa(nfa);
  ASSERT_TRUE(dfa);
  const Minimisation minimal = Minimise(*dfa, StepRecording::kSteps);
  EXPECT_EQ(minimal.minimal.states.size(), 5U);
  EXPECT_EQ(minimal.unreachable, (std::vector<std::string>{"D"}));
  EXPECT_FALSE(minimal.completed);
  std::set<std::string> names;
  for (const NfaState& state : minimal.minimal.states) {
    names.insert(state.name);
  }
  EXPECT_EQ(names, (std::set<std::string>{"{A,E}", "{B,H}", "C", "F", "G"}));
  EXPECT_EQ(minimal.minimal.states[minimal.minimal.start].name, "{A,E}");
  ASSERT_GE(minimal.rounds.size(), 2U);
  EXPECT_EQ(minimal.rounds.front().classes, 2U);
  EXPECT_EQ(minimal.rounds.back().classes, 5U);
}

TEST(MinimisationTest, CompletesWithADeadStateAndSaysSo) {
  Nfa nfa;
  AddNfaState(nfa, "s");
  AddNfaState(nfa, "muerto", true);  // the name the dead state would take
  AddNfaTransition(nfa, 0, 1, "a");
  AddNfaTransition(nfa, 1, 1, "b");
  const Minimisation minimal = Minimise(*DfaFromNfa(nfa));
  EXPECT_TRUE(minimal.completed);
  EXPECT_EQ(minimal.minimal.states.size(), 3U);
  EXPECT_EQ(minimal.whole.states.back().name, "muerto'");
  EXPECT_TRUE(minimal.minimal.Complete());
}

// A complete DFA over the letters 0 and 1 run without looking its letters
// up: the brute force below runs thousands.
bool SubsetTestRunBinary(const Dfa& dfa, const std::string& line) {
  std::size_t state = dfa.start;
  for (const char c : line) {
    state = dfa.next[state * 2 + static_cast<std::size_t>(c - '0')];
  }
  return dfa.states[state].accepting;
}

// Every complete DFA over {0,1} with fewer states than `states`, start 0,
// against `dfa` on every line up to a length that covers both.
bool SmallerEquivalentExists(const Dfa& dfa, std::size_t states) {
  const auto lines = AllLines("01", dfa.states.size() + states);
  std::vector<bool> verdicts;
  for (const std::string& line : lines) {
    verdicts.push_back(SubsetTestRunBinary(dfa, line));
  }
  for (std::size_t size = 1; size < states; ++size) {
    const std::size_t entries = size * 2;
    std::size_t tables = 1;
    for (std::size_t e = 0; e < entries; ++e) {
      tables *= size;
    }
    for (std::size_t table = 0; table < tables; ++table) {
      for (std::size_t finals = 0; finals < (std::size_t{1} << size);
           ++finals) {
        Dfa small;
        small.letters = dfa.letters;
        std::size_t code = table;
        for (std::size_t s = 0; s < size; ++s) {
          small.states.push_back({"s", ((finals >> s) & 1U) != 0});
        }
        for (std::size_t e = 0; e < entries; ++e) {
          small.next.push_back(code % size);
          code /= size;
        }
        bool same = true;
        for (std::size_t i = 0; i < lines.size(); ++i) {
          if (SubsetTestRunBinary(small, lines[i]) != verdicts[i]) {
            same = false;
            break;
          }
        }
        if (same) {
          return true;
        }
      }
    }
  }
  return false;
}

TEST(MinimisationTest, NoSmallerEquivalentAutomatonExists) {
  std::mt19937 random(5);
  int checked = 0;
  for (int trial = 0; trial < 200 && checked < 25; ++trial) {
    const auto raw =
        RandomRawNfa(random, 2 + trial % 4, 4 + trial % 6, "01", false);
    const SubsetConstruction made = Determinise(NfaOf(raw));
    const Minimisation minimal = Minimise(*made.dfa);
    const std::size_t size = minimal.minimal.states.size();
    if (size < 2 || size > 4 || minimal.minimal.letters.size() != 2) {
      continue;
    }
    ++checked;
    EXPECT_FALSE(SmallerEquivalentExists(minimal.minimal, size))
        << "trial " << trial;
  }
  EXPECT_GE(checked, 10);
}

// The same automaton listed in another order minimises to the same one.
TEST(MinimisationTest, OrderOfTheStatesDoesNotMatter) {
  std::mt19937 random(9);
  for (int trial = 0; trial < 20; ++trial) {
    const auto raw = RandomRawNfa(random, 5, 12, "ab", false);
    auto shuffled = raw;
    std::vector<std::size_t> order(raw.states);
    for (std::size_t s = 0; s < order.size(); ++s) {
      order[s] = order.size() - 1 - s;
    }
    shuffled.start = order[raw.start];
    for (std::size_t s = 0; s < raw.states; ++s) {
      shuffled.accepting[order[s]] = raw.accepting[s];
    }
    for (auto& edge : shuffled.edges) {
      edge.from = order[edge.from];
      edge.to = order[edge.to];
    }
    const Dfa a = Minimise(*Determinise(NfaOf(raw)).dfa).minimal;
    const Dfa b = Minimise(*Determinise(NfaOf(shuffled)).dfa).minimal;
    EXPECT_EQ(a.states.size(), b.states.size());
    EXPECT_EQ(a.next, b.next);
  }
}

}  // namespace
}  // namespace zorvelan
