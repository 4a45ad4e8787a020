// SPDX-License-Identifier: GPL-3.0-or-later
// The practice on the whole program: the panel's question cell for cell, a
// right and a wrong answer with their marks, the lit entry and the reason,
// Esc reading the rest without asking, the line's mark under the result
// window and the session's total beside the elapsed-time line. The report's
// file has tests of its own (practice_report_file_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "app/program.hpp"
#include "automaton/files/definition_table.hpp"
#include "step_mode/step_panel.hpp"
#include "platform/pc_keys.hpp"
#include "tests/support/automaton_files.hpp"
#include "tests/support/panel_run.hpp"
#include "tests/support/practice_run.hpp"
#include "tests/support/program_fixture.hpp"
#include "tests/support/screen_text.hpp"

namespace zorvelan {
namespace {

using testing::AttributeRow;
using testing::Identifiers;
using testing::kAboutEnterAt;
using testing::KeyTime;
using testing::kMainWindowShownAt;
using testing::kReadingFrom;
using testing::kTypedAt;
using testing::PageAttr;
using testing::Panel;
using testing::PracticeRun;
using testing::ProgramFixture;
using testing::ScreenRows;

// A panel row's left half, up to the line before the table; the table's
// cells are the step panel's to draw.
std::string LeftHalf(const std::string& row) {
  return row.substr(0, row.find("│"));
}

std::vector<std::string> LeftHalves(const std::vector<std::string>& rows) {
  std::vector<std::string> halves;
  for (const std::string& row : rows) {
    halves.push_back(LeftHalf(row));
  }
  return halves;
}

// The program's own automaton over "12": the action and the state asked
// for each character, one wrong answer, and the end of the line asked too.
TEST(PracticeTest, TheBuiltInAutomatonAsksMarksAndExplains) {
  PracticeRun run("12", {'4', '3',  // Acum ──► Dígitos: right
                         '4', '4', pc_key::kSpace,  // Acum ──► Cola: wrong
                         '6', pc_key::kSpace});     // Acep: right
  const ProgramResult result = run.Run();
  EXPECT_EQ(result.exit_code, 0);

  // The question, the state's row of the table lit and no entry.
  EXPECT_EQ(
      Panel(run.Waiting(0)).text,
      (std::vector<std::string>{" Línea [12         ] n.º 1, posición 1   │    "
                                "     Blan Más  Men  Díg  Fin  Otro",
                                " En Inicio, «1»: ¿acción?                │ "
                                "Inicio  Salt Pos  Neg  Acum Rech Rech",
                                " 1 Salt  2 Pos  3 Neg  4 Acum  5 FinD    │ "
                                "Signo   Salt Rech Rech Acum Rech Rech",
                                " 6 Acep  7 Rech                          │ "
                                "Dígitos FinD Rech Rech Acum Acep Rech",
                                " Esc: el resto sin preguntar             │ "
                                "Cola    Salt Rech Rech Rech Acep Rech"}));
  EXPECT_EQ(AttributeRow(run.Waiting(0), 22),
            "wyyyyyyyyyyyyyyyyyyyyyyyywwwwwwwwwwwwwwwwwwyyyyyywwwwwwwwwwwwwwwww"
            "wwwwwwwwwwwwww");
  EXPECT_EQ(Panel(run.Waiting(1)).text[1],
            " En Inicio, «1»: Acum ──► ¿estado?       │ Inicio  Salt Pos  Neg  "
            "Acum Rech Rech");
  EXPECT_EQ(Panel(run.Waiting(1)).text[2],
            " 1 Inicio  2 Signo  3 Dígitos  4 Cola    │ Signo   Salt Rech Rech "
            "Acum Rech Rech");
  // A right answer: marked under the next question, which follows at once.
  EXPECT_EQ(Panel(run.Waiting(2)).text[4],
            " ¡Bien! Aciertos: 1 de 1  Esc: el resto  │ Cola    Salt Rech Rech "
            "Rech Acep Rech");
  // A wrong one: the right answer, its entry lit, and why.
  EXPECT_EQ(
      Panel(run.Waiting(4)).text,
      (std::vector<std::string>{" Línea [12         ] n.º 2, posición 2   │    "
                                "     Blan Más  Men  Díg  Fin  Otro",
                                " No: Dígitos ── Acumular ──► Dígitos     │ "
                                "Inicio  Salt Pos  Neg  Acum Rech Rech",
                                " Elegiste Acum ──► Cola: mal el estado.  │ "
                                "Signo   Salt Rech Rech Acum Rech Rech",
                                " En Dígitos, «2» (Dígito) va a Dígitos.  │ "
                                "Dígitos FinD Rech Rech Acum Acep Rech",
                                " Espacio/Intro: seguir  Esc: el resto    │ "
                                "Cola    Salt Rech Rech Rech Acep Rech"}));
  EXPECT_EQ(AttributeRow(run.Waiting(4), 24),
            "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyyyyyywwwwwwwwwwwwwwww"
            "LLLLwwwwwwwwww");
  EXPECT_EQ(Panel(run.Waiting(5)).text[4],
            " Aciertos: 1 de 2  Esc: el resto         │ Cola    Salt Rech Rech "
            "Rech Acep Rech");
  EXPECT_EQ(Panel(run.Waiting(6)).text[1],
            " ¡Bien! Dígitos ── Aceptar ──► ACEPTA    │ Inicio  Salt Pos  Neg  "
            "Acum Rech Rech");

  // Under the result window, the line's mark.
  const std::vector<std::string> after = ScreenRows(run.AfterTheRun());
  EXPECT_NE(after[8].find("EL VALOR ES: 12"), std::string::npos) << after[8];
  EXPECT_EQ(after[24],
            " Esta línea: 2 de 3 pasos acertados      │ Cola    Salt Rech Rech "
            "Rech Acep Rech");

  // On leaving, the session's total beside the elapsed time, and below it
  // on the terminal's normal screen.
  EXPECT_EQ(ScreenRows(run.f.machine.Cells())[24],
            "Tiempo Transcurrido: 00:00:42.25  Práctica: 1 línea, 2 de 3 pasos "
            "acertados     ");
  EXPECT_EQ(LinesForTheNormalScreen(result),
            "Tiempo Transcurrido: 00:00:42.25\n"
            "Práctica: 1 línea, 2 de 3 pasos acertados\n");
}

// A teacher's plain automaton asks for the state alone, with the run's
// ends as keys of their own; a wrong answer where the line is rejected is
// explained under the error box.
TEST(PracticeTest, APlainAutomatonAsksForTheStateAlone) {
  PracticeRun run("a-", {'2',               // Ident: right
                         'S',               // acepta: wrong, it rejects
                         pc_key::kEnter});  // the error box's OK
  const ProgramResult result = run.Run(Identifiers());
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(
      LeftHalves(Panel(run.Waiting(0)).text),
      (std::vector<std::string>{" Línea [a-         ] n.º 1, posición 1   ",
                                " En Inicio, «a»: ¿adónde va?             ",
                                " 1 Inicio  2 Ident  S acepta  N rechaza  ",
                                "                                         ",
                                " Esc: el resto sin preguntar             "}));
  EXPECT_EQ(
      LeftHalves(Panel(run.Waiting(2)).text),
      (std::vector<std::string>{" Línea [a-         ] n.º 2, posición 2   ",
                                " No: Ident ──► RECHAZA                   ",
                                " Elegiste acepta. En Ident, «-» (otro)   ",
                                " rechaza la línea.                       ",
                                " Esta línea: 1 de 2 pasos acertados      "}));
  EXPECT_EQ(LinesForTheNormalScreen(result).substr(33),
            "Práctica: 1 línea, 1 de 2 pasos acertados\n");
}

// A panel row's right half, after the separator, without its trailing
// blanks.
std::string RightHalf(const std::string& row) {
  const std::size_t separator = row.find("│");
  std::string half = row.substr(separator + std::string("│").size());
  half.erase(half.find_last_not_of(' ') + 1);
  return half;
}

std::vector<std::string> RightHalves(const std::vector<std::string>& rows) {
  std::vector<std::string> halves;
  for (const std::string& row : rows) {
    halves.push_back(RightHalf(row));
  }
  return halves;
}

// A loaded automaton's own table beside the question: its next states, not
// the integer automaton's actions; after a wrong answer the right cell is
// lit. A table too large to stand whole beside the words gives the heading
// and the current row there, and says so.
TEST(PracticeTest, APlainAutomatonsOwnTableBesideTheQuestion) {
  PracticeRun identifiers("a-", {'2', 'S', pc_key::kEnter});
  identifiers.Run(Identifiers());
  EXPECT_EQ(RightHalves(Panel(identifiers.Waiting(0)).text),
            (std::vector<std::string>{
                "        letra dígito otro fin", " Inicio Ident -      -    -",
                " Ident* Ident Ident  -    Acep", "", ""}));
  // The wrong answer's right entry, Ident on «-» (otro), lit.
  const VideoPage& wrong = identifiers.Waiting(2);
  EXPECT_EQ(AttributeRow(wrong, kStepPanelTop + 2).substr(42),
            "wyyyyyywwwwwwwwwwwwwwLLLLwwwwwwwwwwwww");
  EXPECT_EQ(RightHalf(Panel(wrong).text[2]), " Ident* Ident Ident  -    Acep");

  const DefinitionRead read = ReadDefinitionTable(
      testing::FileText(testing::ExamplePath("reales.txt")));
  ASSERT_TRUE(std::holds_alternative<AutomatonDefinition>(read));
  const auto& reals = std::get<AutomatonDefinition>(read);
  PracticeRun real("1", {pc_key::kEsc});
  real.Run(reals);
  const std::vector<std::string> panel = Panel(real.Waiting(0)).text;
  EXPECT_EQ(RightHalf(panel[2]), " tabla de " +
                                     std::to_string(reals.states.size()) +
                                     " estados: fila actual");
  // Below it, the choices that do not fit the left half, each named.
  EXPECT_EQ(
      LeftHalf(panel[2]) + "|" + LeftHalf(panel[3]) + "|" + RightHalf(panel[3]),
      " 1 Inicio  2 Entero  3 Punto  4 Fracción | 5 Exp  6 SignoExp  7 "
      "DigExp  S acepta   | N rechaza");
}

// Esc at a question reads the rest without asking; the program goes on to
// the result, and only the questions asked count.
TEST(PracticeTest, EscReadsTheRestWithoutAsking) {
  PracticeRun run("12", {'4', '3', pc_key::kEsc});
  const ProgramResult result = run.Run();
  EXPECT_EQ(result.exit_code, 0);
  const std::vector<std::string> after = ScreenRows(run.AfterTheRun());
  EXPECT_NE(after[8].find("EL VALOR ES: 12"), std::string::npos) << after[8];
  EXPECT_EQ(LeftHalf(after[21]), " Dígitos ── Aceptar ──► ACEPTA           ");
  EXPECT_EQ(LeftHalf(after[24]), " Esta línea: 1 de 1 paso acertado        ");
  EXPECT_EQ(testing::ToUtf8(result.practice_total),
            "Práctica: 1 línea, 1 de 1 paso acertado");
}

// A digit that takes the value past 32767: the line is rejected at that
// step, so Rechazar is the right answer there, though the table's entry
// leads on; Acumular ──► Dígitos is wrong, and the panel says why.
TEST(PracticeTest, TheRangeCheckIsAnsweredRechazar) {
  // clang-format off
  const struct {
    const char* name;
    std::uint8_t last_key;
    std::vector<std::string> panel;  // rows 22 to 25, the left halves
  } kCases[] = {
      {"RechazarIsRight", '7',
       {" ¡Bien! Dígitos ── Rechazar ──► RECHAZA  ",
        " Acumular da 32768 > 32767: la línea se  ",
        " rechaza aquí, con el error 201.         ",
        " Esta línea: 5 de 5 pasos acertados      "}},
      {"AcumularIsWrong", '4',
       {" No: Dígitos ── Rechazar ──► RECHAZA     ",
        " Elegiste Acum ──► Dígitos. Acumular da  ",
        " 32768 > 32767: error 201.               ",
        " Esta línea: 4 de 5 pasos acertados      "}},
  };
  // clang-format on
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::vector<std::uint8_t> keys;
    for (int digit = 0; digit < 4; ++digit) {
      keys.insert(keys.end(), {'4', '3'});
    }
    keys.push_back(c.last_key);
    if (c.last_key == '4') {
      keys.push_back('3');  // its state
    }
    keys.push_back(pc_key::kEnter);  // the error box's OK
    PracticeRun run("32768", keys);
    const ProgramResult result = run.Run();
    EXPECT_EQ(result.exit_code, 0);
    const std::vector<std::string> panel =
        LeftHalves(Panel(run.Waiting(static_cast<int>(keys.size()) - 1)).text);
    EXPECT_EQ(std::vector<std::string>(panel.begin() + 1, panel.end()),
              c.panel);
  }
}

}  // namespace
}  // namespace zorvelan
