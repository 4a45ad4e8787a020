// SPDX-License-Identifier: GPL-3.0-or-later
// Runs of nondeterministic automata on sets of states, held against a
// search over their paths.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "constructions/nfa.hpp"
#include "constructions/nfa_machine.hpp"
#include "tests/support/random_automata.hpp"

namespace zorvelan {
namespace {

using testing::AllLines;
using testing::NfaOf;
using testing::RandomRawNfa;
using testing::RawAccepts;

// Turns a set into text such as {q0,q1}, so that the step tests compare sets by state name and a
// failure prints readable sets.
std::string NfaRunSetNames(const Nfa& nfa, const StateSet& set) {
  return StateSetName(nfa, set);
}

TEST(NfaRunTest, RandomNfasWithLambdaAndStringsAgreeWithPathSearch) {
  std::mt19937 random(2027);
  const std::string alphabet = "ab";
  const auto lines = AllLines(alphabet, 8);
  for (int trial = 0; trial < 60; ++trial) {
    // 7 and 13 share no factor, so the 60 trials use 60 different pairs of sizes.
    const auto raw =
        RandomRawNfa(random, 1 + trial % 7, 2 + trial % 13, alphabet);
    const Nfa nfa = NfaOf(raw);
    const NfaMachine machine(nfa);
    for (const std::string& line : lines) {
      // The expected verdict comes from the raw description, not from the converted Nfa, so a
      // mistake made in NfaOf shows up too.
      const bool expected = RawAccepts(raw, line);
      ASSERT_EQ(machine.Accepts(line), expected)
          << "trial " << trial << " line \"" << line << "\"";
      ASSERT_EQ(RunNfa(machine, line).accepted, expected)
          << "trial " << trial << " line \"" << line << "\"";
    }
  }
}

// More states than one 64-bit word holds.
TEST(NfaRunTest, WideNfaAgreesWithPathSearch) {
  std::mt19937 random(77);
  // 150 states need three 64-bit words (64 + 64 + 22), so moves and closures must cross word
  // borders.
  const auto raw = RandomRawNfa(random, 150, 400, "abc");
  const Nfa nfa = NfaOf(raw);
  const NfaMachine machine(nfa);
  for (const std::string& line : AllLines("abc", 5)) {
    ASSERT_EQ(machine.Accepts(line), RawAccepts(raw, line)) << line;
  }
}

TEST(NfaRunTest, StringTransitionMakesNamedIntermediateStates) {
  Nfa nfa;
  AddNfaState(nfa, "q0");
  AddNfaState(nfa, "q1", true);
  AddNfaState(nfa, "q0.1");  // a clash the new names step around
  // Three characters need two states in between. They are appended at indices 3 and 4, so indices
  // 0 to 2 stay valid; the first name, q0.1, is taken and gains a prime, while q0.2 is free.
  AddNfaTransition(nfa, 0, 1, "abc");
  ASSERT_EQ(nfa.states.size(), 5U);
  EXPECT_EQ(nfa.states[3].name, "q0.1'");
  EXPECT_EQ(nfa.states[4].name, "q0.2");
  EXPECT_FALSE(HasLambda(nfa));
  EXPECT_FALSE(IsNondeterministic(nfa));
  const NfaMachine machine(nfa);
  EXPECT_TRUE(machine.Accepts("abc"));
  EXPECT_FALSE(machine.Accepts("ab"));
  EXPECT_FALSE(machine.Accepts("abcc"));
}

// q0 -λ-> q1, q1 -a-> q2, q2 -λ-> q3 (final), q0 -b-> q0.
TEST(NfaRunTest, StepsGiveSetsBeforeAfterAndClosureAdded) {
  Nfa nfa;
  for (const char* name : {"q0", "q1", "q2", "q3"}) {
    AddNfaState(nfa, name);
  }
  nfa.states[3].accepting = true;
  AddNfaLambda(nfa, 0, 1);
  AddNfaTransition(nfa, 1, 2, "a");
  AddNfaLambda(nfa, 2, 3);
  AddNfaTransition(nfa, 0, 0, "b");
  const NfaMachine machine(nfa);

  // The start closes to {q0,q1}. Reading b moves to {q0}, which closes to {q0,q1} again; reading a
  // moves to {q2}, and its closure adds the final q3.
  const NfaRun accepted = RunNfa(machine, "ba");
  EXPECT_EQ(NfaRunSetNames(nfa, accepted.start), "{q0,q1}");
  ASSERT_EQ(accepted.steps.size(), 2U);
  EXPECT_EQ(NfaRunSetNames(nfa, accepted.steps[0].moved), "{q0}");
  EXPECT_EQ(NfaRunSetNames(nfa, accepted.steps[0].after), "{q0,q1}");
  EXPECT_EQ(NfaRunSetNames(nfa, accepted.steps[1].before), "{q0,q1}");
  EXPECT_EQ(accepted.steps[1].character, 'a');
  EXPECT_EQ(NfaRunSetNames(nfa, accepted.steps[1].moved), "{q2}");
  EXPECT_EQ(NfaRunSetNames(
                nfa, accepted.steps[1].after.Minus(accepted.steps[1].moved)),
            "{q3}");
  EXPECT_TRUE(accepted.accepted);
  EXPECT_FALSE(accepted.emptied_at);

  // After "ba" the set is {q2,q3}, and neither state moves on b, so the third character empties
  // it. Positions count from 1, and the emptying step is itself recorded.
  const NfaRun emptied = RunNfa(machine, "bab");
  EXPECT_FALSE(emptied.accepted);
  ASSERT_TRUE(emptied.emptied_at);
  EXPECT_EQ(*emptied.emptied_at, 3U);
  EXPECT_EQ(emptied.steps.size(), 3U);
  EXPECT_TRUE(emptied.steps.back().after.Empty());

  // A character outside the alphabet empties the set where it stands.
  const NfaRun foreign = RunNfa(machine, "bz");
  ASSERT_TRUE(foreign.emptied_at);
  EXPECT_EQ(*foreign.emptied_at, 2U);

  // Ends without a final state: read to the end, no position.
  const NfaRun short_of = RunNfa(machine, "b");
  EXPECT_FALSE(short_of.accepted);
  EXPECT_FALSE(short_of.emptied_at);
  EXPECT_EQ(short_of.steps.size(), 1U);
}

TEST(NfaRunTest, LambdaCycleClosesOnce) {
  Nfa nfa;
  AddNfaState(nfa, "a");
  AddNfaState(nfa, "b");
  AddNfaState(nfa, "c", true);
  AddNfaLambda(nfa, 0, 1);
  // Together with the line above this makes a loop a, b, a: the closure has to pass over states
  // already in the set, or it would not end.
  AddNfaLambda(nfa, 1, 0);
  AddNfaLambda(nfa, 1, 2);
  StateSet start(3);
  start.Insert(0);
  EXPECT_EQ(StateSetName(nfa, LambdaClosure(nfa, start)), "{a,b,c}");
  // The empty line takes no step, so acceptance rests wholly on the closure of the start reaching
  // c.
  EXPECT_TRUE(NfaMachine(nfa).Accepts(""));
}

}  // namespace
}  // namespace zorvelan
