// SPDX-License-Identifier: GPL-3.0-or-later
// The constructions animated: the frames as plain text, step by step, and
// the whole animation on the headless machine with its keys, from the
// command line's --determinista --minimo --pasos.
#include <gtest/gtest.h>

#include <string>

#include "app/program.hpp"
#include "construction_screens/construction_frames.hpp"
#include "constructions/minimisation.hpp"
#include "constructions/subset_construction.hpp"
#include "platform/pc_keys.hpp"
#include "tests/support/command_line_run.hpp"
#include "tests/support/program_fixture.hpp"
#include "tests/support/screen_text.hpp"

namespace zorvelan {
namespace {

// q0 -a-> {q0,q1}, q1 -b-> q2 (final): b from {q0} leads to the empty set.
Nfa AnimatedNfa() {
  Nfa nfa;
  AddNfaState(nfa, "q0");
  AddNfaState(nfa, "q1");
  AddNfaState(nfa, "q2", true);
  AddNfaTransition(nfa, 0, 0, "a");
  AddNfaTransition(nfa, 0, 1, "a");
  AddNfaTransition(nfa, 1, 2, "b");
  return nfa;
}

std::string FrameRow(const ConstructionFrame& frame, int row) {
  return testing::ToUtf8(frame.rows[static_cast<std::size_t>(row - 1)]);
}

bool FrameLitAt(const ConstructionFrame& frame, int row, int column) {
  for (const FrameLit& lit : frame.lit) {
    if (lit.row == row && column >= lit.column &&
        column < lit.column + lit.width) {
      return true;
    }
  }
  return false;
}

TEST(ConstructionFramesTest, SubsetFramesFillTheTableEntryByEntry) {
  const Nfa nfa = AnimatedNfa();
  const SubsetConstruction made = Determinise(nfa, StepRecording::kSteps);
  ASSERT_EQ(made.steps.size(), 8U);  // 4 subsets, 2 letters

  const ConstructionFrame start = SubsetFrame(nfa, made, 0);
  EXPECT_NE(FrameRow(start, 1).find("paso 0 de 8"), std::string::npos);
  EXPECT_NE(FrameRow(start, 21).find("es {q0}, el primer estado"),
            std::string::npos)
      << FrameRow(start, 21);
  EXPECT_EQ(FrameRow(start, 4).substr(40, 4), "{q0}");
  EXPECT_LE(FrameRow(start, 5).size(), 40U) << "no second row yet";

  const ConstructionFrame first = SubsetFrame(nfa, made, 1);
  EXPECT_EQ(FrameRow(first, 21), " {q0} con a → mover: {q0,q1}");
  EXPECT_EQ(FrameRow(first, 22), " cierre ε: no añade nada");
  EXPECT_EQ(FrameRow(first, 23),
            " {q0,q1} es nuevo: una fila más por rellenar");
  // The row of {q0} and its entry under a lit, with {q0,q1} in it; the
  // entry under b still empty.
  EXPECT_NE(FrameRow(first, 4).find("{q0}     {q0,q1}"), std::string::npos)
      << FrameRow(first, 4);
  EXPECT_TRUE(FrameLitAt(first, 4, 41));
  EXPECT_TRUE(FrameLitAt(first, 4, 50));
  EXPECT_NE(FrameRow(first, 5).find("{q0,q1}"), std::string::npos);
  // The NFA's row of q0 lit, q1's not.
  EXPECT_TRUE(FrameLitAt(first, 4, 1));
  EXPECT_FALSE(FrameLitAt(first, 5, 1));

  const ConstructionFrame second = SubsetFrame(nfa, made, 2);
  EXPECT_EQ(FrameRow(second, 21), " {q0} con b → mover: {}");
  EXPECT_EQ(FrameRow(second, 23), " {} es nuevo: una fila más por rellenar");

  const ConstructionFrame last = SubsetFrame(nfa, made, made.steps.size());
  EXPECT_NE(FrameRow(last, 1).find("paso 8 de 8"), std::string::npos);
  EXPECT_NE(FrameRow(last, 7).find("*{q2}"), std::string::npos)
      << FrameRow(last, 7);
}

TEST(ConstructionFramesTest, MinimisationFramesShowTheClassesRoundByRound) {
  Nfa nfa;
  for (const char* name : {"A", "B", "C", "D"}) {
    AddNfaState(nfa, name);
  }
  nfa.states[3].accepting = true;
  // A and B both go to C on 0 and to D on 1: equivalent, and three
  // states are left.
  for (std::size_t s : {0, 1}) {
    AddNfaTransition(nfa, s, 2, "0");
    AddNfaTransition(nfa, s, 3, "1");
  }
  AddNfaTransition(nfa, 2, 3, "0");
  AddNfaTransition(nfa, 2, 2, "1");
  AddNfaTransition(nfa, 3, 3, "0");
  AddNfaTransition(nfa, 3, 3, "1");
  const Minimisation minimal =
      Minimise(*DfaFromNfa(nfa), StepRecording::kSteps);
  const ConstructionFrame first = MinimisationFrame(minimal, 1);
  EXPECT_NE(FrameRow(first, 21).find("2 clases"), std::string::npos)
      << FrameRow(first, 21);
  const ConstructionFrame last =
      MinimisationFrame(minimal, minimal.rounds.size());
  EXPECT_NE(FrameRow(last, 22).find("estado del mínimo (3)"), std::string::npos)
      << FrameRow(last, 22);
}

TEST(ConstructionScreenTest, CommandLineAnimatesAndTheKeysStepThrough) {
  const testing::Decided decided = testing::Decide(
      {"--expresion", "a*ab", "--determinista", "--minimo", "--pasos"});
  ASSERT_TRUE(decided.decision.run_interactive) << decided.err;
  ASSERT_TRUE(decided.decision.program.construction);
  testing::ProgramFixture f;
  // Two steps with Space and Enter, Esc to the end of the subsets, a key
  // there; then Esc through the rounds and a key to end.
  f.machine.KeysAt(100, {pc_key::kSpace});
  f.machine.KeysAt(200, {pc_key::kEnter});
  f.machine.KeysAt(300, {pc_key::kEsc});
  f.machine.KeysAt(400, {pc_key::kSpace});
  f.machine.KeysAt(500, {pc_key::kEsc});
  f.machine.KeysAt(600, {pc_key::kSpace});
  for (const std::uint64_t at : {50, 150, 250, 350, 450, 550}) {
    f.machine.SnapshotAt(at);
  }
  const ProgramResult result = f.Run(decided.decision.program);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_FALSE(f.machine.ScriptExhausted());
  const auto row = [&](std::uint64_t at, int r) {
    return testing::PageText(f.machine.Snapshot(at), r);
  };
  EXPECT_NE(row(50, 1).find("paso 0 de"), std::string::npos) << row(50, 1);
  EXPECT_NE(row(150, 1).find("paso 1 de"), std::string::npos) << row(150, 1);
  EXPECT_NE(row(250, 1).find("paso 2 de"), std::string::npos) << row(250, 1);
  EXPECT_NE(row(350, 21).find("con b"), std::string::npos) << row(350, 21);
  EXPECT_NE(row(450, 1).find("Minimizaci"), std::string::npos) << row(450, 1);
  EXPECT_NE(row(550, 22).find("Ninguna clase se parte ya"), std::string::npos)
      << row(550, 22);
}

TEST(ConstructionScreenTest, TooLargeToAnimateIsSaidBeforeTheTerminal) {
  std::string sixteen = "(a+b)*a";
  for (int i = 0; i < 9; ++i) {
    sixteen += "(a+b)";
  }
  const testing::Decided decided =
      testing::Decide({"--expresion", sixteen, "--determinista", "--pasos"});
  EXPECT_FALSE(decided.decision.run_interactive);
  EXPECT_NE(decided.err.find("hasta 256 estados"), std::string::npos)
      << decided.err;
}

}  // namespace
}  // namespace zorvelan
