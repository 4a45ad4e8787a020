// SPDX-License-Identifier: GPL-3.0-or-later
// The step mode's introduction on the whole program: the window over the
// main window, cell for cell, once, before the first line; the keys that
// close it and those it drops; the screen as the default program has it
// once it is closed.
#include "step_mode/step_mode_introduction.hpp"

#include <gtest/gtest.h>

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

constexpr std::uint64_t kShownAt = kMainWindowShownAt + 10;
constexpr std::uint8_t kText = 0x1F;     // white on blue
constexpr std::uint8_t kHeading = 0x1E;  // yellow on blue
constexpr std::uint8_t kIntroductionShadow = 0x08;

bool ShowsIntroduction(const VideoPage& page) {
  return ScreenRows(page)[0].find(" El autómata, paso a paso ") !=
         std::string::npos;
}

// clang-format off
const std::vector<std::string> kWindowRows = {
      " ╔═════════════════════════ El autómata, paso a paso ═════════════════════════╗ ",
      " ║                                                                            ║ ",
      " ║   Este autómata lee la línea carácter a carácter y, tras el último, una    ║ ",
      " ║   marca de fin, para decidir si es un entero entre -32767 y 32767.         ║ ",
      " ║                                                                            ║ ",
      " ║   Cada carácter es de una de seis clases:                                  ║ ",
      " ║     blanco  el espacio                 dígito  del 0 al 9                  ║ ",
      " ║     más     el signo +                 fin     la marca tras el último     ║ ",
      " ║     menos   el signo -                 otro    cualquier otro carácter     ║ ",
      " ║                                                                            ║ ",
      " ║   El autómata está siempre en uno de cuatro estados:                       ║ ",
      " ║     Inicio   solo ha leído blancos                                         ║ ",
      " ║     Signo    ha leído un signo y aún ningún dígito                         ║ ",
      " ║     Dígitos  ha leído algún dígito y ningún blanco tras él                 ║ ",
      " ║     Cola     ha leído blancos tras los dígitos                             ║ ",
      " ║                                                                            ║ ",
      " ║   En cada paso, una tabla con un estado por fila y una clase por columna   ║ ",
      " ║   da la acción: saltar, tomar el signo, acumular, pasar a la cola,         ║ ",
      " ║   aceptar o rechazar. La posición de un error no cuenta los blancos.       ║ ",
      " ║                                                                            ║ ",
      " ║   Espacio/Intro: siguiente carácter      Esc: el resto sin detenerse       ║ ",
      " ║                                                                            ║ ",
      " ╚══════════════════════════════════════════════════════ Intro/Esc: empezar ══╝ "
};
// clang-format on

// The rows whose text is a heading, and the text's length from column 6.
struct HeadingRow {
  int row;
  int length;
};
constexpr HeadingRow kHeadingRows[] = {{6, 39}, {11, 50}, {21, 66}};

TEST(StepModeIntroductionTest, WindowCellForCell) {
  ProgramFixture f;
  f.machine.KeysAt(kAboutEnterAt, {pc_key::kEnter});
  f.machine.SnapshotAt(kShownAt);
  f.machine.KeysAt(kShownAt + 1000, {pc_key::kEsc});
  f.machine.KeysAt(kShownAt + 2000, {pc_key::kEsc});  // leaves from the field
  EXPECT_EQ(f.Run({.step_by_step = true, .fast = false}).exit_code, 0);

  const VideoPage& shown = f.machine.Snapshot(kShownAt);
  const std::vector<std::string> rows = ScreenRows(shown);
  ASSERT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 23),
            kWindowRows);
  for (int row = 1; row <= 23; ++row) {
    for (int column = 2; column <= 79; ++column) {
      bool heading = false;
      for (const HeadingRow& h : kHeadingRows) {
        heading =
            heading || (row == h.row && column >= 6 && column < 6 + h.length);
      }
      ASSERT_EQ(PageAttr(shown, column, row), heading ? kHeading : kText)
          << "column " << column << ", row " << row;
    }
  }
  // The shadow down the first column and along row 24, clear of row 25.
  for (int row = 2; row <= 24; ++row) {
    EXPECT_EQ(PageAttr(shown, 1, row), kIntroductionShadow) << "row " << row;
  }
  for (int column = 1; column <= 78; ++column) {
    EXPECT_EQ(PageAttr(shown, column, 24), kIntroductionShadow)
        << "column " << column;
    EXPECT_NE(PageAttr(shown, column, 25), kIntroductionShadow)
        << "column " << column;
  }
}

// Enter and Esc close the window; every other key is dropped, an extended
// one with its scan code. Closed, it leaves the screen the default program
// shows at the same moment.
TEST(StepModeIntroductionTest, EnterOrEscClosesItAndOtherKeysAreDropped) {
  struct Row {
    const char* name;
    std::vector<std::uint8_t> codes;
    bool closes;
  };
  const Row rows[] = {
      {"Enter", {pc_key::kEnter}, true},
      {"Esc", {pc_key::kEsc}, true},
      {"Space", {pc_key::kSpace}, false},
      {"x", {'x'}, false},
      {"F1", {pc_key::kExtended, pc_scan::kF1}, false},
      // A scan code that equals Enter's character code is not an Enter.
      {"extended 13", {pc_key::kExtended, pc_key::kEnter}, false},
  };
  const std::uint64_t key_at = kShownAt + 1000;
  const std::uint64_t looked_at = key_at + 500;
  const std::uint64_t enter_at = key_at + 1000;
  const std::uint64_t at_the_field = enter_at + 500;

  ProgramFixture plain;
  plain.machine.KeysAt(kAboutEnterAt, {pc_key::kEnter});
  plain.machine.SnapshotAt(at_the_field);
  plain.machine.KeysAt(at_the_field + 1, {pc_key::kEsc});
  EXPECT_EQ(plain.Run().exit_code, 0);

  for (const Row& row : rows) {
    ProgramFixture f;
    f.machine.KeysAt(kAboutEnterAt, {pc_key::kEnter});
    for (const std::uint8_t code : row.codes) {
      f.machine.KeysAt(key_at, {code});
    }
    f.machine.SnapshotAt(looked_at);
    // A later Enter closes what the key did not; after a key that closed
    // it, it would leave the program from the field.
    if (!row.closes) {
      f.machine.KeysAt(enter_at, {pc_key::kEnter});
    }
    f.machine.SnapshotAt(at_the_field);
    f.machine.KeysAt(at_the_field + 1, {pc_key::kEsc});
    EXPECT_EQ(f.Run({.step_by_step = true, .fast = false}).exit_code, 0)
        << row.name;
    EXPECT_FALSE(f.machine.ScriptExhausted()) << row.name;
    EXPECT_EQ(ShowsIntroduction(f.machine.Snapshot(looked_at)), !row.closes)
        << row.name;
    EXPECT_EQ(testing::DescribeDifference(plain.machine.Snapshot(at_the_field),
                                          f.machine.Snapshot(at_the_field)),
              "")
        << row.name;
  }
}

}  // namespace
}  // namespace zorvelan
