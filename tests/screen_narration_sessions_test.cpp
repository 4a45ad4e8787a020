// SPDX-License-Identifier: GPL-3.0-or-later
// The live region over more than one moment of a session: a teacher's
// automaton accepting a line at its end, where the result has no value,
// and a second line after «S», whose prompt and result are said again.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "app/program.hpp"
#include "automaton/files/definition_table.hpp"
#include "platform/browser/screen_narration.hpp"
#include "platform/pc_keys.hpp"
#include "support/program_fixture.hpp"
#include "tests/support/automaton_files.hpp"

namespace zorvelan {
namespace {

using testing::kAboutEnterAt;
using testing::kMainWindowShownAt;
using testing::ProgramFixture;

constexpr std::uint64_t kSessionLineAt = kMainWindowShownAt + 100;
constexpr std::uint64_t kSessionReadEvery = 50;
// A line's run, its result and a margin, in virtual milliseconds.
constexpr std::uint64_t kSessionLineLasts = 60000;

// Everything said until `until`, with the program run on `definition`.
std::vector<Narration> SessionSaid(ProgramFixture& f, std::uint64_t until,
                                   const AutomatonDefinition& definition,
                                   const ProgramOptions& options = {}) {
  std::vector<Narration> said;
  auto narrator = std::make_shared<ScreenNarrator>();
  for (std::uint64_t t = 0; t < until; t += kSessionReadEvery) {
    f.machine.ProbeAt(t, [&said, narrator](const HeadlessMachine& machine) {
      if (auto narration = narrator->Next(machine.Cells())) {
        said.push_back(*narration);
      }
    });
  }
  EXPECT_EQ(f.Run(options, definition).exit_code, 0);
  return said;
}

std::string SessionJoined(const std::vector<Narration>& said) {
  std::string all;
  for (const Narration& narration : said) {
    all += std::string(MomentName(narration.moment)) + " | " + narration.text +
           "\n";
  }
  return all;
}

// The moments of `said` whose text starts with one of `starts`, in order.
void ExpectSaidInOrder(const std::vector<Narration>& said,
                       const std::vector<Narration>& expected) {
  std::size_t at = 0;
  for (const Narration& step : expected) {
    while (at < said.size() && said[at].text.rfind(step.text, 0) != 0) {
      ++at;
    }
    ASSERT_LT(at, said.size())
        << "never said, or out of order: " << step.text << "\n"
        << SessionJoined(said);
    EXPECT_EQ(said[at].moment, step.moment) << step.text;
    ++at;
  }
}

TEST(ScreenNarrationSessionTest, ATeachersAutomatonAcceptsAtTheEnd) {
  const DefinitionRead read = ReadDefinitionTable(
      testing::FileText(testing::ExamplePath("identificadores.txt")));
  ASSERT_TRUE(std::holds_alternative<AutomatonDefinition>(read));
  ProgramFixture f;
  f.machine.KeysAt(kAboutEnterAt, {pc_key::kEnter});
  f.machine.TypeAt(kSessionLineAt, "ab_1\r");
  f.machine.TypeAt(kSessionLineAt + kSessionLineLasts, "n");
  const std::vector<Narration> said =
      SessionSaid(f, kSessionLineAt + kSessionLineLasts + 1000,
                  std::get<AutomatonDefinition>(read),
                  {.automaton_name = "identificadores"});
  // Its prompt asks for a line and names the automaton where the
  // program's own gives the integers' range.
  ExpectSaidInOrder(said, {{Moment::kPrompt,
                            "INTRODUCE UNA LINEA: escriba la línea y pulse "
                            "Intro. Autómata: identificadores. F1: ayuda; "
                            "Esc: salir."},
                           {Moment::kRunning, "Automata en Operación"},
                           {Moment::kRepeat,
                            "RESULTADOS: LA LINEA ES "
                            "ACEPTADA. Repetir la "
                            "Operación? [S/N]"}});
  for (const Narration& narration : said) {
    EXPECT_EQ(narration.moment == Moment::kMessage, false)
        << "an accepted line has no error box: " << narration.text;
  }
}

TEST(ScreenNarrationSessionTest, TheSecondLineIsSaidAsTheFirst) {
  ProgramFixture f;
  f.machine.KeysAt(kAboutEnterAt, {pc_key::kEnter});
  f.machine.TypeAt(kSessionLineAt, " -12\r");
  const std::uint64_t again_at = kSessionLineAt + kSessionLineLasts;
  f.machine.TypeAt(again_at, "s");
  f.machine.TypeAt(again_at + 2000, "7\r");
  const std::uint64_t end = again_at + 2000 + kSessionLineLasts;
  f.machine.TypeAt(end, "n");
  const std::vector<Narration> said =
      SessionSaid(f, end + 1000, BuiltInDefinition());
  const Narration prompt{Moment::kPrompt, "INTRODUCE UN ENTERO:"};
  const Narration running{Moment::kRunning, "Automata en Operación"};
  ExpectSaidInOrder(
      said, {prompt,
             running,
             {Moment::kRepeat,
              "RESULTADOS: EL VALOR ES: -12. Repetir la Operación? [S/N]"},
             prompt,
             running,
             {Moment::kRepeat,
              "RESULTADOS: EL VALOR ES: 7. Repetir la Operación? [S/N]"}});
  // The second run starts afresh: its window, then its bar from the top,
  // not the first line's end.
  std::vector<std::size_t> prompts;
  for (std::size_t i = 0; i < said.size(); ++i) {
    if (said[i].moment == Moment::kPrompt) {
      prompts.push_back(i);
    }
  }
  ASSERT_EQ(prompts.size(), 2u) << SessionJoined(said);
  ASSERT_LT(prompts[1] + 2, said.size());
  EXPECT_EQ(said[prompts[1] + 1].text, "Automata en Operación");
  EXPECT_EQ(said[prompts[1] + 2].text,
            "Automata en Operación: UN MOMENTO: 100%");
}

}  // namespace
}  // namespace zorvelan
