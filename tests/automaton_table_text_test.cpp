// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the transition table's text that --tabla prints: every cell of
// the program's table.
#include "app/printing/automaton_table_text.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/command_line_texts.hpp"

namespace zorvelan {
namespace {

using testing::ParseTable;
using testing::TableCells;

TEST(TableTextTest, EveryCellOfTheProgramsTable) {
  const TableCells cells = ParseTable(TransitionTableText());
  using Row = std::vector<std::string>;
  // clang-format off
  const std::map<std::string, std::pair<Row, Row>> expected = {
      {"Inicio", {{"Saltar", "Positivo", "Negativo", "Acumular", "Rechazar", "Rechazar"},
                  {"→ Inicio", "→ Signo", "→ Signo", "→ Dígitos", "→ RECHAZA", "→ RECHAZA"}}},
      {"Signo", {{"Saltar", "Rechazar", "Rechazar", "Acumular", "Rechazar", "Rechazar"},
                 {"→ Signo", "→ RECHAZA", "→ RECHAZA", "→ Dígitos", "→ RECHAZA", "→ RECHAZA"}}},
      {"Dígitos", {{"FinDígitos", "Rechazar", "Rechazar", "Acumular", "Aceptar", "Rechazar"},
                   {"→ Cola", "→ RECHAZA", "→ RECHAZA", "→ Dígitos", "→ ACEPTA", "→ RECHAZA"}}},
      {"Cola", {{"Saltar", "Rechazar", "Rechazar", "Rechazar", "Aceptar", "Rechazar"},
                {"→ Cola", "→ RECHAZA", "→ RECHAZA", "→ RECHAZA", "→ ACEPTA", "→ RECHAZA"}}},
  };
  // clang-format on
  for (const auto& [state, rows] : expected) {
    EXPECT_EQ(cells.actions.at(state), rows.first) << state;
    EXPECT_EQ(cells.next.at(state), rows.second) << state;
  }
  EXPECT_EQ(cells.accepting, (std::set<std::string>{"Dígitos", "Cola"}));
}

}  // namespace
}  // namespace zorvelan
