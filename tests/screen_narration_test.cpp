// SPDX-License-Identifier: GPL-3.0-or-later
// The screen in words, as the page's live region says it: the whole program
// on the headless machine, its cells read every 50 virtual milliseconds, and
// each moment said once, in the order a student meets them.
#include "platform/browser/screen_narration.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pc_keys.hpp"
#include "support/program_fixture.hpp"

namespace zorvelan {
namespace {

using testing::kAboutEnterAt;
using testing::kMainWindowShownAt;
using testing::ProgramFixture;

constexpr std::uint64_t kNarratedLineTypedAt = kMainWindowShownAt + 100;
constexpr std::uint64_t kReadEvery = 50;

// Everything the narrator said over a run of `until` virtual milliseconds.
std::vector<Narration> Said(ProgramFixture& f, std::uint64_t until) {
  std::vector<Narration> said;
  auto narrator = std::make_shared<ScreenNarrator>();
  for (std::uint64_t t = 0; t < until; t += kReadEvery) {
    f.machine.ProbeAt(t, [&said, narrator](const HeadlessMachine& machine) {
      if (auto narration = narrator->Next(machine.Cells())) {
        said.push_back(*narration);
      }
    });
  }
  EXPECT_EQ(f.Run().exit_code, 0);
  return said;
}

std::string Joined(const std::vector<Narration>& said) {
  std::string all;
  for (const Narration& narration : said) {
    all += std::string(MomentName(narration.moment)) + " | " + narration.text +
           "\n";
  }
  return all;
}

// The first narration after `from` whose text starts with `start`.
std::size_t Find(const std::vector<Narration>& said, std::size_t from,
                 const std::string& start) {
  for (std::size_t i = from; i < said.size(); ++i) {
    if (said[i].text.rfind(start, 0) == 0) {
      return i;
    }
  }
  ADD_FAILURE() << "never said: " << start << "\n" << Joined(said);
  return said.size();
}

TEST(ScreenNarrationTest, ALineRejectedFromPromptToRepeatQuestion) {
  ProgramFixture f;
  f.machine.KeysAt(kAboutEnterAt, {pc_key::kEnter});
  f.machine.TypeAt(kNarratedLineTypedAt, " 3 2\r");
  f.machine.KeysAt(kNarratedLineTypedAt + 40000,
                   {pc_key::kEnter});  // the message's OK
  f.machine.TypeAt(kNarratedLineTypedAt + 80000, "n");
  const std::vector<Narration> said = Said(f, kNarratedLineTypedAt + 81000);

  struct Expected {
    Moment moment;
    std::string start;
  };
  const std::vector<Expected> expected = {
      {Moment::kAbout, "Acerca: Zorvelan. [2.0]"},
      {Moment::kPrompt,
       "INTRODUCE UN ENTERO: escriba la línea y pulse Intro. Rango de Enteros "
       "en Pascal=[-32767..32767]. F1: ayuda; Esc: salir."},
      {Moment::kRunning, "Automata en Operación"},
      {Moment::kRunning, "Automata en Operación: UN MOMENTO: 100%"},
      {Moment::kRunning, "Automata en Operación: UN MOMENTO: 75%"},
      {Moment::kMessage,
       "MENSAJE DE ERROR: \" Formato Numérico Inválido \". La Lectura De Un "
       "Número No Presenta El Formato Normal. Por Presentar Caracteres "
       "Literales Y/O Ascii."},
      {Moment::kMessage, "OK"},
      {Moment::kRunning,
       "Automata en Operación: línea leída, la barra termina de llenarse"},
      {Moment::kRepeat,
       "RESULTADOS: EL ERROR OCURRIO EN LA POSICION: 2 -> 3 2. Repetir la "
       "Operación? [S/N]"},
  };
  std::size_t at = 0;
  for (const Expected& step : expected) {
    at = Find(said, at, step.start);
    ASSERT_LT(at, said.size());
    EXPECT_EQ(said[at].moment, step.moment) << step.start;
    ++at;
  }
  // The About box's OK button is among its words; each moment is said once.
  EXPECT_NE(said.front().text.find("OK"), std::string::npos)
      << said.front().text;
  for (std::size_t i = 1; i < said.size(); ++i) {
    EXPECT_NE(said[i].text, said[i - 1].text) << Joined(said);
  }
  for (const Narration& narration : said) {
    EXPECT_FALSE(narration.text.ends_with(": ")) << "a box without its lines";
  }
}

TEST(ScreenNarrationTest, TheAcceptedValue) {
  ProgramFixture f;
  f.machine.KeysAt(kAboutEnterAt, {pc_key::kEnter});
  f.machine.TypeAt(kNarratedLineTypedAt, " -12\r");
  f.machine.TypeAt(kNarratedLineTypedAt + 60000, "n");
  const std::vector<Narration> said = Said(f, kNarratedLineTypedAt + 61000);
  const std::size_t at = Find(said, 0, "RESULTADOS:");
  ASSERT_LT(at, said.size());
  EXPECT_EQ(said[at].moment, Moment::kRepeat);
  EXPECT_EQ(said[at].text,
            "RESULTADOS: EL VALOR ES: -12. Repetir la Operación? [S/N]");
}

TEST(ScreenNarrationTest, HelpPagesAndTheBibliography) {
  ProgramFixture f;
  f.machine.KeysAt(kAboutEnterAt, {pc_key::kEnter});
  f.machine.ExtendedKeyAt(kNarratedLineTypedAt, pc_scan::kF1);
  f.machine.ExtendedKeyAt(kNarratedLineTypedAt + 500, pc_scan::kPageDown);
  f.machine.TypeAt(kNarratedLineTypedAt + 1000,
                   "qqq");  // pages 3 and 4, the bibliography
  f.machine.TypeAt(kNarratedLineTypedAt + 1500, "\x1b");
  f.machine.TypeAt(kNarratedLineTypedAt + 2000, "\x1b");
  const std::vector<Narration> said = Said(f, kNarratedLineTypedAt + 2500);

  std::size_t at = Find(
      said, 0, "AYUDA, Pagina 1: EL MODELO DEL AUTOMATA DE ESTADOS FINITOS");
  ASSERT_LT(at, said.size());
  EXPECT_EQ(said[at].moment, Moment::kHelp);
  EXPECT_NE(said[at].text.find(
                "AvPág: página siguiente; RePág: página anterior; Esc: salir."),
            std::string::npos)
      << said[at].text;
  at = Find(said, at,
            "AYUDA, Pagina 2: ...DE ESTADOS FINITOS. PARTES DE COMPILADORES");
  at = Find(said, at,
            "BIBLIOGRAFIA: BIBLIOGRAFIA: \"PASCAL PROGRAMACION ESTRUCTURADA\"");
  ASSERT_LT(at, said.size());
  EXPECT_EQ(said[at].moment, Moment::kHelp);
  at = Find(said, at, "INTRODUCE UN ENTERO:");
  EXPECT_EQ(said[at].moment, Moment::kPrompt);
}

TEST(ScreenNarrationTest, ABlankScreenSaysNothing) {
  VideoPage blank{};
  for (std::size_t i = 0; i < blank.size(); i += 2) {
    blank[i] = ' ';
    blank[i + 1] = 0x07;
  }
  EXPECT_EQ(NarrationOf(blank), Narration{});
  ScreenNarrator narrator;
  EXPECT_FALSE(narrator.Next(blank).has_value());
}

}  // namespace
}  // namespace zorvelan
