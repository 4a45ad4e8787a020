// SPDX-License-Identifier: GPL-3.0-or-later
// The step-by-step mode on the whole program: the panel below the main
// window, cell for cell, for each character read; the keys that move it on;
// the error box and the result window standing clear of it; the quick fill
// after the last step; and the screen given back once the result is
// answered.
#include "step_mode/step_panel.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/program.hpp"
#include "platform/pc_keys.hpp"
#include "tests/support/panel_run.hpp"
#include "tests/support/program_fixture.hpp"
#include "tests/support/run_pace.hpp"
#include "tests/support/screen_text.hpp"

namespace zorvelan {
namespace {

using testing::AttributeRow;
using testing::kAboutEnterAt;
using testing::KeyTime;
using testing::kIntroductionClosedAt;
using testing::kMainWindowShownAt;
using testing::kReadingFrom;
using testing::kStepMs;
using testing::kTypedAt;
using testing::PageAttr;
using testing::Panel;
using testing::PanelRows;
using testing::ProgramFixture;
using testing::ScreenRows;
using testing::SteppedRun;

// The bar's 57 cells after the last step, at a tenth of the normal pace.
constexpr std::uint64_t kQuickFillMs = 57 * 50;

bool StartsWith(const std::string& text, const std::string& start) {
  return text.rfind(start, 0) == 0;
}

// The whole program with --pasos over `line`: Space before each of
// `spaces` characters, then whatever `after` holds.
// clang-format off
struct PanelCase {
  const char* name;
  std::string line;
  int shown_after;  // the panel as it stands before this key (0: the first)
  PanelRows expected;
};

void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

const PanelCase kPanelCases[] = {
      {"BeforeTheFirstCharacter",
       " -12",
       0,
       {{" Línea [ -12       ] n.º 1, un blanco    │         Blan Más  Men  Díg  Fin  Otro",
         " Antes de leer el primer carácter,       │ Inicio  Salt Pos  Neg  Acum Rech Rech",
         " el autómata está en el estado Inicio    │ Signo   Salt Rech Rech Acum Rech Rech",
         " Valor hasta aquí: 0, signo +            │ Dígitos FinD Rech Rech Acum Acep Rech",
         " Espacio/Intro: siguiente  Esc: el resto │ Cola    Salt Rech Rech Rech Acep Rech"},
        {"wwwwwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
         "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyyyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
         "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
         "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
         "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"}}},
      {"TheFirstDigitAfterTheSign",
       " -12",
       3,
       {{" Línea [ -12       ] n.º 3, posición 2   │         Blan Más  Men  Díg  Fin  Otro",
         " El carácter «1», clase Dígito           │ Inicio  Salt Pos  Neg  Acum Rech Rech",
         " Signo ── Acumular ──► Dígitos           │ Signo   Salt Rech Rech Acum Rech Rech",
         " Valor hasta aquí: 1, signo -            │ Dígitos FinD Rech Rech Acum Acep Rech",
         " Espacio/Intro: siguiente  Esc: el resto │ Cola    Salt Rech Rech Rech Acep Rech"},
        {"wwwwwwwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywwwwwwwwwww",
         "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
         "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyyyywwwwwwwwwwwwwwwwwwLLLLwwwwwwwwww",
         "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
         "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"}}},
      {"ABlankHasNoPosition",
       " 3 2",
       3,
       {{" Línea [ 3 2       ] n.º 3, un blanco    │         Blan Más  Men  Díg  Fin  Otro",
         " Un blanco, clase Blanco                 │ Inicio  Salt Pos  Neg  Acum Rech Rech",
         " Dígitos ── FinDígitos ──► Cola          │ Signo   Salt Rech Rech Acum Rech Rech",
         " Valor hasta aquí: 3, signo +            │ Dígitos FinD Rech Rech Acum Acep Rech",
         " Espacio/Intro: siguiente  Esc: el resto │ Cola    Salt Rech Rech Rech Acep Rech"},
        {"wwwwwwwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyyywwwwwwwwwwwwwwwwwwwwwwwww",
         "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
         "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
         "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyyyyyywLLLLwwwwwwwwwwwwwwwwwwwwwwwww",
         "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"}}},
      {"Error106ADigitAfterTheTrailingBlank",
       " 3 2",
       4,
       {{" Línea [ 3 2       ] n.º 4, posición 2   │         Blan Más  Men  Díg  Fin  Otro",
         " La posición no cuenta los blancos.      │ Inicio  Salt Pos  Neg  Acum Rech Rech",
         " Cola ── Rechazar ──► RECHAZA            │ Signo   Salt Rech Rech Acum Rech Rech",
         " RECHAZADA con el error 106:             │ Dígitos FinD Rech Rech Acum Acep Rech",
         " en Cola no se admite la clase Dígito    │ Cola    Salt Rech Rech Rech Acep Rech"},
        {"wwwwwwwwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywwwwwwwwwww",
         "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
         "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
         "wyyyyyyyyyyyyyyyyyyyyyyyyyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
         "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyyywwwwwwwwwwwwwwwwwwwLLLLwwwwwwwwww"}}},
      {"Error106AtThePositionTheResultWindowShows",
       "12 3",
       4,
       {{" Línea [12 3       ] n.º 4, posición 3   │         Blan Más  Men  Díg  Fin  Otro",
         " La posición no cuenta los blancos.      │ Inicio  Salt Pos  Neg  Acum Rech Rech",
         " Cola ── Rechazar ──► RECHAZA            │ Signo   Salt Rech Rech Acum Rech Rech",
         " RECHAZADA con el error 106:             │ Dígitos FinD Rech Rech Acum Acep Rech",
         " en Cola no se admite la clase Dígito    │ Cola    Salt Rech Rech Rech Acep Rech"},
        {"wwwwwwwwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywwwwwwwwwww",
         "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
         "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
         "wyyyyyyyyyyyyyyyyyyyyyyyyyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
         "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyyywwwwwwwwwwwwwwwwwwwLLLLwwwwwwwwww"}}},
      {"Error201TheMagnitudePasses32767",
       "-32768",
       6,
       {{" Línea [-32768     ] n.º 6, posición 6   │         Blan Más  Men  Díg  Fin  Otro",
         " El carácter «8», clase Dígito           │ Inicio  Salt Pos  Neg  Acum Rech Rech",
         " Dígitos ── Acumular ──► RECHAZA         │ Signo   Salt Rech Rech Acum Rech Rech",
         " RECHAZADA con el error 201:             │ Dígitos FinD Rech Rech Acum Acep Rech",
         " el valor absoluto 32768 pasa de 32767   │ Cola    Salt Rech Rech Rech Acep Rech"},
        {"wwwwwwwwwwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywwwwwwwwwww",
         "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
         "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
         "wyyyyyyyyyyyyyyyyyyyyyyyyyyywwwwwwwwwwwwwwwyyyyyyywwwwwwwwwwwwwwwwLLLLwwwwwwwwww",
         "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"}}},
};
// clang-format on

class StepPanelScreenTest : public ::testing::TestWithParam<PanelCase> {};

// Rows 21 to 25 as text and attributes. A rejection's error box is up by
// then, and stands high enough for its shadow to miss row 21.
TEST_P(StepPanelScreenTest, PanelCellForCell) {
  const PanelCase& c = GetParam();
  SteppedRun run(c.line, 6);
  run.ThenLeave(7);
  EXPECT_EQ(run.Run().exit_code, 0);
  const PanelRows got = Panel(run.Waiting(c.shown_after));
  EXPECT_EQ(got.text, c.expected.text);
  EXPECT_EQ(got.attributes, c.expected.attributes);
}

INSTANTIATE_TEST_SUITE_P(Lines, StepPanelScreenTest,
                         ::testing::ValuesIn(kPanelCases),
                         [](const auto& info) { return info.param.name; });

// When the default run shows step `step`: during its tone, after its
// percentage.
std::uint64_t PlainStepShownAt(int step) {
  return kReadingFrom + step * kStepMs - 1;
}

// The same line without --pasos, for what the panel must leave alone.
struct PlainRun {
  explicit PlainRun(const std::string& line) {
    f.machine.KeysAt(kAboutEnterAt, {pc_key::kEnter});
    f.machine.TypeAt(kTypedAt, line + "\r");
  }
  ProgramFixture f;
};

bool ShowsResult(const VideoPage& page) {
  for (const std::string& row : ScreenRows(page)) {
    if (row.find("RESULTADOS") != std::string::npos) {
      return true;
    }
  }
  return false;
}

// Above the panel, each step leaves the screen as the default run leaves it
// after the same step.
TEST(StepPanelTest, ChangesNothingAboveIt) {
  const std::string line = " -12";
  constexpr int kSteps = 5;
  SteppedRun stepped(line, kSteps);
  PlainRun plain(line);
  for (int step = 1; step <= kSteps; ++step) {
    plain.f.machine.SnapshotAt(PlainStepShownAt(step));
  }
  stepped.f.machine.TypeAt(KeyTime(kSteps) + 20000, "N");
  plain.f.machine.TypeAt(kReadingFrom + 40000, "N");
  EXPECT_EQ(stepped.Run().exit_code, 0);
  EXPECT_EQ(plain.f.Run().exit_code, 0);

  for (int step = 1; step <= kSteps; ++step) {
    const VideoPage& stepped_page = stepped.Waiting(step);
    const VideoPage& plain_page =
        plain.f.machine.Snapshot(PlainStepShownAt(step));
    const auto stepped_rows = ScreenRows(stepped_page);
    const auto plain_rows = ScreenRows(plain_page);
    for (int row = 1; row < kStepPanelTop; ++row) {
      EXPECT_EQ(stepped_rows[row - 1], plain_rows[row - 1])
          << "step " << step << ", row " << row;
      for (int column = 1; column <= kColumns; ++column) {
        EXPECT_EQ(PageAttr(stepped_page, column, row),
                  PageAttr(plain_page, column, row))
            << "step " << step << ", column " << column << ", row " << row;
      }
    }
  }
}

// The panel of the last step stays through the error box, the bar's last
// fill and the result window, which stand higher than in the default run so
// that no shadow falls on it; once the result is answered, the screen is
// the default run's again, and the next line comes without the
// introduction.
TEST(StepPanelTest, StaysUntilTheResultIsAnswered) {
  const std::string line = "12 3";
  SteppedRun stepped(line, 3);  // Space before characters 1 to 4
  PlainRun plain(line);
  // The error box, after the rejection at the fourth character; its OK
  // button released one row lower, 200 ms after the Enter.
  stepped.f.machine.SnapshotAt(KeyTime(4) - 1);
  const std::uint64_t box_ok = KeyTime(3) + 10000;
  const std::uint64_t box_closed = box_ok + 350;
  stepped.f.machine.KeysAt(box_ok, {pc_key::kEnter});
  stepped.f.machine.SnapshotAt(box_ok + 201);
  const std::uint64_t stepped_filling = box_closed + kQuickFillMs / 2;
  const std::uint64_t stepped_result = box_closed + kQuickFillMs + 1000;
  stepped.f.machine.SnapshotAt(stepped_filling);
  stepped.f.machine.SnapshotAt(stepped_result);
  stepped.f.machine.TypeAt(stepped_result + 1, "S");
  stepped.f.machine.SnapshotAt(stepped_result + 1000);
  stepped.f.machine.KeysAt(stepped_result + 2000, {pc_key::kEsc});

  const std::uint64_t plain_box_closed = kReadingFrom + 10000 + 350;
  plain.f.machine.KeysAt(kReadingFrom + 10000, {pc_key::kEnter});
  const std::uint64_t plain_result = plain_box_closed + 28500 + 1000;
  plain.f.machine.SnapshotAt(plain_result);
  plain.f.machine.TypeAt(plain_result + 1, "S");
  plain.f.machine.SnapshotAt(plain_result + 1000);
  plain.f.machine.KeysAt(plain_result + 2000, {pc_key::kEsc});
  EXPECT_EQ(stepped.Run().exit_code, 0);
  EXPECT_EQ(plain.f.Run().exit_code, 0);
  EXPECT_FALSE(stepped.f.machine.ScriptExhausted());

  // The panel with the rejection's words, as the error box left it.
  const PanelRows rejected = Panel(stepped.Waiting(4));
  EXPECT_TRUE(
      StartsWith(rejected.text[0], " Línea [12 3       ] n.º 4, posición 3 "));
  EXPECT_TRUE(StartsWith(rejected.text[3], " RECHAZADA con el error 106: "));
  const VideoPage& released = stepped.f.machine.Snapshot(box_ok + 201);
  EXPECT_EQ(testing::PageChar(released, 34, 19), 200)
      << "the released button's lower corner";
  EXPECT_EQ(Panel(released).text, rejected.text);
  EXPECT_EQ(Panel(released).attributes, rejected.attributes);
  const VideoPage& filling = stepped.f.machine.Snapshot(stepped_filling);
  EXPECT_FALSE(ShowsResult(filling));
  EXPECT_EQ(Panel(filling).text, rejected.text);
  EXPECT_EQ(Panel(filling).attributes, rejected.attributes);

  const VideoPage& result = stepped.f.machine.Snapshot(stepped_result);
  const VideoPage& plain_page = plain.f.machine.Snapshot(plain_result);
  EXPECT_EQ(Panel(result).text, rejected.text);
  EXPECT_EQ(Panel(result).attributes, rejected.attributes);
  // The result window one row higher, its shadow on row 20.
  for (int row = 6; row < kStepPanelTop; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      ASSERT_EQ(testing::PageChar(result, column, row),
                testing::PageChar(plain_page, column, row + 1))
          << "column " << column << ", row " << row;
      ASSERT_EQ(PageAttr(result, column, row),
                PageAttr(plain_page, column, row + 1))
          << "column " << column << ", row " << row;
    }
  }
  EXPECT_NE(ScreenRows(result)[8].find("EL ERROR OCURRIO EN LA POSICION: 3"),
            std::string::npos);

  EXPECT_EQ(testing::DescribeDifference(
                plain.f.machine.Snapshot(plain_result + 1000),
                stepped.f.machine.Snapshot(stepped_result + 1000)),
            "");
}

// After the last step the bar fills at a tenth of the normal pace, however
// the student got there: Space up to the end, or Esc and the rest read
// without stopping, at the normal pace.
TEST(StepPanelTest, TheFillAfterTheLastStepGoesQuickly) {
  struct Row {
    const char* name;
    int spaces;  // keys 0 to `spaces` are Space
    bool esc;    // the key after them is Esc
    int steps_after_the_keys;
  };
  const Row rows[] = {
      {"Space to the end", 5, false, 0},
      {"Esc before the third character", 1, true, 3},
  };
  for (const Row& row : rows) {
    SteppedRun run(" -12", row.spaces);
    const int last_key = row.spaces + (row.esc ? 1 : 0);
    if (row.esc) {
      run.f.machine.KeysAt(KeyTime(last_key), {pc_key::kEsc});
    }
    const std::uint64_t steps_over =
        KeyTime(last_key) + row.steps_after_the_keys * kStepMs;
    const std::uint64_t run_over = steps_over + kQuickFillMs;
    run.f.machine.SnapshotAt(steps_over + 1);
    // A snapshot at an instant is taken before the program acts at it.
    run.f.machine.SnapshotAt(run_over);
    run.f.machine.SnapshotAt(run_over + 1);
    run.f.machine.TypeAt(run_over + 1000, "N");
    EXPECT_EQ(run.Run().exit_code, 0) << row.name;
    EXPECT_FALSE(run.f.machine.ScriptExhausted()) << row.name;

    // The accepted line's panel, no longer asking for a key.
    const PanelRows filling = Panel(run.f.machine.Snapshot(steps_over + 1));
    EXPECT_TRUE(StartsWith(filling.text[3], " ACEPTADA: el valor es -12 "))
        << row.name;
    EXPECT_TRUE(StartsWith(filling.text[4], std::string(41, ' ')))
        << row.name << ": " << filling.text[4];
    EXPECT_FALSE(ShowsResult(run.f.machine.Snapshot(run_over))) << row.name;
    EXPECT_TRUE(ShowsResult(run.f.machine.Snapshot(run_over + 1))) << row.name;
  }
}

// After Esc the panel goes on showing each step, without asking for keys.
TEST(StepPanelTest, EscReadsTheRestAtTheNormalPace) {
  SteppedRun run(" -12", 1);  // Space before characters 1 and 2
  run.f.machine.KeysAt(KeyTime(2), {pc_key::kEsc});
  const std::uint64_t fourth_shown = KeyTime(2) + 2 * kStepMs + 50;
  run.f.machine.SnapshotAt(fourth_shown);
  run.f.machine.TypeAt(KeyTime(2) + 20000, "N");
  EXPECT_EQ(run.Run().exit_code, 0);
  EXPECT_FALSE(run.f.machine.ScriptExhausted());

  const PanelRows fourth = Panel(run.f.machine.Snapshot(fourth_shown));
  EXPECT_TRUE(StartsWith(fourth.text[2], " Dígitos ── Acumular ──► Dígitos "));
  EXPECT_TRUE(StartsWith(fourth.text[4], std::string(41, ' ')));
}

// Only Space, Enter and Esc answer; any other key, an extended one with its
// scan code, is dropped. The wait reads the scan code after the 0 itself:
// read as a key of its own, Alt-D's 32 would step, Alt-]'s 27 would let the
// run go on without stopping, and a 13 would step too.
TEST(StepPanelTest, EnterStepsAndOtherKeysAreDropped) {
  struct Row {
    const char* name;
    std::uint8_t scan_code;
  };
  const Row rows[] = {
      {"Down", pc_scan::kDown},
      {"Alt-D, the code of Space", 32},
      {"0 and the code of Enter", 13},
      {"Alt-], the code of Esc", 27},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ProgramFixture f;
    f.machine.KeysAt(kAboutEnterAt, {pc_key::kEnter});
    f.machine.KeysAt(kIntroductionClosedAt, {pc_key::kEnter});
    f.machine.TypeAt(kTypedAt, "7\r");
    f.machine.TypeAt(KeyTime(0), "x");
    f.machine.ExtendedKeyAt(KeyTime(0) + 100, row.scan_code);
    f.machine.SnapshotAt(KeyTime(1) - 1);
    f.machine.KeysAt(KeyTime(1), {pc_key::kEnter});
    f.machine.SnapshotAt(KeyTime(2) - 1);
    f.machine.KeysAt(KeyTime(2), {pc_key::kEnter});
    f.machine.SnapshotAt(KeyTime(3) - 1);
    f.machine.KeysAt(KeyTime(3), {pc_key::kEnter});
    f.machine.TypeAt(KeyTime(3) + 40000, "N");
    EXPECT_EQ(f.Run({.step_by_step = true, .fast = false}).exit_code, 0);
    EXPECT_TRUE(StartsWith(Panel(f.machine.Snapshot(KeyTime(1) - 1)).text[1],
                           " Antes de leer el primer carácter,"));
    EXPECT_TRUE(StartsWith(Panel(f.machine.Snapshot(KeyTime(2) - 1)).text[1],
                           " El carácter «7», clase Dígito "));
    const PanelRows accepted = Panel(f.machine.Snapshot(KeyTime(3) - 1));
    EXPECT_TRUE(StartsWith(accepted.text[3], " ACEPTADA: el valor es 7 "));
    EXPECT_TRUE(StartsWith(accepted.text[4], " Espacio/Intro: terminar "));
  }
}

}  // namespace
}  // namespace zorvelan
