// SPDX-License-Identifier: GPL-3.0-or-later
// A nondeterministic automaton run by the whole program on the headless
// machine: its subset automaton on the run screen, and its step panel in
// the NFA's own states, cell for cell, with every current row and the
// cells read lit and the λ-closure (ε on the screen) said where it adds
// states; its steps in sets against a search written apart; the command
// line that takes it to the interactive program.
#include "step_mode/nfa_step_panel.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "app/program.hpp"
#include "constructions/nfa.hpp"
#include "constructions/nfa_running.hpp"
#include "messages/session.hpp"
#include "platform/platform.hpp"
#include "tests/support/lambda_string_nfa.hpp"
#include "tests/support/panel_run.hpp"
#include "tests/support/random_automata.hpp"

namespace zorvelan {
namespace {

using testing::KeyTime;
using testing::Panel;
using testing::PanelRows;
using testing::ScreenRows;
using testing::SteppedRun;

// Runs one small NFA through the whole program and compares what the screen shows at chosen
// moments with tables written by hand. NfaSteppedRun plans the keys and a snapshot, runs the
// program to its end, and only then do the tests look at the screens kept from it, so all that is
// to be pressed or seen must be planned before the run. The larger table is drawn straight from
// step records, without the program. The last test draws no screen: it follows random NFAs step by
// step and compares their sets with a plain search over the transitions.
Nfa PanelNfa() { return testing::LambdaStringNfa(); }

// Gives the NFA together with the deterministic automaton over its sets, which is what the program
// runs while the panel speaks of the NFA's own states.
NfaRunning PanelRunning() {
  NfaRunningMade made = MakeNfaRunning(PanelNfa());
  // EXPECT and not ASSERT, because a failing ASSERT returns without a value and this function has
  // one to return.
  EXPECT_TRUE(made.running);
  // What the optional holds would be copied without the move, as it is part of a local and not a
  // local itself.
  return std::move(*made.running);
}

// The whole program step by step over `line` with the NFA: Space at
// KeyTime(0) to KeyTime(line's length + 1), then Enter for an error box
// and "N"; a snapshot of the result window at `result_at`.
struct NfaSteppedRun {
  // The number of the last Space, not how many there are. For aab it is 4: key 0 leaves the panel
  // before the first character, keys 1 to 3 those of the three characters and key 4 that of the
  // end marker, five presses in all.
  explicit NfaSteppedRun(const std::string& line)
      : keys(static_cast<int>(line.size()) + 1), run(line, keys) {
    // The leaving keys and the snapshot are planned here because Run returns only when the program
    // has ended; after it there is no screen left to press on or to keep.
    run.ThenLeave(keys);
    run.f.machine.SnapshotAt(ResultAt());
    ProgramOptions options{.step_by_step = true};
    // Stored in the options first, so that the definition passed to Run is the one of this very
    // NFA and lives as long as the call.
    options.nondeterministic = PanelRunning();
    result = run.f.Run(options, options.nondeterministic->definition);
  }
  // Counted from the last Space, so a longer line moves the snapshot with it. The constructor
  // plans the snapshot at this time and the tests ask for it by the same call, so the two cannot
  // drift apart.
  std::uint64_t ResultAt() const { return KeyTime(keys) + 30000; }

  // Must stay declared before run: members are initialised in the order of declaration, and the
  // run is built from this number.
  int keys;
  SteppedRun run;
  ProgramResult result;
};

// A key's number is also the step shown: key 0 waits on the panel before anything is read, key 2
// on the one for the second character, and the key after the last character on the end marker. The
// set of abba empties at its fourth character, so key 4 shows the rejection there and no end
// marker follows. Text is UTF-8 and attributes have one letter a cell, so only the letters can be
// counted as columns.
struct NfaPanelCase {
  const char* name;
  const char* line;
  int key;  // the panel while the program waits for this key
  std::vector<std::string> text;
  std::vector<std::string> attributes;  // as AttributeRow's letters
};

// clang-format off
const std::vector<NfaPanelCase> kNfaPanels = {
      {"before the first character: the start's closure",
       "aab",
       0,
       {
           " Línea [aab        ] n.º 1, posición 1   │     a   b ε                          ",
           " Antes de leer el primer carácter,       │ p   p.1 - -                          ",
           " el autómata está en {p,s}               │ f*  -   f -                          ",
           " cierre ε: + {p} = {p,s}                 │ p.1 -   f -                          ",
           " Espacio/Intro: siguiente  Esc: el resto │ s   s   - p                          ",
       },
       {
           "wwwwwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwywwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywwwwwwwLwwwwwwwwwwwwwwwwwwwwwwwwww",
       }},
      {"a: the move and the closure that adds p",
       "aab",
       1,
       {
           " Línea [aab        ] n.º 1, posición 1   │     a   b ε                          ",
           " El carácter «a»                         │ p   p.1 - -                          ",
           " {p,s} ── «a» ──► {p.1,s}                │ f*  -   f -                          ",
           " cierre ε: + {p} = {p,p.1,s}             │ p.1 -   f -                          ",
           " Espacio/Intro: siguiente  Esc: el resto │ s   s   - p                          ",
       },
       {
           "wwwwwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywwwywwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywLLLwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywLLLwwwLwwwwwwwwwwwwwwwwwwwwwwwwww",
       }},
      {"a again from three states",
       "aab",
       2,
       {
           " Línea [aab        ] n.º 2, posición 2   │     a   b ε                          ",
           " El carácter «a»                         │ p   p.1 - -                          ",
           " {p,p.1,s} ── «a» ──► {p.1,s}            │ f*  -   f -                          ",
           " cierre ε: + {p} = {p,p.1,s}             │ p.1 -   f -                          ",
           " Espacio/Intro: siguiente  Esc: el resto │ s   s   - p                          ",
       },
       {
           "wwwwwwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywwwywwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywLLLwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywLLLwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywLLLwwwLwwwwwwwwwwwwwwwwwwwwwwwwww",
       }},
      {"b: the closure adds nothing",
       "aab",
       3,
       {
           " Línea [aab        ] n.º 3, posición 3   │     a   b ε                          ",
           " El carácter «b»                         │ p   p.1 - -                          ",
           " {p,p.1,s} ── «b» ──► {f}                │ f*  -   f -                          ",
           " {f} tiene el estado final f             │ p.1 -   f -                          ",
           " Espacio/Intro: siguiente  Esc: el resto │ s   s   - p                          ",
       },
       {
           "wwwwwwwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwywwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       }},
      {"the end marker: accepted",
       "aab",
       4,
       {
           " Línea [aab        ] n.º 4, posición 4   │     a   b ε                          ",
           " La marca de fin                         │ p   p.1 - -                          ",
           " {f} ── fin ──► ACEPTA                   │ f*  -   f -                          ",
           " ACEPTADA: {f} tiene el estado final f   │ p.1 -   f -                          ",
           " Espacio/Intro: terminar                 │ s   s   - p                          ",
       },
       {
           "wwwwwwwwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       }},
      {"the set empties at the fourth character",
       "abba",
       4,
       {
           " Línea [abba       ] n.º 4, posición 4   │     a   b ε                          ",
           " El carácter «a»                         │ p   p.1 - -                          ",
           " {f} ── «a» ──► {}                       │ f*  -   f -                          ",
           " RECHAZADA: ningún estado de {f} lee     │ p.1 -   f -                          ",
           " «a»: el conjunto queda vacío            │ s   s   - p                          ",
       },
       {
           "wwwwwwwwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywLLLwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wyyyyyyyyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       }},
      {"the line ends without a final state",
       "a",
       2,
       {
           " Línea [a          ] n.º 2, posición 2   │     a   b ε                          ",
           " La marca de fin                         │ p   p.1 - -                          ",
           " {p,p.1,s} ── fin ──► RECHAZA            │ f*  -   f -                          ",
           " RECHAZADA: la línea termina en          │ p.1 -   f -                          ",
           " {p,p.1,s}, sin ningún estado final      │ s   s   - p                          ",
       },
       {
           "wwwwwwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wyyyyyyyyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       }},
};
// clang-format on

TEST(NfaStepPanelTest, EveryStepCellForCell) {
  // The order of the cases follows the line, but none leans on the one before: each runs the
  // program again from the start.
  for (const NfaPanelCase& expected : kNfaPanels) {
    SCOPED_TRACE(expected.name);
    const NfaSteppedRun stepped(expected.line);
    // Looks back at a moment of the finished run: the panel as it stood while the program waited
    // for that key.
    const PanelRows panel = Panel(stepped.run.Waiting(expected.key));
    EXPECT_EQ(panel.text, expected.text);
    // This is where the rows and cells read are checked. For the b of aab the names p, p.1 and s
    // are lit with their three cells under b, two of which hold only a dash, and the ε column
    // stays dark because the closure adds nothing. At the first a the closure does add p, so the ε
    // heading and the ε cell of s are lit as well.
    EXPECT_EQ(panel.attributes, expected.attributes);
  }
}

// The whole screen where the set empties: the rejection's error box
// above the run window, raised to leave the panel in sight, its reason in
// the NFA's sets as the panel's, and the panel with the set it was taken
// in lit.
TEST(NfaStepPanelTest, TheWholeScreenWhereTheSetEmpties) {
  const NfaSteppedRun stepped("abba");
  // Key 4 of abba is the step for its last a, where {f} has nowhere to go.
  const VideoPage& page = stepped.run.Waiting(4);
  // clang-format off
  const std::vector<std::string> text = {
      " ╔════════════════════════════════════╗                                         ",
      " ║        ZORVELAN [Ver: 2.0]         ║                                         ",
      " ║ Hecho por el Equipo Zorvelan, 2026 ║                                         ",
      " ╚════════════════════════════════════╝                                         ",
      "                                                                                ",
      "                                                                                ",
      "                                                                                ",
      "          ╔═════════════════════ MENSAJE DE ERROR ════════════════════╗         ",
      "       ╔══║                                                           ║         ",
      "       ║  ║                    \" Línea Rechazada \"                    ║         ",
      "       ║ ╔║                                                           ║         ",
      "       ║ ║║  Ningún estado de {f} lee «a»: el conjunto queda vacío.   ║         ",
      "       ║ ║║                                                           ║         ",
      "       ║ ║║                                                           ║         ",
      "       ║ ╚║                                                           ║         ",
      "       ║  ║                                                           ║         ",
      "       ║ E║                                                           ║         ",
      "       ║  ╚═══════════════════════════════════════════════════════════╝         ",
      "       ╚═[Esc]════════════════════════════════════════════[F1] Ayuda═╝          ",
      "                                                                                ",
      " Línea [abba       ] n.º 4, posición 4   │     a   b ε                          ",
      " El carácter «a»                         │ p   p.1 - -                          ",
      " {f} ── «a» ──► {}                       │ f*  -   f -                          ",
      " RECHAZADA: ningún estado de {f} lee     │ p.1 -   f -                          ",
      " «a»: el conjunto queda vacío            │ s   s   - p                          ",
  };
  // The last five rows are the panel's and repeat those of the abba case in kNfaPanels, so a
  // change in the panel's colours has to be made in both tables.
  const std::vector<std::string> attributes = {
      "?LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL?????????????????????????????????????????",
      "sLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL?????????????????????????????????????????",
      "sLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL?????????????????????????????????????????",
      "sLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL?????????????????????????????????????????",
      "ssssssssssssssssssssssssssssssssssssss??????????????????????????????????????????",
      "????????????????????????????????????????????????????????????????????????????????",
      "????????????????????????????????????????????????????????????????????????????????",
      "????????????????????????????????????????????????????????????????????????????????",
      "?????????s??????????????????????????????????????????????????????????????????????",
      "??????s??s??????????????????????????????????????????????????????????????????????",
      "??????s??s??????????????????????????????????????????????????????????????????????",
      "??????s?ss??????????????????????????????????????????????????????????????????????",
      "??????s?ss??????????????????????????????????????????????????????????????????????",
      "??????s?ss??????????????????????????????????????????????????????????????????????",
      "??????s?ss??????????????????????????????????????????????????????????????????????",
      "??????s?ss??????????????????????????????????????????????????????????????????????",
      "??????s??s??????????????????????????????????????????????????????????????????????",
      "??????s??s??????????????????????????????????????????????????????????????????????",
      "??????s??sssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss??????????",
      "??????sssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss???????????",
      "wwwwwwwwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
      "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
      "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywLLLwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
      "wyyyyyyyyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
      "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
  };
  // clang-format on
  EXPECT_EQ(ScreenRows(page), text);
  // ScreenRows gives the text of the whole page at once, but attributes come one row at a time, by
  // row numbers that start at 1; a loop from 0 would be one row off.
  std::vector<std::string> shown;
  for (int row = 1; row <= kRows; ++row) {
    shown.push_back(testing::AttributeRow(page, row));
  }
  // Compared as one table, after the text, so that a failure prints all the rows and both
  // differences are seen in one run.
  EXPECT_EQ(shown, attributes);
}

// Without the panel too the error box says the rejection in the sets:
// where the set empties, and where the line ends without a final state.
TEST(NfaStepPanelTest, WithoutThePanelTheBoxSaysTheSets) {
  // The sentences are looked for one by one, each within a single row of the screen.
  struct Case {
    const char* line;
    std::vector<const char*> said;
  };
  // The two ways to be rejected. Neither p nor s reads b, so ba ends at its first letter and its a
  // is never reached. The line a is read to its end, but {p,p.1,s} lacks f, the only final state.
  for (const Case& c :
       {Case{"ba",
             {"Ningún estado de {p,s} lee «b»: el conjunto queda vacío."}},
        Case{"a",
             {"La línea termina en {p,p.1,s}, sin ningún estado final."}}}) {
    SCOPED_TRACE(c.line);
    // Set up by hand because NfaSteppedRun always runs step by step, and here the panel must be
    // absent. The times below are all planned before Run, as there.
    testing::ProgramFixture f;
    // The screen starts as blanks in grey on black, so nothing but the program's own output can
    // hold the words sought.
    f.machine.FillScreen(' ', 0x07);
    f.machine.KeysAt(testing::kAboutEnterAt, {pc_key::kEnter});
    f.machine.TypeAt(testing::kTypedAt, std::string(c.line) + "\r");
    // The time must fall after the line has been typed and before the Enter 1000 later that closes
    // the box; outside that stretch the snapshot would miss the message.
    constexpr std::uint64_t kBoxUp = testing::kTypedAt + 25000;
    f.machine.SnapshotAt(kBoxUp);
    f.machine.KeysAt(kBoxUp + 1000, {pc_key::kEnter});
    f.machine.TypeAt(kBoxUp + 60000, "N");
    // With step_by_step left at its default the program draws no panel, and the NFA in the options
    // is what lets the box name sets of its states.
    ProgramOptions options;
    options.nondeterministic = PanelRunning();
    // A rejected line is an ordinary end for the interactive program, so the exit code is 0 for
    // both.
    EXPECT_EQ(f.Run(options, options.nondeterministic->definition).exit_code,
              0);
    // The rows are joined with line ends: one search covers the whole screen, no sentence can
    // match across two rows, and a failure prints the screen as it looked.
    std::string screen;
    for (const std::string& row : ScreenRows(f.machine.Snapshot(kBoxUp))) {
      screen += row + "\n";
    }
    for (const char* words : c.said) {
      EXPECT_NE(screen.find(words), std::string::npos) << screen;
    }
  }
}

// The result windows give the verdict as for a deterministic automaton:
// the stop at the character where the set empties, counted from 1.
TEST(NfaStepPanelTest, TheResultWindowsGiveTheVerdict) {
  // The words sought leave out the rest of the row, so the frame of the window and its padding are
  // free to change.
  struct Case {
    const char* line;
    const char* result;
  };
  // Position 4 of abba is the letter at which the set empties. Position 2 of a is one past its
  // only letter, the place of the end marker, since the line is read whole and fails only there.
  for (const Case& c : {Case{"aab", "LA LINEA ES ACEPTADA"},
                        Case{"abba", "EL AUTOMATA SE DETUVO EN LA POSICION: 4"},
                        Case{"a", "EL AUTOMATA SE DETUVO EN LA POSICION: 2"}}) {
    SCOPED_TRACE(c.line);
    const NfaSteppedRun stepped(c.line);
    const std::vector<std::string> rows =
        ScreenRows(stepped.run.f.machine.Snapshot(stepped.ResultAt()));
    // The vector counts from 0, so this is the ninth row of the screen, and it is printed on
    // failure to show what stood there instead.
    EXPECT_NE(rows[8].find(c.result), std::string::npos) << rows[8];
    // As for the box above, being rejected is no error of the program.
    EXPECT_EQ(stepped.result.exit_code, 0);
  }
}

// The introduction speaks of the NFA: its letters, ε, its states in their
// order and the one it starts in.
TEST(NfaStepPanelTest, TheIntroductionNamesTheNfa) {
  const NfaSteppedRun stepped("aab");
  // One unit of time before the introduction is closed, when it is complete and still on the
  // screen.
  const std::vector<std::string> rows = ScreenRows(
      stepped.run.f.machine.Snapshot(testing::kIntroductionClosedAt - 1));
  EXPECT_NE(rows[7].find("a, b, ε (sin leer nada)"), std::string::npos)
      << rows[7];
  // The start is named on its own because the list in the next row does not tell it: the states
  // keep the NFA's order, where s comes last, and only the final one has a mark, the star of f.
  EXPECT_NE(rows[9].find("Tiene cuatro estados; empieza en s:"),
            std::string::npos)
      << rows[9];
  EXPECT_NE(rows[10].find("p, f*, p.1, s"), std::string::npos) << rows[10];
}

// Past four states the table shows the current rows and says so.
TEST(NfaStepPanelTest, ALargerTableShowsTheCurrentRows) {
  // Seven states, e0 to e6, and only e6 is final. The panel has five rows: one goes to the
  // headings, and when the table does not fit another goes to the notice, which leaves three for
  // states. The four states of PanelNfa still fit without a notice.
  Nfa nfa;
  for (int s = 0; s < 7; ++s) {
    AddNfaState(nfa, "e" + std::to_string(s), s == 6);
  }
  // e0 reads x to every state: five current rows, three shown.
  for (NfaStateId to = 0; to < 7; ++to) {
    AddNfaTransition(nfa, 0, to, "x");
  }
  // Only e1 reads y, so from all seven states the set shrinks to {e1}, and every other row shows a
  // dash under y. No transition is a λ, so the table has no ε column.
  AddNfaTransition(nfa, 1, 1, "y");
  NfaRunning running = *MakeNfaRunning(nfa).running;
  // The records are filled by hand as a run would leave them: the character, its class, and the
  // states of the deterministic automaton before and after it. NfaStepPanelAfter takes its sets
  // from these, so each has to agree with the others.
  StepRecord first;
  first.index = 1;
  first.character = 'x';
  first.char_class = running.definition.class_of['x'];
  first.state_before = running.definition.start_state;
  // The entry must exist to be followed: e0 reads x.
  first.state_after =
      running.definition.Entry(first.state_before, first.char_class)
          ->next_state;
  // Here only e0 is current before the step, so a single row is shown although the step leads to
  // seven states: the rows are those the character is read from.
  const StepPanelBand after =
      NfaStepPanelAfter("xy", running, first, StepPanelPrompt::kNext);
  StepRecord second;
  second.index = 2;
  second.character = 'y';
  second.char_class = running.definition.class_of['y'];
  // Chained to the first step, so the second starts from the set of all seven states. That makes
  // seven current rows for three places, and the notice says 3 of 7.
  second.state_before = first.state_after;
  second.state_after =
      running.definition.Entry(second.state_before, second.char_class)
          ->next_state;
  const StepPanelBand from_all =
      NfaStepPanelAfter("xy", running, second, StepPanelPrompt::kNext);
  // No program runs here; a session over the headless machine is enough to draw a band, and the
  // cells are read back directly.
  testing::ProgramFixture f;
  f.machine.FillScreen(' ', 0x07);
  Platform platform(f.machine, f.heap_bytes);
  Session session(platform);
  after.Show(session);
  EXPECT_EQ(Panel(f.machine.Cells()).text,
            (std::vector<std::string>{
                " Línea [xy         ] n.º 1, posición 1   │     x         "
                "             y         ",
                " El carácter «x»                         │ e0  {e0,e1,e2,"
                "e3,e4,e5,e6} -         ",
                " {e0} ── «x» ──► {e0,e1,e2,e3,e4,e5,e6}  │ tabla de 7 es"
                "tados: filas actuales   ",
                " el conjunto tiene el estado final e6    │              "
                "                        ",
                " Espacio/Intro: siguiente  Esc: el resto │              "
                "                        ",
            }));
  // Drawn over the first band on the same screen. All the cells of the five rows are compared, so
  // anything left from the first, such as its notice in the third row, would show.
  from_all.Show(session);
  EXPECT_EQ(Panel(f.machine.Cells()).text,
            (std::vector<std::string>{
                " Línea [xy         ] n.º 2, posición 2   │     x         "
                "             y         ",
                " El carácter «y»                         │ e0  {e0,e1,e2,"
                "e3,e4,e5,e6} -         ",
                " {e0,e1,e2,e3,e4,e5,e6} ── «y» ──► {e1}  │ e1  -        "
                "              e1        ",
                " {e1} no tiene ningún estado final       │ e2  -        "
                "              -         ",
                " Espacio/Intro: siguiente  Esc: el resto │ filas actuales:"
                " 3 de 7 (tabla de 7)  ",
            }));
}

// The sets of each step of the subset automaton's run against a search of
// the NFA's transitions written apart, on random NFAs with λ and strings,
// every line of up to five letters: the set before and after each
// character, where the set empties, and the verdict.
TEST(NfaStepPanelTest, StepsInSetsAgreeWithASearch) {
  // The seed is fixed, so the generator starts from the same point each time and a failing trial
  // can be run again by its number.
  std::mt19937 random(28);
  for (int trial = 0; trial < 40; ++trial) {
    SCOPED_TRACE(trial);
    // The two sizes go from 2 to 6 and from 3 to 11. As 5 and 9 have no common factor, a pair of
    // sizes would come back only after 45 trials, so all 40 are different.
    const testing::RawNfa raw =
        testing::RandomRawNfa(random, 2 + trial % 5, 3 + trial % 9, "ab");
    // Both forms are kept: the search below walks the transitions of nfa, while the final verdict
    // is asked of raw, so a slip in turning one into the other would show as well.
    const Nfa nfa = testing::NfaOf(raw);
    NfaRunningMade made = MakeNfaRunning(nfa);
    ASSERT_TRUE(made.running);
    const NfaRunning& running = *made.running;
    // The search's closure: every state λ-transitions reach, as listed.
    const auto close = [&nfa](std::vector<bool> in) {
      // Passes over the list until one adds nothing. One pass is not enough when a transition
      // stands before the one that makes it usable: with q to r listed ahead of p to q, the first
      // pass from p adds only q and the second adds r. Each pass but the last adds a state, so the
      // loop ends.
      for (bool grew = true; grew;) {
        grew = false;
        for (const NfaTransition& t : nfa.transitions) {
          // A transition with no character to read is a λ. Testing the target too keeps a cycle of
          // λ-transitions from setting grew for ever.
          if (!t.read && in[t.from] && !in[t.to]) {
            in[t.to] = grew = true;
          }
        }
      }
      return in;
    };
    // Turns a set into the form the search uses, one flag for each state, so the two compare by
    // membership and the order of states plays no part.
    const auto bits = [&nfa](const StateSet& set) {
      std::vector<bool> in(nfa.states.size());
      set.ForEach([&in](std::size_t s) { in[s] = true; });
      return in;
    };
    for (const std::string& line : testing::AllLines("ab", 5)) {
      std::vector<bool> current(nfa.states.size());
      current[nfa.start] = true;
      // The run starts in the closure of the start state, not in that state alone; without this
      // line the first comparison would fail wherever a λ leaves the start.
      current = close(current);
      AutomatonRun run = StartRun(line, running.definition);
      BlankCounters blanks;
      bool emptied = false;
      bool accepted = false;
      std::size_t steps = 0;
      // The function is called once for each step and carries current from one to the next. An
      // ASSERT that fails inside it returns from that call only, and the run goes on with the next
      // step.
      RunSteps(run, blanks, running.definition,
               [&](const StepRecord& step, const AutomatonRun&) {
                 ++steps;
                 const NfaStepSets sets = NfaStepOf(running, step);
                 // Compared before current changes: it still holds the closed set the last step
                 // left, so this also checks that each step starts where the one before ended.
                 ASSERT_EQ(bits(sets.before), current) << line;
                 // The end marker reads no character, so there is nothing to search; it only tells
                 // the verdict. A line whose set empties never gets here, and accepted keeps its
                 // first value, false.
                 if (sets.end_marker) {
                   accepted = step.error_code == 0;
                   return;
                 }
                 // Starts empty at each character: a state stays in the set only if some
                 // transition leads to it.
                 std::vector<bool> next(nfa.states.size());
                 for (const NfaTransition& t : nfa.transitions) {
                   if (t.read == static_cast<std::uint8_t>(step.character) &&
                       current[t.from]) {
                     next[t.to] = true;
                   }
                 }
                 // Checked before the closure, since the panel shows the two apart: from {p,s} the
                 // a of PanelNfa moves to {p.1,s}, and only the closure adds p.
                 ASSERT_EQ(bits(sets.moved), next) << line;
                 current = close(next);
                 ASSERT_EQ(bits(sets.after), current) << line;
                 // The closure of an empty set is empty, so no state left here means that no
                 // current state read the character.
                 emptied = std::find(current.begin(), current.end(), true) ==
                           current.end();
                 // Holds both ways: the run must stop at the character that empties the set and
                 // must not stop at any other.
                 ASSERT_EQ(step.done, emptied) << line;
               });
      // A third opinion on the whole line, worked out from raw without the sets followed above.
      EXPECT_EQ(accepted, testing::RawAccepts(raw, line)) << line;
      // A line whose set never empties takes one step for each character and one for the end
      // marker, so aab would take 4.
      EXPECT_EQ(steps, emptied ? steps : line.size() + 1) << line;
    }
  }
}

}  // namespace
}  // namespace zorvelan
