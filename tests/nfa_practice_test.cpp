// SPDX-License-Identifier: GPL-3.0-or-later
// The practice with a nondeterministic automaton, the whole program on the
// headless machine: before each character the student toggles the states
// of the next set with their keys and confirms with Intro, at the end says
// whether the line is accepted; the marks, a wrong set with what it lacks
// and what it has too many of, the empty set as the right answer where the
// line is rejected, the session's total and the report's row.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/program.hpp"
#include "constructions/nfa.hpp"
#include "constructions/nfa_running.hpp"
#include "platform/cp437.hpp"
#include "tests/support/automaton_files.hpp"
#include "tests/support/lambda_string_nfa.hpp"
#include "tests/support/practice_run.hpp"
#include "tests/support/scratch_folder.hpp"

namespace zorvelan {
namespace {

using testing::Panel;
using testing::PanelRows;
using testing::PracticeRun;

// The keys of testing::LambdaStringNfa's states: 1 p, 2 f, 3 p.1 (the
// string's own state) and 4 s.
Nfa PracticedNfa() { return testing::LambdaStringNfa(); }

// A line and the keys pressed while it is practised, in order. A key's place in the list, counted
// from 0, is the number by which the panels below name it: in kAab key 3 is the first Intro and
// key 6 the Space after the wrong set. Adding or dropping a key therefore shifts the number of
// every panel after it.
struct NfaPracticeScript {
  const char* line;
  std::vector<std::uint8_t> keys;
};

// clang-format off
// "aab": the first set right (p, p.1 and s toggled on, in any order, then
// Intro), the second wrong ({p} alone, Space after the mark), the third
// right, and the end: S, the line is accepted.
const NfaPracticeScript kAab = {
    "aab", {'1', '3', '4', '\r', '1', '\r', ' ', '2', '\r', 'S', ' '}};
// "abba" rejected at its fourth character, whose set is empty: Intro with
// nothing chosen is right, {f} is wrong; Enter closes the error box.
const NfaPracticeScript kAbbaRight = {
    "abba", {'1', '3', '4', '\r', '2', '\r', '2', '\r', '\r', '\r'}};
// The first three answers are those of kAbbaRight, so the two scripts part at key 8. There 2
// chooses f, key 9 confirms {f} where the right set is empty, key 10 leaves the mark and key 11
// closes the error box. The wrong answer costs one key more than the toggle itself, the Space,
// which a right answer does without.
const NfaPracticeScript kAbbaWrong = {
    "abba", {'1', '3', '4', '\r', '2', '\r', '2', '\r', '2', '\r', ' ', '\r'}};
// clang-format on

ProgramResult RunNfaPractice(PracticeRun& run, ProgramOptions options = {}) {
  // Callers set only what they need, such as the report's path; the automaton is put into their
  // options here, so each test practises the same one.
  NfaRunningMade made = MakeNfaRunning(PracticedNfa());
  options.nondeterministic = std::move(made.running);
  // Read from the options and not from made, whose running has just been moved from. This is the
  // deterministic automaton over sets of states, and the program gets it beside the NFA it was
  // made from.
  const AutomatonDefinition definition = options.nondeterministic->definition;
  return run.Run(options, definition);
}

// One moment of a practice and the five rows of the panel at that moment. The name also picks the
// script, so it must be one the test below knows. The text is UTF-8, where í or │ takes several
// bytes, while the attributes have one letter for each cell; a column is found by counting
// characters in the first and letters in the second. In the first row of aab at key 0 the L is the
// ninth letter, over the first a of the line.
struct NfaPracticePanel {
  const char* name;
  int key;  // the panel while the program waits for it; -1 after the run
  std::vector<std::string> text;
  std::vector<std::string> attributes;
};

// clang-format off
const std::vector<NfaPracticePanel> kNfaPracticePanels = {
      {"aab", 0,
       {
           " Línea [aab        ] n.º 1, posición 1   │     a   b ε                          ",
           " En {p,s}, «a»: ¿a qué estados?          │ p   p.1 - -                          ",
           " 1 p  2 f  3 p.1  4 s                    │ f*  -   f -                          ",
           " Elegidos: {}  Intro: confirma           │ p.1 -   f -                          ",
           " Esc: el resto sin preguntar             │ s   s   - p                          ",
       },
       {
           "wwwwwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wyyyyyyyyyyyyyyyyyyyyyyyyyyyyyywwwwwwwwwwwwyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       }},
      {"aab", 3,
       {
           " Línea [aab        ] n.º 1, posición 1   │     a   b ε                          ",
           " En {p,s}, «a»: ¿a qué estados?          │ p   p.1 - -                          ",
           " 1 p  2 f  3 p.1  4 s                    │ f*  -   f -                          ",
           " Elegidos: {p,p.1,s}  Intro: confirma    │ p.1 -   f -                          ",
           " Esc: el resto sin preguntar             │ s   s   - p                          ",
       },
       {
           "wwwwwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wyyyyyyyyyyyyyyyyyyyyyyyyyyyyyywwwwwwwwwwwwyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       }},
      {"aab", 6,
       {
           " Línea [aab        ] n.º 2, posición 2   │     a   b ε                          ",
           " No: {p,p.1,s} (cierre ε: + {p})         │ p   p.1 - -                          ",
           " {p,p.1,s} ── «a» ──► {p.1,s}            │ f*  -   f -                          ",
           " Elegiste {p}: faltan p.1, s.            │ p.1 -   f -                          ",
           " Espacio/Intro: seguir  Esc: el resto    │ s   s   - p                          ",
       },
       {
           "wwwwwwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywwwywwwwwwwwwwwwwwwwwwwwwwwwww",
           "wyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyywwwwwwwwwwwyyywLLLwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywLLLwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywLLLwwwLwwwwwwwwwwwwwwwwwwwwwwwwww",
       }},
      {"aab", 9,
       {
           " Línea [aab        ] n.º 4, posición 4   │     a   b ε                          ",
           " En {f}, fin: ¿acepta?                   │ p   p.1 - -                          ",
           " S acepta  N rechaza                     │ f*  -   f -                          ",
           "                                         │ p.1 -   f -                          ",
           " ¡Bien! Aciertos: 2 de 3  Esc: el resto  │ s   s   - p                          ",
       },
       {
           "wwwwwwwwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wyyyyyyyyyyyyyyyyyyyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       }},
      {"aab", -1,
       {
           " Línea [aab        ] n.º 4, posición 4   │     a   b ε                          ",
           " ¡Bien! ACEPTA                           │ p   p.1 - -                          ",
           " {f} tiene el estado final f             │ f*  -   f -                          ",
           "                                         │ p.1 -   f -                          ",
           " Esta línea: 3 de 4 pasos acertados      │ s   s   - p                          ",
       },
       {
           "wwwwwwwwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wyyyyyyyyyyyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       }},
      {"abba right", 8,
       {
           " Línea [abba       ] n.º 4, posición 4   │     a   b ε                          ",
           " En {f}, «a»: ¿a qué estados?            │ p   p.1 - -                          ",
           " 1 p  2 f  3 p.1  4 s                    │ f*  -   f -                          ",
           " Elegidos: {}  Intro: confirma           │ p.1 -   f -                          ",
           " ¡Bien! Aciertos: 3 de 3  Esc: el resto  │ s   s   - p                          ",
       },
       {
           "wwwwwwwwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wyyyyyyyyyyyyyyyyyyyyyyyyyyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       }},
      {"abba right", -1,
       {
           " Línea [abba       ] n.º 4, posición 4   │     a   b ε                          ",
           " ¡Bien! {}                               │ p   p.1 - -                          ",
           " {f} ── «a» ──► {}                       │ f*  -   f -                          ",
           " el conjunto queda vacío: se rechaza     │ p.1 -   f -                          ",
           " Esta línea: 4 de 4 pasos acertados      │ s   s   - p                          ",
       },
       {
           "wwwwwwwwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wyyyyyyyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywLLLwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       }},
      {"abba wrong", -1,
       {
           " Línea [abba       ] n.º 4, posición 4   │     a   b ε                          ",
           " No: {}                                  │ p   p.1 - -                          ",
           " {f} ── «a» ──► {}                       │ f*  -   f -                          ",
           " Elegiste {f}: sobra f.                  │ p.1 -   f -                          ",
           " Esta línea: 3 de 4 pasos acertados      │ s   s   - p                          ",
       },
       {
           "wwwwwwwwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wyyyyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyywLLLwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       }},

};
// clang-format on

TEST(NfaPracticeTest, EveryTurnCellForCell) {
  // Each panel replays its whole script from the start, so the panels do not depend on each other
  // or on their order in the table.
  for (const NfaPracticePanel& expected : kNfaPracticePanels) {
    // A std::string, so that the comparisons below look at the characters and not at the addresses
    // of two literals.
    const std::string name = expected.name;
    SCOPED_TRACE(name + ", key " + std::to_string(expected.key));
    // A name that is neither of the first two falls through to kAbbaWrong, so a panel for a new
    // script needs a branch of its own here.
    const NfaPracticeScript& script = name == "aab"          ? kAab
                                      : name == "abba right" ? kAbbaRight
                                                             : kAbbaWrong;
    PracticeRun run(script.line, script.keys);
    (void)RunNfaPractice(run);
    // A key from 0 up asks for the panel as it stood before that key was taken: at key 3 of aab
    // the three states are chosen but not yet confirmed. The last panel has no key waiting after
    // it, hence the -1.
    const PanelRows panel = Panel(expected.key >= 0 ? run.Waiting(expected.key)
                                                    : run.AfterTheRun());
    EXPECT_EQ(panel.text, expected.text);
    // The colours hold a rule the text does not show. While a question is open only the names of
    // the current states are lit, p and s at key 0 of aab; the column and the cells read are lit
    // once the answer is marked, as at key 6, where the cell of p.1 under a is lit although it
    // holds only a dash.
    EXPECT_EQ(panel.attributes, expected.attributes);
  }
}

// The session's total counts the sets as a deterministic automaton's
// practice counts its states; S and N answer nothing but the end, and a
// state's key toggles: twice is none.
TEST(NfaPracticeTest, TheTallyCountsExactSets) {
  // The total is the program's own closing sentence, compared whole, so the singular of one line
  // is checked with the numbers.
  struct Case {
    const char* name;
    NfaPracticeScript script;
    const char* total;
  };
  // A step is one confirmed set or the answer at the end. The line aab has four, three sets and
  // the end; abba has four too, because its fourth set is empty and no end is asked. In the third
  // case 2 is pressed on both sides of S, so f goes in and out again and {p,p.1,s} is still exact.
  // In the last, f is left in the first set and N denies an accepted line, which leaves the second
  // and third sets: 2 of 4.
  const std::vector<Case> cases = {
      {"one wrong of four", kAab, "Práctica: 1 línea, 3 de 4 pasos acertados"},
      {"the empty set right", kAbbaRight,
       "Práctica: 1 línea, 4 de 4 pasos acertados"},
      {"a key twice is no key, S no state",
       {"aab",
        {'1', '3', '4', '2', 'S', '2', '\r', '1', '3', '4', '\r', '2', '\r',
         'S', ' '}},
       "Práctica: 1 línea, 4 de 4 pasos acertados"},
      {"a set too large",
       {"aab",
        {'1', '2', '3', '4', '\r', ' ', '1', '3', '4', '\r', '2', '\r', 'N',
         ' '}},
       "Práctica: 1 línea, 2 de 4 pasos acertados"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new run for each case, as the total counts all the lines practised in a session and must
    // say one line here.
    PracticeRun run(c.script.line, c.script.keys);
    const ProgramResult result = RunNfaPractice(run);
    // The program's total is in code page 437, where the á of Práctica is one byte, and the
    // literal is UTF-8, where it is two. Without the conversion no case could match.
    EXPECT_EQ(result.practice_total, Cp437FromUtf8(c.total).value());
  }
}

#if !defined(__EMSCRIPTEN__)
// The report's row for a line practised on sets: its verdict, the steps
// asked, those right and the first wrong, as for a deterministic one.
TEST(NfaPracticeTest, TheReportHasTheLinesRow) {
  // Declared before the run and kept to the end of the test, since the report is written into this
  // folder and read back from it.
  const testing::ScratchFolder folder;
  const std::string report = folder.path() + "/afn.csv";
  PracticeRun run(kAab.line, kAab.keys);
  // Only the path and the student are named; the other options keep their defaults until
  // RunNfaPractice adds the automaton.
  const ProgramResult result =
      RunNfaPractice(run, {.report_path = report, .student = "ana"});
  // The wrong second set does not show in the exit code: it is 0 with 3 steps right of 4.
  EXPECT_EQ(result.exit_code, 0);
  const std::string text = testing::FileText(report);
  // After the verdict come 4 steps asked, 3 right and 2 as the first wrong, the step where kAab
  // confirms {p} alone. The search starts and ends at a comma inside the row, so what stands
  // before and after this stretch is left open.
  EXPECT_NE(text.find(",\"aab\",aceptada,4,3,2,línea,4,0,"), std::string::npos)
      << text;
}
#endif

}  // namespace
}  // namespace zorvelan
