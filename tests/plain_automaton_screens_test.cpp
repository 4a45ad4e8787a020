// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program running a loaded automaton on the headless machine:
// the main window with its name and a prompt for a line, the error box with
// the reason in words, the result windows without a value, the step
// panel's own table (whole where it fits, the current row where it does
// not) and the step mode's introduction, cell for cell; and the built-in
// run's pace and sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "app/program.hpp"
#include "automaton/files/definition_table.hpp"
#include "step_mode/step_panel.hpp"
#include "platform/pc_keys.hpp"
#include "tests/support/automaton_files.hpp"
#include "tests/support/definition_reads.hpp"
#include "tests/support/panel_run.hpp"
#include "tests/support/program_fixture.hpp"
#include "tests/support/screen_text.hpp"

namespace zorvelan {
namespace {

using testing::AttributeRow;
using testing::Identifiers;
using testing::kAboutEnterAt;
using testing::KeyTime;
using testing::kFirstKeyAt;
using testing::kIntroductionClosedAt;
using testing::kMainWindowShownAt;
using testing::kReadingFrom;
using testing::kStepMs;
using testing::kTypedAt;
using testing::PageAttr;
using testing::PageChar;
using testing::Panel;
using testing::PanelRows;
using testing::ProgramFixture;
using testing::ScreenRows;
using testing::SteppedRun;

AutomatonDefinition Reals() { return testing::ExampleDefinition("reales.txt"); }

std::string TwoDigits(int number) {
  return (number < 10 ? "0" : "") + std::to_string(number);
}

// A definition at the limits, 16 states and 12 classes (ten of one letter
// each, "otro" and the end marker's), read from its table form: from eNN
// the letter of class c leads to e(NN + c + 1) mod 16; every fourth state
// accepts.
AutomatonDefinition LargestDefinition() {
  std::string text = "estados:";
  for (int s = 0; s < 16; ++s) {
    text += " e" + TwoDigits(s);
  }
  text += "\ninicial: e00\nfinales: e03 e07 e11 e15\n";
  for (char letter = 'a'; letter <= 'j'; ++letter) {
    text += std::string("clase ") + letter + "_letra = " + letter + "\n";
  }
  text += "clase otro = resto\ntabla:\n    ";
  for (char letter = 'a'; letter <= 'j'; ++letter) {
    text += std::string(" ") + letter + "_letra";
  }
  text += " otro\n";
  for (int s = 0; s < 16; ++s) {
    text += "e" + TwoDigits(s);
    for (int c = 0; c < 10; ++c) {
      text += " e" + TwoDigits((s + c + 1) % 16);
    }
    text += " -\n";
  }
  return testing::DefinitionOrFailure(ReadDefinitionTable(text), "largest");
}

// A line typed at the main window of a run without the step panel; the
// error box, if any, closed with Enter at `box_ok`, and the result answered
// with "N" at `leave`.
struct LineRun {
  LineRun(const std::string& line, std::uint64_t box_ok, std::uint64_t leave) {
    f.machine.FillScreen(' ', 0x07);
    f.machine.KeysAt(kAboutEnterAt, {pc_key::kEnter});
    f.machine.TypeAt(kTypedAt, line + "\r");
    if (box_ok != 0) {
      f.machine.KeysAt(box_ok, {pc_key::kEnter});
    }
    f.machine.TypeAt(leave, "N");
  }
  ProgramFixture f;
};

// Every cell of the two screens outside `rows` is the same.
void ExpectSameOutside(const VideoPage& expected, const VideoPage& actual,
                       const std::vector<int>& rows) {
  for (int row = 1; row <= kRows; ++row) {
    if (std::find(rows.begin(), rows.end(), row) != rows.end()) {
      continue;
    }
    for (int column = 1; column <= kColumns; ++column) {
      ASSERT_EQ(PageChar(actual, column, row), PageChar(expected, column, row))
          << "column " << column << ", row " << row;
      ASSERT_EQ(PageAttr(actual, column, row), PageAttr(expected, column, row))
          << "column " << column << ", row " << row;
    }
  }
}

// The same pace: every wait at the same virtual time for as long.
void ExpectSameWaits(const std::vector<HeadlessMachine::WaitRecord>& expected,
                     const std::vector<HeadlessMachine::WaitRecord>& actual) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(actual[i].at_us, expected[i].at_us) << "wait " << i;
    ASSERT_EQ(actual[i].microseconds, expected[i].microseconds) << "wait " << i;
  }
}

// The main window with the automaton's name where the range stands and a
// prompt for a line of the same width; the field where it was, one blank
// after the colon; everything else as the built-in program draws it.
TEST(PlainMainWindowTest, NameAndPromptInTheSameWindow) {
  const std::uint64_t shown = kMainWindowShownAt + 10;
  LineRun plain("ab", 0, kMainWindowShownAt + 200000);
  LineRun built_in("12", 0, kMainWindowShownAt + 200000);
  plain.f.machine.SnapshotAt(shown);
  built_in.f.machine.SnapshotAt(shown);
  ProgramOptions options;
  options.automaton_name = "identificadores.txt";
  EXPECT_EQ(plain.f.Run(options, Identifiers()).exit_code, 0);
  EXPECT_EQ(built_in.f.Run().exit_code, 0);

  const VideoPage& page = plain.f.machine.Snapshot(shown);
  const std::vector<std::string> rows = ScreenRows(page);
  // Frames in columns 8 and 70, the name from column 17, the prompt's
  // button from column 17 to 51.
  EXPECT_EQ(rows[11], std::string(7, ' ') + "║" + std::string(8, ' ') +
                          "Autómata: identificadores.txt" +
                          std::string(24, ' ') + "║" + std::string(10, ' '));
  EXPECT_EQ(rows[13], std::string(7, ' ') + "║" + std::string(8, ' ') +
                          "║INTRODUCE UNA LINEA:             ║" +
                          std::string(18, ' ') + "║" + std::string(10, ' '));
  const VideoPage& built_in_page = built_in.f.machine.Snapshot(shown);
  for (int column = 17; column <= 50; ++column) {
    EXPECT_EQ(PageAttr(page, column, 12), PageAttr(built_in_page, column, 12))
        << column;
    EXPECT_EQ(PageAttr(page, column, 14), PageAttr(built_in_page, column, 14))
        << column;
  }
  // Under the field, what it cannot take of the lines the identifiers
  // read: they read lines of any length, and no ";".
  EXPECT_EQ(rows[16], std::string(7, ' ') + "║ " +
                          "El campo no toma más de 10 caracteres." +
                          std::string(22, ' ') + "║" + std::string(10, ' '));
  ExpectSameOutside(built_in_page, page, {12, 14, 17});
}

// A name too long for the window is cut at its right frame.
TEST(PlainMainWindowTest, ALongNameStopsAtTheFrame) {
  LineRun plain("ab", 0, kMainWindowShownAt + 200000);
  plain.f.machine.SnapshotAt(kMainWindowShownAt + 10);
  ProgramOptions options;
  options.automaton_name = std::string(80, 'x');
  EXPECT_EQ(plain.f.Run(options, Identifiers()).exit_code, 0);
  const std::string row =
      ScreenRows(plain.f.machine.Snapshot(kMainWindowShownAt + 10))[11];
  EXPECT_EQ(
      row, "       ║        Autómata: " + std::string(43, 'x') + "║          ");
}

// A rejection on the run screen: the built-in rejection's box, place,
// alarm, button and pace, with the reason in words where the numbered
// message stands; then the result window with where the automaton stopped.
// "1" is rejected by the identifiers at its first character, as "x" is by
// the built-in automaton.
TEST(PlainRunTest, RejectionBoxAndResultAsTheBuiltInOnesWithTheReason) {
  const std::uint64_t box_up = kReadingFrom + kStepMs + 3000;
  const std::uint64_t box_ok = box_up + 1000;
  const std::uint64_t result_up = box_ok + 350 + 28500 + 1000;
  LineRun plain("1", box_ok, result_up + 1000);
  LineRun built_in("x", box_ok, result_up + 1000);
  for (LineRun* run : {&plain, &built_in}) {
    run->f.machine.SnapshotAt(box_up);
    run->f.machine.SnapshotAt(result_up);
  }
  EXPECT_EQ(plain.f.Run({}, Identifiers()).exit_code, 0);
  EXPECT_EQ(built_in.f.Run().exit_code, 0);
  EXPECT_FALSE(plain.f.machine.ScriptExhausted());

  const std::string inside_12 =
      testing::PageText(plain.f.machine.Snapshot(box_up), 12, 12, 70);
  EXPECT_EQ(testing::ToUtf8(inside_12),
            "                    \" Línea Rechazada \"                    ");
  EXPECT_EQ(testing::ToUtf8(testing::PageText(plain.f.machine.Snapshot(box_up),
                                              14, 12, 70)),
            "  Carácter no esperado en el estado Inicio.                ");
  EXPECT_EQ(testing::PageText(plain.f.machine.Snapshot(box_up), 15, 12, 70),
            std::string(59, ' '));
  ExpectSameOutside(built_in.f.machine.Snapshot(box_up),
                    plain.f.machine.Snapshot(box_up), {12, 14, 15, 17});
  // The same waits and tones, the alarm's sweeps and the OK's tone among
  // them.
  EXPECT_EQ(plain.f.machine.SpeakerLog(), built_in.f.machine.SpeakerLog());
  ExpectSameWaits(built_in.f.machine.Waits(), plain.f.machine.Waits());

  const std::vector<std::string> result =
      ScreenRows(plain.f.machine.Snapshot(result_up));
  // The window's frames in columns 3 and 70, the label's button from
  // column 9.
  std::string frame;
  for (int i = 0; i < 44; ++i) {
    frame += "═";
  }
  EXPECT_EQ(result[8], "  ║     ╔" + frame + "╗" + std::string(15, ' ') + "║" +
                           std::string(10, ' '));
  EXPECT_EQ(result[9],
            "  ║     ║EL AUTOMATA SE DETUVO EN LA POSICION: 1 -> 1║" +
                std::string(15, ' ') + "║" + std::string(10, ' '));
  ExpectSameOutside(built_in.f.machine.Snapshot(result_up),
                    plain.f.machine.Snapshot(result_up), {9, 10, 11, 12});
}

// At the end of the line the position is the one after the last character;
// the box says the line ended in a state that is not final.
TEST(PlainRunTest, RejectedAtTheEndOfTheLine) {
  // "5." ends in Punto; the end marker is the third character read.
  const std::uint64_t box_up = kReadingFrom + 3 * kStepMs + 3000;
  const std::uint64_t box_ok = box_up + 1000;
  const std::uint64_t result_up = box_ok + 350 + 28500 + 1000;
  LineRun plain("5.", box_ok, result_up + 1000);
  plain.f.machine.SnapshotAt(box_up);
  plain.f.machine.SnapshotAt(result_up);
  EXPECT_EQ(plain.f.Run({}, Reals()).exit_code, 0);
  const VideoPage& page = plain.f.machine.Snapshot(box_up);
  EXPECT_EQ(testing::ToUtf8(testing::PageText(page, 14, 12, 70)),
            "  La línea termina en el estado Punto, que no es final.    ");
  EXPECT_EQ(ScreenRows(plain.f.machine.Snapshot(result_up))[9].rfind(
                "  ║     ║EL AUTOMATA SE DETUVO EN LA POSICION: 3 -> 5.║", 0),
            0u);
}

// A plain automaton may stop on a blank: every character is counted, the
// blanks too, as the printouts count them.
TEST(PlainRunTest, StoppedOnABlankCountsThatBlank) {
  struct Row {
    const char* line;
    int steps;  // the characters read, the one it stopped on included
    const char* result;
  };
  const Row rows[] = {
      {" a", 1, "EL AUTOMATA SE DETUVO EN LA POSICION: 1 ->  a"},
      {"a b", 2, "EL AUTOMATA SE DETUVO EN LA POSICION: 2 -> a b"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    const std::uint64_t box_up = kReadingFrom + row.steps * kStepMs + 3000;
    const std::uint64_t box_ok = box_up + 1000;
    const std::uint64_t result_up = box_ok + 350 + 28500 + 1000;
    LineRun plain(row.line, box_ok, result_up + 1000);
    plain.f.machine.SnapshotAt(result_up);
    EXPECT_EQ(plain.f.Run({}, Identifiers()).exit_code, 0);
    const std::string result_row =
        ScreenRows(plain.f.machine.Snapshot(result_up))[9];
    EXPECT_NE(result_row.find(std::string(row.result) + "║"), std::string::npos)
        << result_row;
  }
}

// An accepted line: the result window says so, with no value.
TEST(PlainRunTest, AcceptedLineWindow) {
  const std::uint64_t result_up = kReadingFrom + 3 * kStepMs + 28500 + 1000;
  LineRun plain("ab", 0, result_up + 1000);
  LineRun built_in("12", 0, result_up + 1000);
  plain.f.machine.SnapshotAt(result_up);
  built_in.f.machine.SnapshotAt(result_up);
  EXPECT_EQ(plain.f.Run({}, Identifiers()).exit_code, 0);
  EXPECT_EQ(built_in.f.Run().exit_code, 0);
  const std::vector<std::string> rows =
      ScreenRows(plain.f.machine.Snapshot(result_up));
  EXPECT_EQ(rows[8],
            "  ║               ╔════════════════════╗                         "
            "    ║          ");
  EXPECT_EQ(rows[9],
            "  ║               ║LA LINEA ES ACEPTADA║                         "
            "    ║          ");
  ExpectSameOutside(built_in.f.machine.Snapshot(result_up),
                    plain.f.machine.Snapshot(result_up), {9, 10, 11, 12});
  EXPECT_EQ(plain.f.machine.SpeakerLog(), built_in.f.machine.SpeakerLog());
  ExpectSameWaits(built_in.f.machine.Waits(), plain.f.machine.Waits());
}

struct PlainPanelCase {
  const char* name;
  AutomatonDefinition definition;
  std::string line;
  int shown_before_key;
  PanelRows expected;
};

void PrintTo(const PlainPanelCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const PlainPanelCase kPlainPanelCases[] = {
    {"TheWholeTableBeforeTheFirstCharacter",
     Identifiers(),
     "ab_1",
     0,
     {{" Línea [ab_1       ] n.º 1, posición 1   │        letra dígito otro fin         ",
       " Antes de leer el primer carácter,       │ Inicio Ident -      -    -           ",
       " el autómata está en el estado Inicio    │ Ident* Ident Ident  -    Acep        ",
       " Inicio no es un estado final            │                                      ",
       " Espacio/Intro: siguiente  Esc: el resto │                                      "},
      {"wwwwwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyyyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"}}},
    {"TheThirdStepLitInTheWholeTable",
     Identifiers(),
     "ab_1",
     3,
     {{" Línea [ab_1       ] n.º 3, posición 3   │        letra dígito otro fin         ",
       " El carácter «_», clase letra            │ Inicio Ident -      -    -           ",
       " Ident ── letra ──► Ident                │ Ident* Ident Ident  -    Acep        ",
       " Ident es un estado final                │                                      ",
       " Espacio/Intro: siguiente  Esc: el resto │                                      "},
      {"wwwwwwwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyyyywwwwwwwwwwwwwwwwwwwwwwwww",
       "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyyyyywLLLLLwwwwwwwwwwwwwwwwwwwwwwwww",
       "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"}}},
    {"AcceptedAtTheEndMarker",
     Identifiers(),
     "ab_1",
     5,
     {{" Línea [ab_1       ] n.º 5, posición 5   │        letra dígito otro fin         ",
       " La marca de fin, clase fin              │ Inicio Ident -      -    -           ",
       " Ident ── fin ──► ACEPTA                 │ Ident* Ident Ident  -    Acep        ",
       " ACEPTADA en el estado final Ident       │                                      ",
       " Espacio/Intro: terminar                 │                                      "},
      {"wwwwwwwwwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyyywwwwwwww",
       "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyyyyywwwwwwwwwwwwwwwwwwwLLLLwwwwwwww",
       "wyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"}}},
    {"RejectedOnACharacterWithTheReasonOverTwoRows",
     Identifiers(),
     "a-",
     2,
     {{" Línea [a-         ] n.º 2, posición 2   │        letra dígito otro fin         ",
       " El carácter «-», clase otro             │ Inicio Ident -      -    -           ",
       " Ident ── otro ──► RECHAZA               │ Ident* Ident Ident  -    Acep        ",
       " RECHAZADA: carácter no esperado en el   │                                      ",
       " estado Ident                            │                                      "},
      {"wwwwwwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyyywwwwwwwwwwwww",
       "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyyyyywwwwwwwwwwwwwwLLLLwwwwwwwwwwwww",
       "wyyyyyyyyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"}}},
    {"SevenStatesShowTheCurrentRowRejectedAtTheEnd",
     Reals(),
     "1.5e",
     5,
     {{" Línea [1.5e       ] n.º 5, posición 5   │ La marca de fin, clase fin           ",
       " Exp ── fin ──► RECHAZA                  │ tabla de 7 estados: fila actual      ",
       " RECHAZADA: la línea termina en el       │ estado Exp, que no es final          ",
       "           signo    punto cifra    e   otro fin                                 ",
       " Exp       SignoExp -     DigExp   -   -    -                                   "},
      {"wwwwwwwwwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       "wyyyyyyyyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       "wyyyyyyyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwLLLLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"}}},
    {"SixteenStatesAndTwelveClassesNarrowed",
     LargestDefinition(),
     "abz",
     2,
     {{" Línea [abz        ] n.º 2, posición 2   │ El carácter «b», clase b_letra       ",
       " e01 ── b_letra ──► e03                  │ tabla de 16 estados: fila actual     ",
       " Espacio/Intro: siguiente  Esc: el resto │ e03 es un estado final               ",
       "      a_let b_let c_let d_let e_let f_let g_let h_let i_let j_let otro fin      ",
       " e01  e02   e03   e04   e05   e06   e07   e08   e09   e10   e11   -    -        "},
      {"wwwwwwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       "wwwwwwwwwwwwyyyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       "wyyyywwwwwwwLLLLLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"}}},
    {"SixteenStatesRejectedOnACharacter",
     LargestDefinition(),
     "abz",
     3,
     {{" Línea [abz        ] n.º 3, posición 3   │ El carácter «z», clase otro          ",
       " e03 ── otro ──► RECHAZA                 │ tabla de 16 estados: fila actual     ",
       " RECHAZADA: carácter no esperado en el   │ estado e03                           ",
       "      a_let b_let c_let d_let e_let f_let g_let h_let i_let j_let otro fin      ",
       " e03* e04   e05   e06   e07   e08   e09   e10   e11   e12   e13   -    Acep     "},
      {"wwwwwwwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       "wyyyyyyyyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyyywwwwwwwwww",
       "wyyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwLLLLwwwwwwwwww"}}},
};
// clang-format on

class PlainStepPanelTest : public ::testing::TestWithParam<PlainPanelCase> {};

TEST_P(PlainStepPanelTest, PanelCellForCell) {
  const PlainPanelCase& c = GetParam();
  SteppedRun run(c.line, 6);
  run.ThenLeave(7);
  EXPECT_EQ(run.Run(c.definition).exit_code, 0);
  EXPECT_FALSE(run.f.machine.ScriptExhausted());
  const PanelRows got =
      Panel(run.f.machine.Snapshot(KeyTime(c.shown_before_key) - 1));
  EXPECT_EQ(got.text, c.expected.text);
  EXPECT_EQ(got.attributes, c.expected.attributes);
}

INSTANTIATE_TEST_SUITE_P(Automata, PlainStepPanelTest,
                         ::testing::ValuesIn(kPlainPanelCases),
                         [](const auto& info) { return info.param.name; });

// The introduction speaks of the loaded automaton: its classes, its states
// with the accepting ones marked, and a table of next states.
TEST(PlainStepPanelTest, IntroductionInTheAutomatonsOwnWords) {
  SteppedRun run("ab", 3);
  run.ThenLeave(4);
  EXPECT_EQ(run.Run(Identifiers()).exit_code, 0);
  const std::vector<std::string> rows =
      ScreenRows(run.f.machine.Snapshot(kIntroductionClosedAt - 1));
  // clang-format off
  const std::vector<std::string> expected = {
      " ╔═════════════════════════ El autómata, paso a paso ═════════════════════════╗ ",
      " ║                                                                            ║ ",
      " ║   Este autómata lee la línea carácter a carácter y, tras el último, una    ║ ",
      " ║   marca de fin, para decidir si la acepta o la rechaza.                    ║ ",
      " ║                                                                            ║ ",
      " ║   Cada carácter es de una de cuatro clases:                                ║ ",
      " ║     letra, dígito, otro, fin (la marca tras el último)                     ║ ",
      " ║                                                                            ║ ",
      " ║   El autómata está siempre en uno de dos estados; empieza en Inicio:       ║ ",
      " ║     Inicio, Ident*                                                         ║ ",
      " ║                                                                            ║ ",
      " ║   En cada paso, una tabla con un estado por fila y una clase por columna   ║ ",
      " ║   da el estado siguiente. Una celda vacía (-) rechaza la línea; la marca   ║ ",
      " ║   de fin la acepta en un estado final (*). La posición de un error cuenta  ║ ",
      " ║   cada carácter, blancos incluidos.                                        ║ ",
      " ║                                                                            ║ ",
      " ║   Espacio/Intro: siguiente carácter      Esc: el resto sin detenerse       ║ ",
      " ║                                                                            ║ ",
      " ║                                                                            ║ ",
      " ║                                                                            ║ ",
      " ║                                                                            ║ ",
      " ║                                                                            ║ ",
      " ╚══════════════════════════════════════════════════════ Intro/Esc: empezar ══╝ ",
  };
  // clang-format on
  EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 23),
            expected);
}

}  // namespace
}  // namespace zorvelan
