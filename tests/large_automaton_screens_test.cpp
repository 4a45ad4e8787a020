// SPDX-License-Identifier: GPL-3.0-or-later
// Automata as large as the step panel draws, 16 states and 12 classes with
// long names: the short labels its table gives them (distinct, never a
// name cut silently), the panel cell for cell with its words on their own
// side of the divider, and the introduction with every class and state
// and the legend of their labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "step_mode/state_labels.hpp"
#include "step_mode/step_mode_introduction.hpp"
#include "step_mode/step_panel_table.hpp"
#include "tests/support/panel_run.hpp"
#include "tests/support/toolkit_fixture.hpp"

namespace zorvelan {
namespace {

using testing::KeyTime;
using testing::Panel;
using testing::PanelRows;
using testing::SteppedRun;

// Names in the definition's own order, so that they can be compared position by position with a
// layout's state_labels.
std::vector<std::string> StateNamesOf(const AutomatonDefinition& definition) {
  std::vector<std::string> names;
  for (const DefinitionState& state : definition.states) {
    names.push_back(state.name);
  }
  return names;
}

// Sixteen states, Inicio and Estado_Uno ... Estado_Quince, and twelve
// classes with long names; blanks and ";" read as any other character.
AutomatonDefinition LargeTable() {
  return testing::DefinitionOrFailure(
      ReadDefinitionTable(
          testing::FileText(testing::FixturePath("tabla_grande.txt"))),
      "tabla_grande.txt");
}

// Each row pins one rule for choosing labels, and its name is printed when the row fails. Labels
// are compared in order, since label i belongs to name i.
TEST(ShortLabelsTest, DistinctLabelsThatFit) {
  struct Row {
    const char* name;
    std::vector<std::string> names;
    std::size_t width;
    std::vector<std::string> labels;
  };
  // In the second row, "Inicio" shares no start and is cut to five characters, while the others
  // lose "Estado_" first: Estado_Cuatro gives "Cuatr". In the third, the shared start is
  // "Cuenta0", but the label goes back to where the digits begin, giving "00" and not "0". "Est"
  // and "Estado_Uno" would both be "Est" in three characters, so their places in the list are
  // used. With ten names and a width of 1, the label "10" passes the width, because being distinct
  // comes first.
  const Row rows[] = {
      {"every name fits", {"Inicio", "Ident"}, 6, {"Inicio", "Ident"}},
      {"the start they share, to a word",
       {"Inicio", "Estado_Uno", "Estado_Dos", "Estado_Cuatro", "Estado_Catorce",
        "Estado_Quince"},
       5,
       {"Inici", "Uno", "Dos", "Cuatr", "Cator", "Quinc"}},
      {"to where digits start",
       {"Cuenta00", "Cuenta01", "Cuenta07"},
       4,
       {"00", "01", "07"}},
      {"to where upper case starts",
       {"estadoInicial", "estadoFinal"},
       5,
       {"Inici", "Final"}},
      {
          "a name alone in its start is cut, less a separator left last",
          {"coma_decimal", "punto_final", "punto_y_coma"},
          5,
          {"coma", "final", "y_com"},
      },
      {"the whole shared start when no word starts in it",
       {"aa", "ab"},
       1,
       {"a", "b"}},
      {"places in the list when parts clash",
       {"Est", "Estado_Uno"},
       3,
       {"1", "2"}},
      {"places wider than the room when nothing else fits",
       {"x1", "x2", "x3", "x4", "x5", "x6", "x7", "x8", "x9", "x10"},
       1,
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
      {"no names", {}, 5, {}},
      {"a width of 0 counts as 1", {"ab", "cd"}, 0, {"a", "c"}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(ShortLabels(row.names, row.width), row.labels) << row.name;
  }
}

// Whatever the names, in any order: as many labels as names, all distinct,
// none empty, the names themselves when they all fit, and no wider than
// the room when the numbers of the places fit it. Names from a small
// alphabet so that they share starts and clash.
TEST(ShortLabelsTest, DistinctForRandomNames) {
  // The seed is fixed, so the generator gives the same numbers on each run and a failing trial can
  // be repeated.
  std::mt19937 random(27);
  // "a" is there twice to be drawn more often, which makes shared starts likelier. The separator,
  // the digit and the capital are the places where a label may begin a word.
  const std::string alphabet = "aab_1A";
  for (int trial = 0; trial < 2000; ++trial) {
    // A set, because the names handed over must differ: with two equal names, labels that are
    // distinct and yet the names themselves could not both hold. The loop draws again after a
    // duplicate until the set has 1 to 16 names.
    std::set<std::string> unique;
    const auto count = static_cast<std::size_t>(1 + random() % 16);
    while (unique.size() < count) {
      std::string name;
      // From 1 to 12 characters, so no name is empty and many are wider than the room, which is 1
      // to 6.
      const auto length = 1 + random() % 12;
      for (std::size_t i = 0; i < length; ++i) {
        name += alphabet[random() % alphabet.size()];
      }
      unique.insert(name);
    }
    std::vector<std::string> names(unique.begin(), unique.end());
    // The set gives its names sorted; shuffling keeps the test from covering sorted lists alone.
    std::shuffle(names.begin(), names.end(), random);
    const std::size_t width = 1 + random() % 6;
    const std::vector<std::string> labels = ShortLabels(names, width);
    ASSERT_EQ(labels.size(), names.size());
    // Duplicates collapse in a set, so equal sizes mean that no two labels are the same.
    EXPECT_EQ(std::set<std::string>(labels.begin(), labels.end()).size(),
              labels.size());
    bool all_fit = true;
    for (const std::string& name : names) {
      all_fit = all_fit && name.size() <= width;
    }
    if (all_fit) {
      EXPECT_EQ(labels, names);
    }
    // The widest place number is the last. Nine names fit a width of 1, but ten need two
    // characters; then a label may pass the width, and the check on its size is left out.
    const bool places_fit = std::to_string(names.size()).size() <= width;
    for (const std::string& label : labels) {
      EXPECT_FALSE(label.empty());
      if (places_fit) {
        EXPECT_LE(label.size(), width) << label;
      }
    }
  }
}

// The label goes in parentheses when it differs from the name. MarkedCut counts its "~" in the
// width, so seven characters cut to six keep five and the mark, and a width of 0 leaves no room
// even for that. One differing label is enough to need a legend.
TEST(ShortLabelsTest, LegendsAndMarkedCuts) {
  EXPECT_EQ(LegendEntry("Estado_Uno", "Uno"), "Estado_Uno (Uno)");
  EXPECT_EQ(LegendEntry("Ident", "Ident"), "Ident");
  EXPECT_EQ(MarkedCut("abcdef", 6), "abcdef");
  EXPECT_EQ(MarkedCut("abcdefg", 6), "abcde~");
  EXPECT_EQ(MarkedCut("abc", 0), "");
  const std::vector<std::string> names = {"a", "b"};
  EXPECT_FALSE(NeedsLegend(names, names));
  EXPECT_TRUE(NeedsLegend(names, std::vector<std::string>{"a", "c"}));
}

// The largest table runs across the panel, every label distinct and the
// table inside columns 2 to 80.
TEST(LargeTableLayoutTest, LabelsThatFitAcross) {
  const AutomatonDefinition large = LargeTable();
  const StepTableLayout layout = LayOutStepTable(large);
  // A table this size is not laid out whole; the panel cases below show the row of the current
  // state alone, under the class labels.
  EXPECT_FALSE(layout.whole);
  EXPECT_EQ(layout.column, 2);
  EXPECT_TRUE(UsesLabels(layout, large));
  const std::vector<std::string> states = {
      "Inici", "Uno",   "Dos",  "Tres", "Cuatr", "Cinco", "Seis",  "Siete",
      "Ocho",  "Nueve", "Diez", "Once", "Doce",  "Trece", "Cator", "Quinc"};
  EXPECT_EQ(layout.state_labels, states);
  // The class labels follow the same rules as the state labels: punto_final and punto_y_coma lose
  // "punto_", and coma_decimal, cut to "coma_", drops the separator left at its end.
  const std::vector<std::string> classes = {"blanc", "y_com", "minus", "mayus",
                                            "par",   "impar", "mas",   "menos",
                                            "final", "coma",  "otro",  "fin"};
  EXPECT_EQ(layout.class_labels, classes);
  // Starts from the gaps: n columns have n - 1 blanks between them. The widths are added to that,
  // and columns 2 to 80 give 79 cells in which to fit the sum.
  std::size_t width = layout.widths.size() - 1;
  for (const std::size_t w : layout.widths) {
    width += w;
  }
  EXPECT_LE(width, 79u);
  // What fits keeps its name.
  EXPECT_EQ(LayOutStepTable(testing::Identifiers()).state_labels,
            StateNamesOf(testing::Identifiers()));
}

struct LargePanelCase {
  // Also the test's name in the instantiation below, so it must be unique and made of letters and
  // digits.
  const char* name;
  std::string line;
  // The panel is taken just before this key, when the step of the same number is on screen: 2
  // shows "n.º 2".
  int shown_before_key;
  // Five rows of text and five of attributes, with one letter for each cell of the screen. In the
  // first case the L's of the top row mark the character read, and those of the bottom row mark
  // the cell that gives the next state.
  PanelRows expected;
};

// GoogleTest finds this by the argument's type and prints the case's name with it; without it a
// failure would show the struct as raw bytes. It has to stay in the namespace of LargePanelCase.
void PrintTo(const LargePanelCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const LargePanelCase kLargePanelCases[] = {
    {"ABlankReadAndCounted",
     "  b ",
     2,
     {{" Línea [  b        ] n.º 2, posición 2   │ Un blanco, clase blanco              ",
       " Estado_Uno ── blanco ──► Estado_Dos     │ tabla de 16 estados: fila actual     ",
       " Espacio/Intro: siguiente  Esc: el resto │ Estado_Dos es un estado final        ",
       "        blanc y_com minus mayus par   impar mas   menos final coma  otro fin    ",
       " Uno    Dos   Dos   Dos   Dos   Dos   Cuatr Dos   -     Dos   Dos   -    -      "},
      {"wwwwwwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       "wwwwwwwwyyyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       "wyyyyyywLLLLLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"}}},
    {"WordsTooLongForTheirSideUseTheLabels",
     "  b ",
     3,
     {{" Línea [  b        ] n.º 3, posición 3   │ El carácter «b», clase minus         ",
       " Dos ── minus ──► Tres                   │ tabla de 16 estados: fila actual     ",
       " Espacio/Intro: siguiente  Esc: el resto │ Estado_Tres no es un estado final    ",
       "        blanc y_com minus mayus par   impar mas   menos final coma  otro fin    ",
       " Dos*   Tres  Tres  Tres  Tres  Tres  Cinco Tres  Tres  Tres  Tres  -    Acep   "},
      {"wwwwwwwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       "wwwwwwwwwwwwwwwwwwwwyyyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       "wyyyyyywwwwwwwwwwwwwLLLLLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"}}},
    {"RejectedAtTheFifthCharacterRightOfTheDivider",
     "  b ",
     5,
     {{" Línea [  b        ] n.º 5, posición 5   │ La marca de fin, clase fin           ",
       " Estado_Cuatro ── fin ──► RECHAZA        │ tabla de 16 estados: fila actual     ",
       " RECHAZADA: la línea termina en el       │ estado Estado_Cuatro, que no es final",
       "        blanc y_com minus mayus par   impar mas   menos final coma  otro fin    ",
       " Cuatr  Cinco Cinco Cinco Cinco Cinco Siete Cinco Cinco Cinco Cinco -    -      "},
      {"wwwwwwwwwwwwLwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       "wyyyyyyyyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwyyyywww",
       "wyyyyyywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwLLLLwww"}}},
};
// clang-format on

class LargePanelTest : public ::testing::TestWithParam<LargePanelCase> {};

TEST_P(LargePanelTest, PanelCellForCell) {
  const LargePanelCase& c = GetParam();
  // The cases ask for the panel before keys 2, 3 and 5, so going up to 6 and leaving at 7 covers
  // them. A case with a later key needs both numbers raised.
  SteppedRun run(c.line, 6);
  run.ThenLeave(7);
  // The whole run comes first; the snapshots below look back at moments within it.
  EXPECT_EQ(run.Run(LargeTable()).exit_code, 0);
  const PanelRows got =
      Panel(run.f.machine.Snapshot(KeyTime(c.shown_before_key) - 1));
  EXPECT_EQ(got.text, c.expected.text);
  // Compared apart from the text, so a highlight on the wrong cell fails even when the words are
  // right.
  EXPECT_EQ(got.attributes, c.expected.attributes);
}

// GoogleTest registers these under Steps/LargePanelTest, so the plain LargePanelTest tests below
// form a suite of their own and a filter on one name does not select the other.
INSTANTIATE_TEST_SUITE_P(Steps, LargePanelTest,
                         ::testing::ValuesIn(kLargePanelCases),
                         [](const auto& info) { return info.param.name; });

// At every step of lines that end in each way: the divider stands in
// column 42 of the words' three rows, with a blank before it, and every
// cell of the table is a label of the layout, "-" or "Acep".
TEST(LargePanelTest, NoTextCrossesTheDividerAndNoCellIsCut) {
  const AutomatonDefinition large = LargeTable();
  const StepTableLayout layout = LayOutStepTable(large);
  // Whole labels go into the set, so a cell that shows part of one, such as "Cuat" for "Cuatr", is
  // not found and fails.
  std::set<std::string> cells(layout.state_labels.begin(),
                              layout.state_labels.end());
  cells.insert({"-", "Acep"});
  // The longest line has ten characters; with the end mark that makes eleven steps, which is why
  // eleven is used in the run and as the last key of the loop.
  for (const std::string line : {"A,3 ", "ab", "a-", "abcdefghij"}) {
    SteppedRun run(line, 11);
    run.ThenLeave(12);
    EXPECT_EQ(run.Run(large).exit_code, 0) << line;
    for (int key = 0; key <= 11; ++key) {
      const VideoPage& page = run.f.machine.Snapshot(KeyTime(key) - 1);
      for (int row = kStepPanelTop; row <= kStepPanelTop + 2; ++row) {
        // Code 179 of code page 437 is the vertical line. The blank checked beside it shows that
        // the words on the left stop before touching it.
        EXPECT_EQ(testing::PageChar(page, 42, row), 179)
            << line << ", key " << key << ", row " << row;
        EXPECT_EQ(testing::PageChar(page, 41, row), ' ')
            << line << ", key " << key << ", row " << row;
      }
      const std::string current_row =
          testing::PageText(page, kStepPanelBottom, 2, kColumns);
      // Splitting on blanks gives one word for each cell, as no label of this table holds a blank.
      std::istringstream words(current_row);
      std::string word;
      // Dropped because it may carry the "*" of a final state: "Dos*" is not a label in the set,
      // although "Dos" is.
      words >> word;  // the row's own label
      while (words >> word) {
        EXPECT_TRUE(cells.contains(word)) << line << ": " << word;
      }
    }
  }
}

// The line's row for a watcher that composes its own band (the
// practice's): a loaded automaton's position counts the blanks, the
// program's own automaton's leaves them out.
TEST(LargePanelTest, TheLinesRowCountsAsTheAutomatonCounts) {
  struct Row {
    const char* name;
    AutomatonDefinition definition;
    const char* place;
  };
  // The line is " 1 2" and the character shown is the fourth, the "2". Counting blanks it stands
  // at position 4; without the two blanks before it, at position 2.
  const Row rows[] = {
      {"a loaded automaton", LargeTable(), "] n.º 4, posición 4"},
      {"the program's own", BuiltInDefinition(), "] n.º 4, posición 2"},
  };
  for (const Row& row : rows) {
    testing::ToolkitFixture f;
    StepPanelBand band = EmptyStepPanelBand();
    DrawStepPanelLine(band, " 1 2", 4, row.definition, false, 2);
    // Drawing fills the band in memory; Show is the step that puts it on the screen whose cells
    // are read next.
    band.Show(f.tk);
    // Columns 20 to 38 are the nineteen cells from the closing bracket to the position. They hold
    // code page 437 characters, so they are turned into UTF-8 before being compared with the
    // literals.
    EXPECT_EQ(testing::ToUtf8(
                  testing::PageText(f.machine.Cells(), kStepPanelTop, 20, 38)),
              row.place)
        << row.name;
  }
}

TEST(LargeIntroductionTest, EveryClassAndStateWithItsLabel) {
  SteppedRun run("ab", 3);
  run.ThenLeave(4);
  EXPECT_EQ(run.Run(LargeTable()).exit_code, 0);
  // The last moment before the introduction closes, when it is still on screen in full.
  const std::vector<std::string> rows = testing::ScreenRows(
      run.f.machine.Snapshot(testing::kIntroductionClosedAt - 1));
  // The blank between a name and its label is code 255, shown as U+00A0.
  // clang-format off
  const std::vector<std::string> expected = {
      " ╔═════════════════════════ El autómata, paso a paso ═════════════════════════╗ ",
      " ║                                                                            ║ ",
      " ║   Este autómata lee la línea carácter a carácter y, tras el último, una    ║ ",
      " ║   marca de fin, para decidir si la acepta o la rechaza.                    ║ ",
      " ║   Cada carácter es de una de doce clases:                                  ║ ",
      " ║     blanco (blanc), punto_y_coma (y_com), letra_minuscula (minus),         ║ ",
      " ║     letra_mayuscula (mayus), digito_par (par), digito_impar (impar),       ║ ",
      " ║     signo_mas (mas), signo_menos (menos), punto_final (final),             ║ ",
      " ║     coma_decimal (coma), otro, fin (la marca tras el último)               ║ ",
      " ║   El autómata está siempre en uno de dieciséis estados; empieza en Inicio: ║ ",
      " ║     Inicio (Inici), Estado_Uno (Uno), Estado_Dos* (Dos),                   ║ ",
      " ║     Estado_Tres (Tres), Estado_Cuatro (Cuatr), Estado_Cinco (Cinco),       ║ ",
      " ║     Estado_Seis (Seis), Estado_Siete (Siete), Estado_Ocho (Ocho),          ║ ",
      " ║     Estado_Nueve (Nueve), Estado_Diez (Diez), Estado_Once* (Once),         ║ ",
      " ║     Estado_Doce (Doce), Estado_Trece (Trece), Estado_Catorce (Cator),      ║ ",
      " ║     Estado_Quince* (Quinc)                                                 ║ ",
      " ║   En cada paso, una tabla con un estado por fila y una clase por columna   ║ ",
      " ║   da el estado siguiente (con los nombres cortos). Una celda vacía (-)     ║ ",
      " ║   rechaza la línea; la marca de fin la acepta en un estado final (*). La   ║ ",
      " ║   posición de un error cuenta cada carácter, blancos incluidos.            ║ ",
      " ║   Espacio/Intro: siguiente carácter      Esc: el resto sin detenerse       ║ ",
      " ║                                                                            ║ ",
      " ╚══════════════════════════════════════════════════════ Intro/Esc: empezar ══╝ ",
  };
  // clang-format on
  std::vector<std::string> got(rows.begin(), rows.begin() + 23);
  for (std::string& row : got) {
    // U+00A0 takes two bytes in UTF-8, hence the 2. Each pass puts in a plain blank, so the search
    // runs out of matches and the loop ends.
    for (std::size_t at; (at = row.find("\u00A0")) != std::string::npos;) {
      row.replace(at, 2, " ");
    }
  }
  EXPECT_EQ(got, expected);
}

// A list longer than the window's rows: the blank lines go, then the list
// is cut with a mark, and no row is left empty.
TEST(LargeIntroductionTest, AListTooLongIsCutWithAMark) {
  std::string text = "estados:";
  // The name without its number has 62 characters, so no two fit in a line of 72. Sixteen states
  // then need at least sixteen lines, too many for a window of nineteen that also holds the
  // explanation.
  for (int s = 0; s < 16; ++s) {
    text += " EstadoConUnNombreMuyLargoDeVerdadQueNoCabeEnNingunaCeldaNumero" +
            std::to_string(s);
  }
  text +=
      "\ninicial: "
      "EstadoConUnNombreMuyLargoDeVerdadQueNoCabeEnNingunaCeldaNumero0\nfinales"
      ": "
      "EstadoConUnNombreMuyLargoDeVerdadQueNoCabeEnNingunaCeldaNumero1\nclase "
      "x = x\nclase otro = resto\ntabla:\n  x otro\n";
  for (int s = 0; s < 16; ++s) {
    // Both cells of each state are empty. The table has to be complete to be read, but the length
    // of its names is what this test is about.
    text += "EstadoConUnNombreMuyLargoDeVerdadQueNoCabeEnNingunaCeldaNumero" +
            std::to_string(s) + " - -\n";
  }
  const AutomatonDefinition long_names =
      testing::DefinitionOrFailure(ReadDefinitionTable(text), "long names");
  const std::vector<IntroductionLine> lines =
      PlainIntroductionLines(long_names);
  // Nineteen is what the window leaves for text: 23 rows less two of frame and a blank one inside
  // each, as in the screen expected by the test above.
  ASSERT_EQ(lines.size(), 19u);
  for (const IntroductionLine& line : lines) {
    EXPECT_FALSE(line.text.empty());
    EXPECT_LE(line.text.size(), 72u) << line.text;
  }
  // The cut may fall on any line, so one "~" at the end of a line is looked for across all of
  // them.
  bool marked = false;
  for (const IntroductionLine& line : lines) {
    marked = marked || line.text.back() == '~';
  }
  EXPECT_TRUE(marked);
  // A find that returns 0 means that the line starts with the text. The help on the keys must stay
  // as the last line, so the cut has to come out of the list above it.
  EXPECT_EQ(lines.back().text.find("Espacio/Intro"), 0u);
}

}  // namespace
}  // namespace zorvelan
