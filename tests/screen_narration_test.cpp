// SPDX-License-Identifier: GPL-3.0-or-later
// The screen in words, as the page's live region says it: the whole program
// on the headless machine, its cells read every 50 virtual milliseconds, and
// each moment said once, in the order a student meets them.
#include "platform/browser/screen_narration.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "app/program.hpp"
#include "automaton/files/definition_table.hpp"
#include "platform/pc_keys.hpp"
#include "support/program_fixture.hpp"
#include "tests/support/automaton_files.hpp"

namespace zorvelan {

// Plays scripted keystrokes into the whole program and checks the sentences a narrator makes of
// the screen. A test first queues its keys at virtual times, then registers reads that all feed
// one ScreenNarrator, and only then calls Run, during which keys and reads take effect. What the
// narrator returns is collected in order and searched by prefix with Find or compared entry by
// entry. The last key of each script has to bring the program to its end, since the checks come
// after Run returns. PrintTo stands outside the unnamed namespace because googletest looks it up
// in the namespace of Narration.
void PrintTo(const Narration& narration, std::ostream* os) {
  *os << MomentName(narration.moment) << " | " << narration.text;
}

namespace {

using testing::kAboutEnterAt;
using testing::kMainWindowShownAt;
using testing::ProgramFixture;

// The 100 ms before the first key hold at least one read at any 50 ms spacing, so the prompt can
// be narrated before typing changes it.
constexpr std::uint64_t kNarratedLineTypedAt = kMainWindowShownAt + 100;
// Has to stay below the shortest gap between keys whose effects are checked, which is 100 ms in
// TheTypedLineAsItChanges; a longer interval could skip a state of the field altogether.
constexpr std::uint64_t kReadEvery = 50;

// Everything the narrator said over a run of `until` virtual milliseconds.
std::vector<Narration> Said(ProgramFixture& f, std::uint64_t until) {
  // The probes hold this by reference, so it has to live until Run has returned.
  std::vector<Narration> said;
  // One narrator serves all the probes, because it tells what is new by what it was given before.
  // A fresh one for each read would say the same screen again every time. The probes share its
  // ownership.
  auto narrator = std::make_shared<ScreenNarrator>();
  // The reads are registered before the run starts, and `until` itself is excluded: 200 would give
  // reads at 0, 50, 100 and 150.
  for (std::uint64_t t = 0; t < until; t += kReadEvery) {
    f.machine.ProbeAt(t, [&said, narrator](const HeadlessMachine& machine) {
      // An empty optional means that this read brought nothing new, so the list holds changes and
      // not one entry for each read.
      if (auto narration = narrator->Next(machine.Cells())) {
        said.push_back(*narration);
      }
    });
  }
  // A fatal assertion needs a function returning void, so a wrong exit code is recorded here and
  // the narrations are still handed back.
  EXPECT_EQ(f.Run().exit_code, 0);
  return said;
}

// Writes the list one narration to a line, in the same form as PrintTo, so that a failure message
// shows the whole session.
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
  // The entry at `from` is examined too. A caller looking for a later narration with the same
  // beginning has to step past its last match first.
  for (std::size_t i = from; i < said.size(); ++i) {
    // With 0 as the last position allowed, rfind can match only at the very beginning, which makes
    // this a prefix test.
    if (said[i].text.rfind(start, 0) == 0) {
      return i;
    }
  }
  // The failure is not fatal and the result is then one past the last entry, so callers compare it
  // with the size before they index.
  ADD_FAILURE() << "never said: " << start << "\n" << Joined(said);
  return said.size();
}

// The Enter at 40000 ms answers the error box and the \"n\" at 80000 ms the repeat question, each
// left long enough for the bar to reach that point. The bar's percentage is what remains of the
// line: after one of the four characters of \" 3 2\" it reads 75%.
TEST(ScreenNarrationTest, ALineRejectedFromPromptToRepeatQuestion) {
  ProgramFixture f;
  f.machine.KeysAt(kAboutEnterAt, {pc_key::kEnter});
  f.machine.TypeAt(kNarratedLineTypedAt, " 3 2\r");
  f.machine.KeysAt(kNarratedLineTypedAt + 40000,
                   {pc_key::kEnter});  // the message's OK
  f.machine.TypeAt(kNarratedLineTypedAt + 80000, "n");
  const std::vector<Narration> said = Said(f, kNarratedLineTypedAt + 81000);

  // Only the beginning of the text is given, so a row need not repeat a whole box, such as the
  // words of the About window.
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
       "Literales Y/O Ascii. OK"},
      {Moment::kRunning,
       "Automata en Operación: línea leída, la barra termina de llenarse"},
      {Moment::kRepeat,
       "RESULTADOS: EL ERROR OCURRIO EN LA POSICION: 2 -> 3 2. Repetir la "
       "Operación? [S/N]"},
  };
  // Searching on from the previous match enforces the order but lets other narrations stand
  // between two rows. The step past each match matters: the bare \"Automata en Operación\" is also
  // a prefix of the 100% row, and without it one narration could satisfy both.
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
  // Only neighbours are compared, since a text may rightly come back later in a session once
  // something else has been said.
  for (std::size_t i = 1; i < said.size(); ++i) {
    EXPECT_NE(said[i].text, said[i - 1].text) << Joined(said);
  }
  for (const Narration& narration : said) {
    EXPECT_FALSE(narration.text.ends_with(": ")) << "a box without its lines";
    // A box is said whole, with its button: never its words without it.
    if (narration.moment == Moment::kMessage) {
      EXPECT_TRUE(narration.text.ends_with(". OK")) << narration.text;
    }
  }
}

// The line typed at the prompt, said as it changes, so that a student who
// cannot see the field reviews it before Intro: the blanks before and
// inside it count, and an empty field is told apart from a typed one.
TEST(ScreenNarrationTest, TheTypedLineAsItChanges) {
  // Seven keys give four narrations. The first blank leaves the field looking empty, so nothing is
  // said; \"2\" and \"a\" give « 2» and « 2a»; the first backspace gives « 2» again and the second
  // leaves a lone blank, said as an empty line. The third backspace changes nothing that can be
  // seen, and Esc leaves the program.
  ProgramFixture f;
  f.machine.KeysAt(kAboutEnterAt, {pc_key::kEnter});
  // A key every 100 ms, read between them.
  const std::string keys = " 2a\b\b\b\x1b";
  for (std::size_t k = 0; k < keys.size(); ++k) {
    f.machine.TypeAt(kNarratedLineTypedAt + 100 * k, keys.substr(k, 1));
  }
  const std::vector<Narration> said = Said(f, kNarratedLineTypedAt + 1500);
  std::size_t at = Find(said, 0, "INTRODUCE UN ENTERO:");
  ASSERT_LT(at, said.size());
  // Blanks at the end of the line look like the field's own: the screen
  // cannot tell them.
  const std::vector<std::string> expected = {
      "Línea escrita: « 2».", "Línea escrita: « 2a».", "Línea escrita: « 2».",
      "Línea vacía."};
  for (const std::string& line : expected) {
    // Advancing by exactly one each time demands that these narrations directly follow the prompt
    // and one another, which also proves that the lone blank and the last backspace said nothing.
    ++at;
    ASSERT_LT(at, said.size()) << Joined(said);
    EXPECT_EQ(said[at], (Narration{Moment::kPrompt, line})) << Joined(said);
  }
}

// With --pasos, the introduction's window before the first line: its
// words and its keys, then the prompt.
TEST(ScreenNarrationTest, TheStepModeIntroduction) {
  // The second Enter closes the introduction and the Esc leaves from the prompt. The reads are
  // registered here instead of through Said, which runs the program with its default options.
  ProgramFixture f;
  f.machine.KeysAt(kAboutEnterAt, {pc_key::kEnter});
  f.machine.KeysAt(kMainWindowShownAt + 500, {pc_key::kEnter});
  f.machine.TypeAt(kMainWindowShownAt + 1000, "\x1b");
  std::vector<Narration> said;
  auto narrator = std::make_shared<ScreenNarrator>();
  for (std::uint64_t t = 0; t < kMainWindowShownAt + 1500; t += kReadEvery) {
    f.machine.ProbeAt(t, [&said, narrator](const HeadlessMachine& machine) {
      if (auto narration = narrator->Next(machine.Cells())) {
        said.push_back(*narration);
      }
    });
  }
  EXPECT_EQ(f.Run({.step_by_step = true}).exit_code, 0);
  const std::size_t at = Find(said, 0, "El autómata, paso a paso: ");
  ASSERT_LT(at, said.size());
  EXPECT_EQ(said[at].moment, Moment::kIntroduction);
  EXPECT_TRUE(said[at].text.ends_with(". Intro/Esc: empezar")) << said[at].text;
  // Searching from the introduction onward shows that the prompt comes after it.
  EXPECT_LT(Find(said, at, "INTRODUCE UN ENTERO:"), said.size());
}

// The typed line starts with a blank that the announced value does not carry.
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

// F1 opens page 1, Page Down turns to page 2 and the three \"q\" go on through pages 3 and 4 to
// the bibliography. Those two pages are not checked, because their keys arrive at the same moment
// and a read may never see them. The first Esc goes back to the prompt, the second leaves the
// program.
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
  // The prompt was also said before the help was opened; starting from the bibliography's entry
  // finds the one that follows it.
  at = Find(said, at, "INTRODUCE UN ENTERO:");
  EXPECT_EQ(said[at].moment, Moment::kPrompt);
}

// The step panel below the run window, with --pasos and in the practice:
// the line, the step or the question with its choices, the mark and the
// reason, the keys, and the table's lit entry, each said once and only
// what is new while the run window stays as it was.
struct NarratedPanelCase {
  // Also becomes the last part of the test's name, so it has to be unique and made of letters and
  // digits that googletest accepts.
  const char* name;
  ProgramOptions options;
  bool identifiers;  // the teacher's automaton of identifiers, or the program's
  // Written without its Enter, which the test adds.
  std::string line;
  std::vector<std::uint8_t> keys;   // a second apart, once the panel is up
  std::vector<Narration> expected;  // in this order, among what is said
};

// Makes googletest show a case by its name instead of dumping the bytes of the structure.
void PrintTo(const NarratedPanelCase& c, std::ostream* os) { *os << c.name; }

const ProgramOptions kPractice = {.fast = false, .practice = true};
const ProgramOptions kSteps = {.step_by_step = true, .fast = false};
// Later than in the other tests, because with steps on, the introduction is closed by an Enter at
// 500 ms and the line must not reach that window.
constexpr std::uint64_t kPanelTypedAt = kMainWindowShownAt + 1000;
// Past the bar's first 30 cells, when the panel has come up.
constexpr std::uint64_t kFirstPanelKeyAt = kPanelTypedAt + 30 * 500 + 5000;

// The program's own automaton takes two keys for each question, action then state: '4' and '3'
// answer Acumular and Dígitos. The identifiers have no actions, so one key says where to go. After
// a right answer the next question comes by itself, while a wrong one waits for Space or Enter,
// hence the pc_key::kSpace in the second case. In the last case the two spaces advance the steps
// and the Enter answers the error box. Each line has two characters, so the bar goes 100%, 50%,
// 0%.
const NarratedPanelCase kNarratedPanelCases[] = {
    {"APracticeQuestionAndItsRightMark",
     kPractice,
     false,
     "12",
     {'4', '3', pc_key::kEsc},
     {{Moment::kPractice,
       "Automata en Operación: UN MOMENTO: 100%. Línea [12] n.º 1, posición "
       "1. En Inicio, «1»: ¿acción? 1 Salt 2 Pos 3 Neg 4 Acum 5 FinD. 6 Acep 7 "
       "Rech. Esc: el resto sin preguntar"},
      {Moment::kPractice,
       "Línea [12] n.º 1, posición 1. En Inicio, «1»: Acum ► ¿estado? 1 Inicio "
       "2 Signo 3 Dígitos 4 Cola. Esc: el resto sin preguntar"},
      {Moment::kRunning,
       "Línea [12] n.º 1, posición 1. ¡Bien! Inicio Acumular ► Dígitos. El "
       "carácter «1» es de la clase Dígito; en Inicio la tabla lleva a "
       "Dígitos. casilla iluminada: Inicio con Dígito, Acumular"},
      {Moment::kRunning, "Automata en Operación: UN MOMENTO: 50%"},
      {Moment::kPractice,
       "Línea [12] n.º 2, posición 2. En Dígitos, «2»: ¿acción? 1 Salt 2 Pos 3 "
       "Neg 4 Acum 5 FinD. 6 Acep 7 Rech. ¡Bien! Aciertos: 1 de 1 Esc: el "
       "resto"}}},
    {"AWrongAnswerExplainedThenItsKeys",
     kPractice,
     false,
     "12",
     {'4', '3', '4', '4', pc_key::kSpace, pc_key::kEsc},
     {{Moment::kRunning,
       "Línea [12] n.º 2, posición 2. No: Dígitos Acumular ► Dígitos. "
       "Elegiste Acum ► Cola: mal el estado. En Dígitos, «2» (Dígito) va a "
       "Dígitos. casilla iluminada: Dígitos con Dígito, Acumular"},
      {Moment::kRunning, "Automata en Operación: UN MOMENTO: 0%"},
      {Moment::kRunning, "Espacio/Intro: seguir Esc: el resto"},
      {Moment::kPractice,
       "Línea [12] n.º 3, posición 3. En Dígitos, fin: ¿acción? 1 Salt 2 Pos 3 "
       "Neg 4 Acum 5 FinD. 6 Acep 7 Rech. Aciertos: 1 de 2 Esc: el resto"}}},
    {"ATeachersAutomatonAsksWhereTo",
     kPractice,
     true,
     "a-",
     {'2', 'S', pc_key::kEnter},
     {{Moment::kPracticeEnds,
       "Automata en Operación: UN MOMENTO: 100%. Línea [a-] n.º 1, posición "
       "1. En Inicio, «a»: ¿adónde va? 1 Inicio 2 Ident S acepta N rechaza. "
       "Esc: el resto sin preguntar"},
      {Moment::kRunning,
       "Línea [a-] n.º 1, posición 1. ¡Bien! Inicio ► Ident. El carácter «a» "
       "es de la clase letra; en Inicio la tabla lleva a Ident. casilla "
       "iluminada: Inicio con letra, Ident"},
      {Moment::kRunning, "Automata en Operación: UN MOMENTO: 50%"},
      {Moment::kPracticeEnds,
       "Línea [a-] n.º 2, posición 2. En Ident, «-»: ¿adónde va? 1 Inicio 2 "
       "Ident S acepta N rechaza. ¡Bien! Aciertos: 1 de 1 Esc: el resto"},
      {Moment::kRunning,
       "Línea [a-] n.º 2, posición 2. No: Ident ► RECHAZA. Elegiste acepta. "
       "En Ident, «-» (otro) rechaza la línea. casilla iluminada: Ident con "
       "otro, rechaza"}}},
    {"TheStepPanelOfPasos",
     kSteps,
     false,
     "1a",
     {pc_key::kSpace, pc_key::kSpace, pc_key::kEnter},
     {{Moment::kRunning,
       "Automata en Operación: UN MOMENTO: 100%. Línea [1a] n.º 1, posición "
       "1. Antes de leer el primer carácter, el autómata está en el estado "
       "Inicio. Valor hasta aquí: 0, signo +. Espacio/Intro: siguiente Esc: el "
       "resto"},
      {Moment::kRunning, "Automata en Operación: UN MOMENTO: 50%"},
      {Moment::kRunning,
       "Línea [1a] n.º 1, posición 1. El carácter «1», clase Dígito. Inicio "
       "Acumular ► Dígitos. Valor hasta aquí: 1, signo +. Espacio/Intro: "
       "siguiente Esc: el resto. casilla iluminada: Inicio con Dígito, "
       "Acumular"},
      {Moment::kRunning, "Automata en Operación: UN MOMENTO: 0%"},
      {Moment::kMessage,
       "MENSAJE DE ERROR: \" Formato Numérico Inválido \". La Lectura De Un "
       "Número No Presenta El Formato Normal. Por Presentar Caracteres "
       "Literales Y/O Ascii. OK"},
      {Moment::kRunning,
       "Automata en Operación: línea leída, la barra termina de llenarse. "
       "Línea [1a] n.º 2, posición 2. El carácter «a», clase Otro. Dígitos "
       "Rechazar ► RECHAZA. RECHAZADA con el error 106: en Dígitos no se "
       "admite la clase Otro. casilla iluminada: Dígitos con Otro, "
       "Rechazar"}}},
};

class PanelNarrationTest : public ::testing::TestWithParam<NarratedPanelCase> {
};

TEST_P(PanelNarrationTest, SaysThePanelAfterTheRunWindow) {
  const NarratedPanelCase& c = GetParam();
  ProgramFixture f;
  f.machine.KeysAt(kAboutEnterAt, {pc_key::kEnter});
  if (c.options.step_by_step) {
    // Sent only when the introduction is shown. Otherwise this Enter would fall on the untouched
    // input field, which leaves the program before the line is typed.
    f.machine.KeysAt(kMainWindowShownAt + 500, {pc_key::kEnter});
  }
  f.machine.TypeAt(kPanelTypedAt, c.line + "\r");
  for (std::size_t k = 0; k < c.keys.size(); ++k) {
    // A second between keys leaves about twenty reads for each answer, so a mark shown briefly is
    // caught before the next key changes the panel.
    f.machine.KeysAt(kFirstPanelKeyAt + k * 1000, {c.keys[k]});
  }
  // Leaves 20 seconds after the last key's slot for the bar to finish and the repeat question to
  // appear: with three keys, \"n\" comes 23000 ms after the first panel key.
  const std::uint64_t end = kFirstPanelKeyAt + c.keys.size() * 1000 + 20000;
  f.machine.TypeAt(end, "n");
  std::vector<Narration> said;
  auto narrator = std::make_shared<ScreenNarrator>();
  for (std::uint64_t t = 0; t < end + 1000; t += kReadEvery) {
    f.machine.ProbeAt(t, [&said, narrator](const HeadlessMachine& machine) {
      if (auto narration = narrator->Next(machine.Cells())) {
        said.push_back(*narration);
      }
    });
  }
  if (c.identifiers) {
    // Read here, after the keys and probes are queued but before Run; a file that fails to read
    // ends the test instead of letting std::get throw.
    const DefinitionRead read = ReadDefinitionTable(
        testing::FileText(testing::ExamplePath("identificadores.txt")));
    ASSERT_TRUE(std::holds_alternative<AutomatonDefinition>(read));
    EXPECT_EQ(f.Run(c.options, std::get<AutomatonDefinition>(read)).exit_code,
              0);
  } else {
    EXPECT_EQ(f.Run(c.options).exit_code, 0);
  }

  // Finds the place by prefix only; the loop then starts on this same entry and compares it in
  // full.
  std::size_t at = Find(said, 0, c.expected.front().text);
  ASSERT_LT(at, said.size());
  // From the first match on, nothing may stand between the expected entries, and both moment and
  // whole text must agree. One extra or repeated narration shifts the rest and fails the case.
  for (const Narration& expected : c.expected) {
    ASSERT_LT(at, said.size()) << Joined(said);
    EXPECT_EQ(said[at], expected) << Joined(said);
    ++at;
  }
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelNarrationTest,
                         ::testing::ValuesIn(kNarratedPanelCases),
                         [](const auto& info) { return info.param.name; });

TEST(ScreenNarrationTest, ABlankScreenSaysNothing) {
  // The page alternates character and attribute bytes, hence the step of two. Value initialization
  // leaves zeros, so real blanks on the ordinary attribute are written over them.
  VideoPage blank{};
  for (std::size_t i = 0; i < blank.size(); i += 2) {
    blank[i] = ' ';
    blank[i + 1] = 0x07;
  }
  EXPECT_EQ(NarrationOf(blank), Narration{});
  // Even the first read of a new narrator, with nothing earlier to compare, gives no value for a
  // blank page, so no empty entry gets into the lists above.
  ScreenNarrator narrator;
  EXPECT_FALSE(narrator.Next(blank).has_value());
}

}  // namespace
}  // namespace zorvelan
