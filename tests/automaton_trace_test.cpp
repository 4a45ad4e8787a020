// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the trace that --traza prints: its rows step by step, where they
// end, and the position it shows.
#include "app/printing/automaton_trace.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/exit_codes.hpp"
#include "tests/support/command_line_texts.hpp"

namespace zorvelan {
namespace {

using testing::Cells;
using testing::HasLine;
using testing::Invocation;
using testing::Invoke;
using testing::Lines;

TEST(TraceTest, RowsOfMinusTwelve) {
  const Invocation got = Invoke({"--traza", " -12"});
  const std::vector<std::string> lines = Lines(got.out);
  const std::vector<std::vector<std::string>> expected = {
      {"pos", "carácter", "clase", "estado", "acción", "nuevo estado", "valor"},
      {"1", "blanco", "Blanco", "Inicio", "Saltar", "Inicio", "0"},
      {"2", "-", "Menos", "Inicio", "Negativo", "Signo", "0"},
      {"3", "1", "Dígito", "Signo", "Acumular", "Dígitos", "1"},
      {"4", "2", "Dígito", "Dígitos", "Acumular", "Dígitos", "12"},
      {"5", "fin", "Fin", "Dígitos", "Aceptar", "ACEPTA", "-12"},
  };
  ASSERT_GE(lines.size(), 2 + expected.size());
  EXPECT_EQ(lines[0],
            "Traza del autómata sobre \" -12\" (4 caracteres y la marca de "
            "fin).");
  for (std::size_t i = 0; i < expected.size(); ++i) {
    std::vector<std::string> cells = Cells(lines[2 + i]);
    EXPECT_EQ(cells, expected[i]) << lines[2 + i];
  }
  EXPECT_EQ(lines.back(), "EL VALOR ES: -12");
}

TEST(TraceTest, RowsEndWhereTheRunEnds) {
  struct Row {
    const char* name;
    std::string line;
    std::vector<std::string> last_row;
    std::size_t steps;
  };
  const Row rows[] = {
      {"range error shows what broke the limit",
       "-32768",
       {"6", "8", "Dígito", "Dígitos", "Acumular", "RECHAZA",
        "0 (32768 > 32767)"},
       6},
      {"range error before a bad character",
       "40000x",
       {"5", "0", "Dígito", "Dígitos", "Acumular", "RECHAZA",
        "0 (40000 > 32767)"},
       5},
      {"blank in the trailing state",
       "12 3",
       {"4", "3", "Dígito", "Cola", "Rechazar", "RECHAZA", "0"},
       4},
      {"sign alone meets the end marker",
       "+",
       {"2", "fin", "Fin", "Signo", "Rechazar", "RECHAZA", "0"},
       2},
      {"tab is shown by its code",
       "\t",
       {"1", "código 9", "Otro", "Inicio", "Rechazar", "RECHAZA", "0"},
       1},
  };
  for (const Row& row : rows) {
    const Invocation got = Invoke({"--traza", row.line});
    const std::vector<std::string> lines = Lines(got.out);
    ASSERT_GT(lines.size(), 3 + row.steps) << row.name;
    EXPECT_EQ(Cells(lines[2 + row.steps]), row.last_row) << row.name;
    EXPECT_EQ(lines[3 + row.steps], "") << row.name << ": no row after it";
  }
}

TEST(TraceTest, ShownPositionLeavesTheBlanksOut) {
  const Invocation got = Invoke({"--traza", " 1  2"});
  EXPECT_TRUE(HasLine(got.out,
                      "La posición no cuenta los blancos: 5 - 3 "
                      "blancos = 2."))
      << got.out;
  EXPECT_TRUE(HasLine(got.out, "EL ERROR OCURRIO EN LA POSICION: 2 ->  1  2"));
}

}  // namespace
}  // namespace zorvelan
