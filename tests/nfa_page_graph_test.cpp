// SPDX-License-Identifier: GPL-3.0-or-later
// The page's drawing of a nondeterministic automaton: an id on every node
// and edge, and at each step of a run every state of the set filled and
// every edge the step took, the closure's λ-edges among them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/printing/nfa_graph.hpp"
#include "automaton/files/nfa_table.hpp"
#include "constructions/nfa_running.hpp"
#include "tests/support/automaton_files.hpp"

namespace zorvelan {
namespace {

// b* a with two λ-edges, p -λ-> q and r -λ-> s: its edges in the graph's
// order are p->p (e1), p->q (e2), q->r (e3), r->s (e4).
NfaRunning LambdaRunning() {
  const std::optional<NfaRead> read = ReadNfaTable(
      testing::FileText(testing::FixturePath("tabla_afn_lambda.txt")));
  EXPECT_TRUE(read && std::holds_alternative<Nfa>(*read));
  return *MakeNfaRunning(std::get<Nfa>(*read)).running;
}

TEST(NfaPageGraphTest, EveryNodeAndEdgeHasItsId) {
  const std::string text = NfaPageGraphText(LambdaRunning().nfa);
  for (const char* line : {"comienzo -> q0 [id=\"e0\"];",
                           "q0 [label=\"p\", shape=circle, id=\"n0\"]",
                           "q3 [label=\"s\", shape=doublecircle, id=\"n3\"]",
                           "q0 -> q0 [label=\"b\", id=\"e1\"]",
                           "q0 -> q1 [label=\"λ\", style=dashed, id=\"e2\"]",
                           "q1 -> q2 [label=\"a\", id=\"e3\"]"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
}

TEST(NfaPageGraphTest, AStepLightsItsSetAndTheEdgesItTook) {
  const NfaRunning running = LambdaRunning();
  const auto step_on = [&running](std::size_t state, char character) {
    StepRecord step;
    step.index = 1;
    step.character = static_cast<std::uint8_t>(character);
    step.state_before = StateAt(state);
    step.char_class = running.definition.class_of[step.character];
    const auto& entry =
        running.definition.Entry(step.state_before, step.char_class);
    if (entry) {
      step.state_after = entry->next_state;
    } else {
      step.done = true;
      step.error_code = 1;
    }
    return step;
  };
  const std::size_t start = ToIndex(running.definition.start_state);
  EXPECT_EQ(NfaGraphLitAtStart(running), (GraphLit{"n0 n1", "e0 e2"}));
  // From {p,q}: a to r, whose closure adds s.
  EXPECT_EQ(NfaGraphLitAfter(running, step_on(start, 'a')),
            (GraphLit{"n2 n3", "e3 e4"}));
  // b stays in p, and the closure takes p -λ-> q again.
  EXPECT_EQ(NfaGraphLitAfter(running, step_on(start, 'b')),
            (GraphLit{"n0 n1", "e1 e2"}));
  // Where the set empties, the set it was taken in stays filled.
  const std::size_t after_a = ToIndex(step_on(start, 'a').state_after);
  EXPECT_EQ(NfaGraphLitAfter(running, step_on(after_a, 'a')),
            (GraphLit{"n2 n3", ""}));
}

}  // namespace
}  // namespace zorvelan
