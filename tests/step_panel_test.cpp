// The step-by-step mode on the whole program: the panel below the main
// window, cell for cell, for each character read; the keys that move it on;
// and the screen given back when the run ends.
#include "automaton/step_panel.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/program.hpp"
#include "platform/pc_keys.hpp"
#include "tests/support/program_fixture.hpp"
#include "tests/support/screen_text.hpp"

namespace zorvelan {
namespace {

using testing::kAboutEnterAt;
using testing::kMainWindowShownAt;
using testing::PageAttr;
using testing::ProgramFixture;
using testing::ScreenRows;

constexpr std::uint64_t kTypedAt = kMainWindowShownAt + 1000;
// The automaton starts reading when the bar's first 30 cells are full.
constexpr std::uint64_t kReadingFrom = kTypedAt + 30 * 500;
constexpr std::uint64_t kFirstKeyAt = kReadingFrom + 5000;
constexpr std::uint64_t kKeyEveryMs = 1000;
constexpr std::uint64_t kStepMs = 100 + 50;

std::uint64_t KeyTime(int key) { return kFirstKeyAt + key * kKeyEveryMs; }

// The panel's attributes as letters: w white on blue, L lit (black on light
// grey), y yellow on blue, s shadow; anything else as '?'.
std::string AttributeRow(const VideoPage& page, int row) {
  std::string letters;
  for (int column = 1; column <= kColumns; ++column) {
    switch (PageAttr(page, column, row)) {
      case 0x1F:
        letters += 'w';
        break;
      case 0x70:
        letters += 'L';
        break;
      case 0x1E:
        letters += 'y';
        break;
      case 0x08:  // a shadow cell
        letters += 's';
        break;
      default:
        letters += '?';
    }
  }
  return letters;
}

bool StartsWith(const std::string& text, const std::string& start) {
  return text.rfind(start, 0) == 0;
}

struct PanelRows {
  std::vector<std::string> text;        // rows 21 to 25, UTF-8
  std::vector<std::string> attributes;  // rows 21 to 25, as letters
};

PanelRows Panel(const VideoPage& page) {
  PanelRows panel;
  const std::vector<std::string> rows = ScreenRows(page);
  for (int row = kStepPanelTop; row <= kStepPanelBottom; ++row) {
    panel.text.push_back(rows[static_cast<std::size_t>(row - 1)]);
    panel.attributes.push_back(AttributeRow(page, row));
  }
  return panel;
}

// The whole program with --pasos over `line`: Space before each of
// `spaces` characters, then whatever `after` holds.
struct SteppedRun {
  explicit SteppedRun(const std::string& line, int spaces) {
    f.machine.KeysAt(kAboutEnterAt, {pc_key::kEnter});
    f.machine.TypeAt(kTypedAt, line + "\r");
    for (int key = 0; key <= spaces; ++key) {
      f.machine.SnapshotAt(KeyTime(key) - 1);
      f.machine.KeysAt(KeyTime(key), {pc_key::kSpace});
    }
  }

  ProgramResult Run() { return f.Run({.step_by_step = true, .fast = false}); }

  // The screen while the program waits before key `key` (0: the first).
  const VideoPage& Waiting(int key) const {
    return f.machine.Snapshot(KeyTime(key) - 1);
  }

  ProgramFixture f;
};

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
       {{" Línea [ -12       ]  posición 1         │         Blan Más  Men  Díg  Fin  Otro",
          " Antes de leer el primer carácter,       │ Inicio  Salt Pos  Neg  Acum Rech Rech",
          " el autómata está en el estado Inicio    │ Signo   Salt Rech Rech Acum Rech Rech",
          " Valor hasta aquí: 0, signo +            │ Dígitos FinD Rech Rech Acum Acep Rech",
          " Espacio/Enter: siguiente  Esc: el resto │ Cola    Salt Rech Rech Rech Acep Rech"},
         {"wwwwwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
          "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyyyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
          "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
          "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
          "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"}}},
      {"AcceptedAtTheThirdCharacter",
       " -12",
       3,
       {{" Línea [ -12       ]  posición 3         │         Blan Más  Men  Díg  Fin  Otro",
          " El carácter «1», clase Dígito           │ Inicio  Salt Pos  Neg  Acum Rech Rech",
          " Signo ── Acumular ──► Dígitos           │ Signo   Salt Rech Rech Acum Rech Rech",
          " Valor hasta aquí: 1, signo -            │ Dígitos FinD Rech Rech Acum Acep Rech",
          " Espacio/Enter: siguiente  Esc: el resto │ Cola    Salt Rech Rech Rech Acep Rech"},
         {"wwwwwwwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywwwwwwwwwww",
          "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
          "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyyyywwwwwwwwwwwwwwwwwwLLLLwwwwwwwwww",
          "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
          "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"}}},
      {"Error106ADigitAfterTheTrailingBlank",
       " 3 2",
       4,
       {{" Línea [ 3 2       ]  posición 4         │         Blan Más  Men  Díg  Fin  Otro",
          " El carácter «2», clase Dígito           │ Inicio  Salt Pos  Neg  Acum Rech Rech",
          " Cola ── Rechazar ──► RECHAZA            │ Signo   Salt Rech Rech Acum Rech Rech",
          " RECHAZADA con el error 106:             │ Dígitos FinD Rech Rech Acum Acep Rech",
          " en Cola no se admite la clase Dígito    │ Cola    Salt Rech Rech Rech Acep Rech"},
         {"wwwwwwwwwssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssswwwwwwwwww",
          "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
          "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
          "wyyyyyyyyyyyyyyyyyyyyyyyyyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
          "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyyywwwwwwwwwwwwwwwwwwwLLLLwwwwwwwwww"}}},
      {"Error201TheMagnitudePasses32767",
       "-32768",
       6,
       {{" Línea [-32768     ]  posición 6         │         Blan Más  Men  Díg  Fin  Otro",
          " El carácter «8», clase Dígito           │ Inicio  Salt Pos  Neg  Acum Rech Rech",
          " Dígitos ── Acumular ──► RECHAZA         │ Signo   Salt Rech Rech Acum Rech Rech",
          " RECHAZADA con el error 201:             │ Dígitos FinD Rech Rech Acum Acep Rech",
          " el valor absoluto 32768 pasa de 32767   │ Cola    Salt Rech Rech Rech Acep Rech"},
         {"wwwwwwwwwssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssswwwwwwwwww",
          "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
          "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
          "wyyyyyyyyyyyyyyyyyyyyyyyyyyywwwwwwwwwwwwwwwyyyyyyywwwwwwwwwwwwwwwwLLLLwwwwwwwwww",
          "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"}}},
};
// clang-format on

class StepPanelScreenTest : public ::testing::TestWithParam<PanelCase> {};

// Rows 21 to 25 as text and attributes. A rejection's error box is up by
// then, and its shadow falls on row 21.
TEST_P(StepPanelScreenTest, PanelCellForCell) {
  const PanelCase& c = GetParam();
  SteppedRun run(c.line, 6);
  run.f.machine.KeysAt(KeyTime(7) + 1000, {pc_key::kEnter});
  run.f.machine.TypeAt(KeyTime(7) + 60000, "N");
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

// Above the panel, each step leaves the screen as the default run leaves it
// after the same step; once the run is over, the whole screen is the
// default run's again.
TEST(StepPanelTest, ChangesNothingAboveItAndGoesAwayWithTheRun) {
  const std::string line = " -12";
  constexpr int kSteps = 5;
  SteppedRun stepped(line, kSteps);
  PlainRun plain(line);
  for (int step = 1; step <= kSteps; ++step) {
    plain.f.machine.SnapshotAt(PlainStepShownAt(step));
  }
  // The result window, before the answer.
  const std::uint64_t stepped_result = KeyTime(kSteps + 1) + 40000;
  const std::uint64_t plain_result = kReadingFrom + 40000;
  stepped.f.machine.SnapshotAt(stepped_result);
  plain.f.machine.SnapshotAt(plain_result);
  stepped.f.machine.TypeAt(stepped_result + 1, "N");
  plain.f.machine.TypeAt(plain_result + 1, "N");
  EXPECT_EQ(stepped.Run().exit_code, 0);
  EXPECT_EQ(plain.f.Run().exit_code, 0);

  for (int step = 1; step <= kSteps; ++step) {
    const auto stepped_rows = ScreenRows(stepped.Waiting(step));
    const auto plain_rows =
        ScreenRows(plain.f.machine.Snapshot(PlainStepShownAt(step)));
    for (int row = 1; row < kStepPanelTop; ++row) {
      EXPECT_EQ(stepped_rows[row - 1], plain_rows[row - 1])
          << "step " << step << ", row " << row;
      for (int column = 1; column <= kColumns; ++column) {
        EXPECT_EQ(PageAttr(stepped.Waiting(step), column, row),
                  PageAttr(plain.f.machine.Snapshot(PlainStepShownAt(step)),
                           column, row))
            << "step " << step << ", column " << column << ", row " << row;
      }
    }
  }
  EXPECT_EQ(
      testing::DescribeDifference(plain.f.machine.Snapshot(plain_result),
                                  stepped.f.machine.Snapshot(stepped_result)),
      "");
}

// Esc before the third character: no more stops, and the run ends as the
// default one would from there, three steps and the bar's last fill later.
TEST(StepPanelTest, EscReadsTheRestAtTheNormalPace) {
  SteppedRun run(" -12", 1);  // Space before characters 1 and 2
  run.f.machine.KeysAt(KeyTime(2), {pc_key::kEsc});
  const std::uint64_t steps_over = KeyTime(2) + 3 * kStepMs;
  const std::uint64_t run_over = steps_over + 57 * 500;
  run.f.machine.SnapshotAt(steps_over - kStepMs + 50);
  // A snapshot at an instant is taken before the program acts at it.
  run.f.machine.SnapshotAt(steps_over + 1);
  run.f.machine.SnapshotAt(run_over);
  run.f.machine.SnapshotAt(run_over + 1);
  run.f.machine.TypeAt(run_over + 1000, "N");
  EXPECT_EQ(run.Run().exit_code, 0);
  EXPECT_FALSE(run.f.machine.ScriptExhausted());

  // The panel goes on showing each step, without asking for keys.
  const PanelRows fourth =
      Panel(run.f.machine.Snapshot(steps_over - kStepMs + 50));
  EXPECT_TRUE(StartsWith(fourth.text[2], " Dígitos ── Acumular ──► Dígitos "));
  EXPECT_TRUE(StartsWith(fourth.text[4], std::string(41, ' ')));
  // It goes with the countdown, before the bar's last fill.
  EXPECT_EQ(Panel(run.f.machine.Snapshot(steps_over + 1)).text,
            std::vector<std::string>(5, std::string(kColumns, ' ')));
  const auto shows_result = [&run](std::uint64_t ms) {
    for (const std::string& row : ScreenRows(run.f.machine.Snapshot(ms))) {
      if (row.find("RESULTADOS") != std::string::npos) {
        return true;
      }
    }
    return false;
  };
  EXPECT_FALSE(shows_result(run_over));
  EXPECT_TRUE(shows_result(run_over + 1));
}

// Only Space, Enter and Esc answer; any other key, an extended one with its
// scan code, is dropped.
TEST(StepPanelTest, EnterStepsAndOtherKeysAreDropped) {
  ProgramFixture f;
  f.machine.KeysAt(kAboutEnterAt, {pc_key::kEnter});
  f.machine.TypeAt(kTypedAt, "7\r");
  f.machine.TypeAt(KeyTime(0), "x");
  f.machine.ExtendedKeyAt(KeyTime(0) + 100, pc_scan::kDown);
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
  EXPECT_TRUE(StartsWith(Panel(f.machine.Snapshot(KeyTime(3) - 1)).text[3],
                         " ACEPTADA: el valor es 7 "));
}

}  // namespace
}  // namespace zorvelan
