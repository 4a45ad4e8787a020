// SPDX-License-Identifier: GPL-3.0-or-later
// The screens with an automaton past what they draw: the interactive
// program runs a 17-state one and a 40-state, 64-class one to the end, and
// each screen says what it leaves out: the introduction how many names
// more, the step panel which classes it shows, the practice why it does not
// ask.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "automaton/files/definition_table.hpp"
#include "step_mode/practice_question.hpp"
#include "step_mode/step_mode_introduction.hpp"
#include "platform/cp437.hpp"
#include "platform/pc_keys.hpp"
#include "tests/support/automaton_files.hpp"
#include "tests/support/definition_reads.hpp"
#include "tests/support/panel_run.hpp"
#include "tests/support/program_fixture.hpp"
#include "tests/support/screen_text.hpp"

namespace zorvelan {
namespace {

using testing::KeyTime;

// 40 states s0..s39 and a class for each of the 62 letters and digits,
// the end marker's and "otro" on top: 64 classes, more than the panel's 80
// columns hold at one character each. Character k of
// the classes leads from sN to s(N + k + 1) mod 40; s39 accepts.
AutomatonDefinition WideAndTallAutomaton() {
  const std::string members =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string text = "estados:";
  for (int s = 0; s < 40; ++s) {
    text += " s" + std::to_string(s);
  }
  text += "\ninicial: s0\nfinales: s39\n";
  for (const char c : members) {
    text += std::string("clase k") + c + " = " + c + "\n";
  }
  text += "clase otro = resto\ntabla:\n ";
  for (const char c : members) {
    text += std::string(" k") + c;
  }
  text += " otro\n";
  for (int s = 0; s < 40; ++s) {
    text += "s" + std::to_string(s);
    for (std::size_t k = 0; k < members.size(); ++k) {
      text += " s" + std::to_string((s + static_cast<int>(k) + 1) % 40);
    }
    text += " -\n";
  }
  return testing::DefinitionOrFailure(ReadDefinitionTable(text), "wide");
}

std::string ManyStatesScreenUtf8(const VideoPage& page) {
  std::string text;
  for (const std::string& row : testing::ScreenRows(page)) {
    text += row + "\n";
  }
  return text;
}

TEST(ManyStatesScreensTest, IntroductionMarksTheListsItCuts) {
  const std::vector<IntroductionLine> lines =
      PlainIntroductionLines(WideAndTallAutomaton());
  std::string all;
  for (const IntroductionLine& line : lines) {
    all += Utf8FromCp437(line.text) + "\n";
  }
  EXPECT_NE(all.find("una de 64 clases:"), std::string::npos) << all;
  // Both lists are longer than their rows: each is cut after its last
  // whole name, and its last row ends with the mark that says it goes on.
  const std::size_t classes = all.find("clases:\n");
  const std::size_t states = all.find("\nEl autómata está siempre");
  ASSERT_NE(classes, std::string::npos) << all;
  ASSERT_NE(states, std::string::npos) << all;
  EXPECT_EQ(all[states - 1], '~') << all;
  const std::size_t after_states = all.find("\nEn cada paso", states);
  ASSERT_NE(after_states, std::string::npos) << all;
  EXPECT_EQ(all[after_states - 1], '~') << all;
}

TEST(ManyStatesScreensTest, StepPanelRunsTheLineAndSaysWhichClasses) {
  testing::SteppedRun run("z", 2);
  run.ThenLeave(2);
  EXPECT_EQ(run.Run(WideAndTallAutomaton()).exit_code, 0);
  // Before the first step the table shows the first classes; after it,
  // those around the one read, the 26th.
  const std::string before = ManyStatesScreenUtf8(run.Waiting(0));
  EXPECT_NE(before.find("fila actual; clases 1-"), std::string::npos) << before;
  const std::string after = ManyStatesScreenUtf8(run.Waiting(1));
  const std::size_t said = after.find("fila actual; clases ");
  ASSERT_NE(said, std::string::npos) << after;
  const int first = std::stoi(after.substr(said + 20));
  EXPECT_GT(first, 1) << after;
  EXPECT_LE(first, 26) << after;
}

TEST(ManyStatesScreensTest, SeventeenStatesRunStepByStep) {
  const AutomatonDefinition counter = testing::DefinitionOrFailure(
      ReadDefinitionTable(
          testing::FileText(testing::FixturePath("tabla_17_estados.txt"))),
      "17");
  testing::SteppedRun run("aa", 3);
  run.ThenLeave(3);
  EXPECT_EQ(run.Run(counter).exit_code, 0);
  const std::string shown = ManyStatesScreenUtf8(run.Waiting(1));
  EXPECT_NE(shown.find("tabla de 17 estados: fila actual"), std::string::npos)
      << shown;
}

TEST(ManyStatesScreensTest, PracticeSaysWhyItDoesNotAsk) {
  const AutomatonDefinition wide = WideAndTallAutomaton();
  ASSERT_FALSE(PracticeNamesEveryState(wide));
  testing::ProgramFixture f;
  f.machine.KeysAt(testing::kAboutEnterAt, {pc_key::kEnter});
  f.machine.TypeAt(testing::kTypedAt, "z\r");
  f.machine.SnapshotAt(KeyTime(0) - 1);
  f.machine.KeysAt(KeyTime(0), {pc_key::kSpace});
  // The error box of the rejection at the end, then "N" at the prompt.
  f.machine.KeysAt(KeyTime(0) + 60000, {pc_key::kEnter});
  f.machine.TypeAt(KeyTime(0) + 120000, "N");
  EXPECT_EQ(f.Run({.practice = true}, wide).exit_code, 0);
  const std::string shown =
      ManyStatesScreenUtf8(f.machine.Snapshot(KeyTime(0) - 1));
  EXPECT_NE(shown.find("La práctica nombra cada estado con una"),
            std::string::npos)
      << shown;
  // A 33-state automaton still has a key for every state, none of them
  // the ends' S and N.
  AutomatonDefinition largest = wide;
  largest.states.resize(kMaxPracticeStates);
  const std::vector<PracticeChoice> choices = GoalChoices(largest);
  ASSERT_EQ(choices.size(), kMaxPracticeStates + 2);
  for (std::size_t s = 0; s < kMaxPracticeStates; ++s) {
    EXPECT_NE(choices[s].key, 'S') << s;
    EXPECT_NE(choices[s].key, 'N') << s;
  }
  EXPECT_EQ(choices[kMaxPracticeStates - 1].key, 'Z');
}

}  // namespace
}  // namespace zorvelan
