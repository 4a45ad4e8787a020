// SPDX-License-Identifier: GPL-3.0-or-later
// A loaded automaton's table in the step panel: where it stands and how
// wide its columns are, and what its cells hold; and the words of a plain
// automaton's rejection.
#include "step_mode/step_panel_table.hpp"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "automaton/automaton_core_rejection.hpp"
#include "automaton/files/definition_table.hpp"
#include "tests/support/automaton_files.hpp"
#include "tests/support/definition_reads.hpp"

namespace zorvelan {
namespace {

AutomatonDefinition Read(const std::string& text) {
  return testing::DefinitionOrFailure(ReadDefinitionTable(text));
}

AutomatonDefinition Example(const std::string& name) {
  return Read(testing::FileText(testing::ExamplePath(name)));
}

std::size_t Width(const StepTableLayout& layout) {
  return std::accumulate(layout.widths.begin(), layout.widths.end(),
                         std::size_t{0}) +
         layout.widths.size() - 1;
}

TEST(StepTableLayoutTest, WhereTheTableStandsAndItsColumns) {
  struct Row {
    const char* name;
    AutomatonDefinition definition;
    int column;
    bool whole;
    std::vector<std::size_t> widths;
  };
  // Two states and a class name that make the table 37 columns wide: the
  // most that fits right of the separator (2 + 1 + 22 + 4 + 4 and four
  // blanks); one more goes across.
  const std::string widest_beside =
      "estados: A B\ninicial: A\nfinales: B\nclase x = x\n"
      "clase yyyyyyyyyyyyyyyyyyyyyy = y\nclase otro = resto\ntabla:\n"
      "  x yyyyyyyyyyyyyyyyyyyyyy otro\nA B - -\nB B - -\n";
  const std::string one_past =
      "estados: A B\ninicial: A\nfinales: B\n"
      "clase x = x\n"
      "clase yyyyyyyyyyyyyyyyyyyyyyy = y\n"
      "clase otro = resto\ntabla:\n"
      "  x yyyyyyyyyyyyyyyyyyyyyyy otro\nA B - -\n"
      "B B - -\n";
  const Row rows[] = {
      {"identifiers beside, whole",
       Example("identificadores.txt"),
       44,
       true,
       {6, 5, 6, 4, 4}},
      {"binary numbers: four states still beside",
       Example("binarios_multiplos_de_3.txt"),
       44,
       true,
       {7, 6, 6, 4, 4}},
      {"reals: seven states across",
       Example("reales.txt"),
       2,
       false,
       {9, 8, 5, 8, 3, 4, 4}},
      {"37 columns beside", Read(widest_beside), 44, true, {2, 1, 22, 4, 4}},
      {"38 columns across", Read(one_past), 2, false, {2, 1, 23, 4, 4}},
  };
  for (const Row& row : rows) {
    const StepTableLayout layout = LayOutStepTable(row.definition);
    EXPECT_EQ(layout.column, row.column) << row.name;
    EXPECT_EQ(layout.whole, row.whole) << row.name;
    EXPECT_EQ(layout.widths, row.widths) << row.name;
  }
}

// Too wide for the panel, the names give way to labels that stay
// distinct, the widest that let the table fit columns 2 to 80.
TEST(StepTableLayoutTest, LabelledToThePanelsWidth) {
  std::string text = "estados: A\ninicial: A\nfinales: A\n";
  std::string heading = " ";
  std::string cells = "A";
  std::vector<std::string> labels;
  for (char letter = 'a'; letter <= 'j'; ++letter) {
    const std::string name = std::string(9, letter);
    text += "clase " + name + " = " + letter + "\n";
    heading += " " + name;
    cells += " A";
    labels.push_back(std::string(5, letter));
  }
  text += "clase otro = resto\ntabla:\n" + heading + " otro\n" + cells + " -\n";
  const AutomatonDefinition definition = Read(text);
  const StepTableLayout layout = LayOutStepTable(definition);
  EXPECT_FALSE(layout.whole);
  EXPECT_LE(Width(layout), 79u);
  // Six characters each would take 2 + 10 x 7 + 5 + 5 = 82.
  const std::vector<std::size_t> expected = {2, 5, 5, 5, 5, 5, 5,
                                             5, 5, 5, 5, 4, 4};
  EXPECT_EQ(layout.widths, expected);
  labels.insert(labels.end(), {"otro", "fin"});
  EXPECT_EQ(layout.class_labels, labels);
  EXPECT_EQ(layout.state_labels, std::vector<std::string>{"A"});
  EXPECT_TRUE(UsesLabels(layout, definition));
}

TEST(StepTableLayoutTest, CellsHoldTheNextStateAcceptOrDash) {
  const AutomatonDefinition identifiers = Example("identificadores.txt");
  // Classes: letra, dígito, otro, fin.
  EXPECT_EQ(StepTableCell(identifiers, 0, 0), "Ident");
  EXPECT_EQ(StepTableCell(identifiers, 0, 1), "-");
  EXPECT_EQ(StepTableCell(identifiers, 0, 3), "-");
  EXPECT_EQ(StepTableCell(identifiers, 1, 3), "Acep");
}

TEST(PlainRejectionReasonTest, ACharacterOrTheEndOfTheLine) {
  const AutomatonDefinition reals = Example("reales.txt");
  struct Row {
    const char* name;
    std::uint8_t state;
    std::uint8_t char_class;
    const char* reason;  // code page 437
  };
  // States: Inicio Entero Punto ...; classes: signo punto cifra e otro fin.
  const Row rows[] = {
      {"a sign at the start", 0, 0,
       "car\xA0"
       "cter no esperado en el estado Inicio"},
      {"the end after the point", 2, 5,
       "la l\xA1nea termina en el estado Punto, que no es final"},
  };
  for (const Row& row : rows) {
    StepRecord step;
    step.state_before = StateAt(row.state);
    step.char_class = ClassAt(row.char_class);
    step.done = true;
    step.error_code = kInvalidNumberCode;
    EXPECT_EQ(PlainRejectionReason(reals, step), row.reason) << row.name;
  }
}

}  // namespace
}  // namespace zorvelan
