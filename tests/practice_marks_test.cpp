// SPDX-License-Identifier: GPL-3.0-or-later
// The practice's marks where a student or a teacher's automaton could make
// them wrong: a key pressed before a question answers nothing, and with
// many states or long names every choice still says which state it is and
// no text is cut unseen or runs into the line before the table.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "automaton/files/definition_table.hpp"
#include "step_mode/step_panel.hpp"
#include "platform/pc_keys.hpp"
#include "tests/support/definition_reads.hpp"
#include "tests/support/panel_run.hpp"
#include "tests/support/practice_run.hpp"
#include "tests/support/screen_text.hpp"

namespace zorvelan {
namespace {

using testing::Panel;
using testing::PracticeRun;

// A key pressed while the bar fills, long before the first question, is
// not the first step's answer: the line's three steps are all right.
TEST(PracticeMarksTest, AKeyTypedAheadAnswersNothing) {
  PracticeRun run("12", {'4', '3', '4', '3', '6', pc_key::kSpace});
  run.f.machine.KeysAt(testing::kReadingFrom - 5000, {'7'});
  const ProgramResult result = run.Run();
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(testing::ToUtf8(result.practice_total),
            "Práctica: 1 línea, 3 de 3 pasos acertados");
}

// A counter over `names`: each state goes on to the next with "1", and the
// first is final.
AutomatonDefinition Counter(const std::vector<std::string>& names) {
  std::ostringstream text;
  text << "estados:";
  for (const std::string& name : names) {
    text << " " << name;
  }
  text << "\ninicial: " << names.front() << "\nfinales: " << names.front()
       << "\nclase uno = 1\nclase otro = resto\ntabla:\n x uno otro\n";
  for (std::size_t s = 0; s < names.size(); ++s) {
    text << names[s] << " " << names[(s + 1) % names.size()] << " -\n";
  }
  std::string table = text.str();
  // The heading row names the classes alone.
  table.replace(table.find(" x uno otro"), 11, "uno otro");
  return testing::DefinitionOrFailure(ReadDefinitionTable(table), "counter");
}

std::vector<std::string> Numbered(const std::string& stem, int count) {
  std::vector<std::string> names;
  for (int n = 0; n < count; ++n) {
    names.push_back(stem + (n < 10 ? "0" : "") + std::to_string(n));
  }
  return names;
}

// The panel's choices as key and label, from the question's rows: the
// left half's rows 23 and 24 and, under a table shown by its current row,
// the right half's rows 24 and 25.
std::vector<std::pair<std::string, std::string>> Choices(
    const std::vector<std::string>& panel) {
  std::string words;
  for (const std::size_t row : {2u, 3u}) {
    words += " " + panel[row].substr(0, panel[row].find("│"));
  }
  if (panel[2].find("fila actual") != std::string::npos) {
    for (const std::size_t row : {3u, 4u}) {
      words += " " + panel[row].substr(panel[row].find("│") + 3);
    }
  }
  std::istringstream items(words);
  std::vector<std::pair<std::string, std::string>> choices;
  for (std::string key, label; items >> key >> label;) {
    choices.emplace_back(key, label);
  }
  return choices;
}

// Whether `label` names `name`: the name whole, or its start and its end
// around the "~" that says it was shortened.
bool Names(const std::string& label, const std::string& name) {
  const std::size_t cut = label.find('~');
  if (cut == std::string::npos) {
    return label == name;
  }
  const std::string head = label.substr(0, cut);
  const std::string tail = label.substr(cut + 1);
  return name.size() > label.size() && name.starts_with(head) &&
         name.ends_with(tail);
}

TEST(PracticeMarksTest, EveryChoiceSaysWhichStateItIs) {
  // clang-format off
  const struct {
    const char* name;
    std::vector<std::string> states;
  } kCases[] = {
      {"EightAlikeButForTheirEnds", Numbered("Cuenta", 8)},
      {"Sixteen",                   Numbered("Estado", 16)},
      {"ALongName",                 {"EsperandoLaPrimeraCifraBinaria", "C"}},
      // The table's order is not the names' order.
      {"Unsorted",                  {"Zeta", "Alfa", "Alfabeto", "Z"}},
  };
  // clang-format on
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The "1" answered wrong ("S": it accepts), then the end of the line
    // ("N": it rejects, wrong for the one-state counter, right elsewhere),
    // and Enter for whatever box the end brings.
    PracticeRun run("1", {'S', pc_key::kSpace, 'N', pc_key::kEnter});
    run.Run(Counter(c.states));
    const std::vector<std::string> question = Panel(run.Waiting(0)).text;
    const auto choices = Choices(question);
    std::set<std::string> labels;
    std::size_t named = 0;
    for (const auto& [key, label] : choices) {
      labels.insert(label);
      for (const std::string& state : c.states) {
        named += Names(label, state) ? 1 : 0;
      }
    }
    EXPECT_EQ(named, c.states.size())
        << testing::DescribeScreen(run.Waiting(0));
    EXPECT_EQ(labels.size(), choices.size());
    EXPECT_EQ(choices.size(), c.states.size() + 2);
    // The question and the wrong answer's mark: nothing cut unseen, a
    // blank before the line at column 42.
    for (const VideoPage* page : {&run.Waiting(0), &run.Waiting(1)}) {
      const std::vector<std::string> rows = Panel(*page).text;
      for (std::size_t row = 1; row < rows.size(); ++row) {
        const std::string left = rows[row].substr(0, rows[row].find("│"));
        EXPECT_EQ(left.back(), ' ') << rows[row];
      }
      const std::string heading = rows[1].substr(0, rows[1].find("│"));
      const std::string& first = c.states.front();
      EXPECT_TRUE(heading.find(first) != std::string::npos ||
                  heading.find('~') != std::string::npos)
          << heading;
    }
  }
}

}  // namespace
}  // namespace zorvelan
