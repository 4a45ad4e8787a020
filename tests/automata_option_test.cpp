// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of --automata FICHERO through the command line: a bad file's message
// form, exit code and that nothing ran; the loaded automaton handed to the
// interactive program; --tabla printing a file that loads back to the same
// automaton; --tabla --como-fichero; and a teacher's automaton through
// --traza, --grafo and --lote, the examples' expected verdicts among them.
#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "app/automaton_file.hpp"
#include "app/command_line.hpp"
#include "automaton/files/definition_table.hpp"
#include "platform/system_error_text.hpp"
#include "tests/support/automaton_files.hpp"
#include "tests/support/command_line_run.hpp"

namespace zorvelan {
namespace {

using testing::Decide;
using testing::Decided;
using testing::ExamplePath;
using testing::FixturePath;
using testing::RunWithInput;

// The forms the examples come in; the browser's build reads no JFLAP file.
std::vector<std::string> ExampleFiles(const std::string& name) {
  std::vector<std::string> files = {ExamplePath(name + ".txt")};
#if !defined(__EMSCRIPTEN__)
  if (name != "entero") {
    files.push_back(ExamplePath(name + ".jff"));
  }
#endif
  return files;
}

AutomatonDefinition Loaded(const std::string& path) {
  const DefinitionRead read = ReadAutomatonText(testing::FileText(path));
  const auto* definition = std::get_if<AutomatonDefinition>(&read);
  EXPECT_NE(definition, nullptr) << path;
  return definition != nullptr ? *definition : AutomatonDefinition{};
}

// A bad file stops the command line before anything runs: one error line
// "zorvelan: FICHERO:LÍNEA:COLUMNA: ..." (no column where the reader knows
// none), exit 2, no output and no interactive program, whatever option
// would have used the automaton.
TEST(AutomataOptionTest, BadFileSaysWhereAndRunsNothing) {
  struct Row {
    const char* fixture;
    const char* place;  // "LÍNEA:COLUMNA" or "LÍNEA"
    const char* says;
  };
  const Row rows[] = {
    {"tabla_caracter_en_dos_clases.txt", "5:11", "ya está en otra clase"},
    {"tabla_clase_no_declarada.txt", "7:9", "no está declarada"},
    {"tabla_dos_iniciales.txt", "2:13", "más de un estado inicial"},
    {"tabla_entero_cambiado.txt", "1:1", "tipo: entero"},
    {"tabla_estado_no_declarado.txt", "9:5", "no está declarado"},
    {"tabla_fila_incompleta.txt", "9:1", "tiene 1 casilla"},
    {"tabla_fuera_de_cp437.txt", "5:13", "página de códigos 437"},
    {"tabla_linea_desconocida.txt", "3:1", "no se entiende la línea"},
    {"tabla_sin_inicial.txt", "5:1", "falta la línea «inicial:»"},
    {"tabla_sin_tabla.txt", "5", "falta la tabla"},
#if !defined(__EMSCRIPTEN__)
    {"jflap_cadena_vacia.jff", "7:3", "cadena vacía"},
    {"jflap_dos_caracteres.jff", "7:3", "más de un carácter"},
    {"jflap_dos_iniciales.jff", "6:3", "más de un estado inicial"},
    {"jflap_estado_no_declarado.jff", "7:3", "no declarado"},
    {"jflap_fuera_de_cp437.jff", "7:3", "página de códigos 437"},
    {"jflap_mal_formado.jff", "7:48", "no es XML bien formado"},
    {"jflap_no_determinista.jff", "8:3", "no es determinista"},
    {"jflap_no_es_fa.jff", "3:2", "«pda»"},
    {"jflap_sin_inicial.jff", "4:2", "ningún estado es inicial"},
#endif
  };
  for (const Row& row : rows) {
    const std::string path = FixturePath(row.fixture);
    const std::string head =
        "zorvelan: " + path + ":" + std::string(row.place) + ": ";
    for (const std::vector<std::string>& rest :
         std::vector<std::vector<std::string>>{{},
                                               {"--pasos"},
                                               {"--tabla"},
                                               {"--traza", "ab"},
                                               {"--grafo"},
                                               {"--lote"}}) {
      std::vector<std::string> args = {"--automata", path};
      args.insert(args.end(), rest.begin(), rest.end());
      const Decided got = Decide(args);
      const std::string label =
          std::string(row.fixture) + (rest.empty() ? "" : " " + rest.front());
      EXPECT_FALSE(got.decision.run_interactive) << label;
      EXPECT_EQ(got.decision.exit_code, kExitUsage) << label;
      EXPECT_EQ(got.out, "") << label;
      ASSERT_EQ(testing::TextLines(got.err).size(), 1u) << label << "\n"
                                                        << got.err;
      EXPECT_EQ(got.err.rfind(head, 0), 0u) << label << "\n" << got.err;
      EXPECT_NE(got.err.find(row.says), std::string::npos) << label << "\n"
                                                           << got.err;
    }
  }
}

TEST(AutomataOptionTest, FileThatCannotBeReadGivesTheSystemsReason) {
  struct Row {
    const char* name;
    std::string path;
    std::string err;
  };
  const std::string missing = FixturePath("no_existe.txt");
  const std::string folder = FixturePath("");
  const Row rows[] = {
      {"missing", missing,
       "zorvelan: " + missing + ": " + SystemErrorText(ENOENT) + "\n"},
      {"a folder", folder,
       "zorvelan: " + folder + ": " + SystemErrorText(EISDIR) + "\n"},
      {"no name", "", "zorvelan: el nombre del FICHERO está vacío\n"},
  };
  for (const Row& row : rows) {
    const Decided got = Decide({"--automata", row.path, "--lote"});
    EXPECT_FALSE(got.decision.run_interactive) << row.name;
    EXPECT_EQ(got.decision.exit_code, kExitUsage) << row.name;
    EXPECT_EQ(got.out, "") << row.name;
    EXPECT_EQ(got.err, row.err) << row.name;
  }
}

TEST(AutomataOptionTest, OptionMisusedIsAUsageError) {
  const std::string file = ExamplePath("identificadores.txt");
  struct Row {
    const char* name;
    std::vector<std::string> args;
    std::string first_line;
  };
  const Row rows[] = {
      {"twice",
       {"--automata", file, "--automata", file},
       "zorvelan: --automata se da una sola vez"},
      {"no FICHERO",
       {"--automata"},
       "zorvelan: a --automata le falta el FICHERO"},
      {"as a file without the table",
       {"--como-fichero"},
       "zorvelan: --como-fichero solo vale con --tabla"},
      {"as a file with the batch",
       {"--lote", "--como-fichero"},
       "zorvelan: --como-fichero solo vale con --tabla"},
  };
  for (const Row& row : rows) {
    const Decided got = Decide(row.args);
    EXPECT_EQ(got.decision.exit_code, kExitUsage) << row.name;
    EXPECT_FALSE(got.decision.run_interactive) << row.name;
    EXPECT_EQ(got.out, "") << row.name;
    EXPECT_EQ(testing::TextLines(got.err).front(), row.first_line) << row.name;
  }
}

// Alone or with the interactive modes, --automata hands the loaded
// automaton to the program; without it the program keeps its own.
TEST(AutomataOptionTest, InteractiveProgramGetsTheLoadedAutomaton) {
  for (const std::string& file : ExampleFiles("identificadores")) {
    const AutomatonDefinition expected = Loaded(file);
    for (const std::vector<std::string>& modes :
         std::vector<std::vector<std::string>>{
             {}, {"--pasos"}, {"--pasos", "--rapido"}, {"--silencio"}}) {
      std::vector<std::string> args = modes;
      args.insert(args.begin(), {"--automata", file});
      const Decided got = Decide(args);
      const std::string label = file + " with " + std::to_string(modes.size());
      EXPECT_TRUE(got.decision.run_interactive) << label << got.err;
      ASSERT_TRUE(got.decision.automaton.has_value()) << label;
      EXPECT_EQ(*got.decision.automaton, expected) << label;
      EXPECT_EQ(got.decision.program.step_by_step,
                !modes.empty() && modes[0] == "--pasos")
          << label;
      EXPECT_EQ(got.decision.silent, !modes.empty() && modes[0] == "--silencio")
          << label;
      EXPECT_EQ(got.out + got.err, "") << label;
    }
  }
  EXPECT_FALSE(Decide({"--pasos"}).decision.automaton.has_value());
}

// What --tabla prints for a loaded automaton is a file that loads to the
// same automaton.
TEST(AutomataOptionTest, TablePrintedReadsBackToTheSameAutomaton) {
  for (const std::string& name : testing::kExampleNames) {
    for (const std::string& file : ExampleFiles(name)) {
      const auto got = RunWithInput({"--automata", file, "--tabla"});
      EXPECT_EQ(got.exit_code, kExitOk) << file << got.err;
      const DefinitionRead read = ReadDefinitionTable(got.out);
      const auto* definition = std::get_if<AutomatonDefinition>(&read);
      ASSERT_NE(definition, nullptr) << file << "\n" << got.out;
      EXPECT_EQ(*definition, Loaded(file)) << file << "\n" << got.out;
    }
  }
}

// --como-fichero writes the program's own automaton in the table form, a
// teacher's starting point that loads back to it; --tabla alone keeps the
// table text.
TEST(AutomataOptionTest, ProgramsOwnTableAsAFile) {
  const auto as_file = RunWithInput({"--tabla", "--como-fichero"});
  EXPECT_EQ(as_file.exit_code, kExitOk) << as_file.err;
  EXPECT_EQ(as_file.out.rfind("tipo: entero\n", 0), 0u) << as_file.out;
  const DefinitionRead read = ReadDefinitionTable(as_file.out);
  const auto* definition = std::get_if<AutomatonDefinition>(&read);
  ASSERT_NE(definition, nullptr) << as_file.out;
  EXPECT_EQ(*definition, BuiltInDefinition());
  EXPECT_NE(RunWithInput({"--tabla"}).out, as_file.out);
  // The program's automaton loaded from its file prints the same.
  EXPECT_EQ(
      RunWithInput({"--automata", ExamplePath("entero.txt"), "--tabla"}).out,
      as_file.out);
}

// One CSV record's fields; quoted fields may hold the separator.
std::vector<std::string> CsvFields(const std::string& record) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < record.size(); ++i) {
    const char c = record[i];
    if (c == '"') {
      if (quoted && i + 1 < record.size() && record[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else {
        quoted = !quoted;
      }
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else if (c != '\r') {
      fields.back() += c;
    }
  }
  return fields;
}

// Every example, in each form, through --lote on its lines: the verdicts
// NAME.esperado gives, a teacher's automaton with no value and no error
// number; and the same table from both forms.
TEST(AutomataOptionTest, ExamplesThroughTheBatchGiveTheirExpectedVerdicts) {
  for (const std::string& name : testing::kExampleNames) {
    const std::vector<testing::ExampleLine> expected =
        testing::ExampleLines(name);
    ASSERT_FALSE(expected.empty()) << name;
    std::string first_table;
    for (const std::string& file : ExampleFiles(name)) {
      const auto csv = RunWithInput({"--automata", file, "--lote", "--csv",
                                     ExamplePath(name + ".lineas")});
      EXPECT_EQ(csv.exit_code, kExitRejected) << file << csv.err;
      const std::vector<std::string> records = testing::TextLines(csv.out);
      ASSERT_EQ(records.size(), expected.size() + 1) << file << "\n" << csv.out;
      const bool plain = name != "entero";
      for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::vector<std::string> fields = CsvFields(records[i + 1]);
        ASSERT_EQ(fields.size(), 7u) << file << ": " << records[i + 1];
        const std::string label = file + ": \"" + expected[i].utf8 + "\"";
        // A line that a spreadsheet would take for a formula is guarded.
        EXPECT_TRUE(fields[1] == expected[i].utf8 ||
                    fields[1] == "'" + expected[i].utf8)
            << label << ": " << fields[1];
        EXPECT_EQ(fields[2], expected[i].accepted ? "ACEPTA" : "RECHAZA")
            << label;
        if (plain) {
          EXPECT_EQ(fields[3] + fields[4], "") << label;  // no value, no code
          EXPECT_EQ(fields[5].empty(), expected[i].accepted) << label;
        }
      }
      const auto table = RunWithInput(
          {"--automata", file, "--lote", ExamplePath(name + ".lineas")});
      if (first_table.empty()) {
        first_table = table.out;
      } else {
        EXPECT_EQ(table.out, first_table) << file;
      }
    }
  }
}

// --traza on a teacher's automaton: its states and classes, no action nor
// value, "aceptada" or "rechazada" with the reason, and the position the
// program's own automaton would give (blanks read before the character
// left out; at the end, the position after the last character).
TEST(AutomataOptionTest, TraceOfALoadedAutomaton) {
  const std::string blanks = FixturePath("tabla_blancos.txt");
  const std::string identifiers = ExamplePath("identificadores.txt");
  struct Row {
    const char* name;
    std::string file;
    std::string line;
    int exit_code;
    std::vector<std::string> tail;  // the last lines
  };
  const Row rows[] = {
      {"accepted",
       identifiers,
       "ab_1",
       kExitOk,
       {"  5  fin       fin     Ident   ACEPTA", "",
        "aceptada: la línea termina en el estado Ident, que es final"}},
      {"no transition",
       identifiers,
       "1abc",
       kExitRejected,
       {"rechazada: carácter no esperado en el estado Inicio",
        "posición: 1 -> 1abc"}},
      {"stops on a blank",
       identifiers,
       "a b",
       kExitRejected,
       {"  2  blanco    otro   Ident   RECHAZA", "",
        "rechazada: carácter no esperado en el estado Ident",
        "posición: 2 -> a b"}},
      {"blanks before the character",
       blanks,
       "  y",
       kExitRejected,
       {"", "rechazada: carácter no esperado en el estado Delante",
        "posición: 3 ->   y"}},
      {"blanks before a blank stop",
       blanks,
       " x  x",
       kExitRejected,
       {"", "rechazada: carácter no esperado en el estado Detras",
        "posición: 5 ->  x  x"}},
      {"ends in a state not final",
       blanks,
       "  ",
       kExitRejected,
       {"", "rechazada: la línea termina en el estado Delante, que no es final",
        "posición: 3 ->   "}},
      {"longer than the field",
       identifiers,
       std::string(30, 'z'),
       kExitOk,
       {"aceptada: la línea termina en el estado Ident, que es final"}},
      {"a blank at the end is kept",
       identifiers,
       "a ",
       kExitRejected,
       {"posición: 2 -> a "}},
      {"the empty line is run",
       identifiers,
       "",
       kExitRejected,
       {"rechazada: la línea termina en el estado Inicio, que no es final",
        "posición: 1 -> "}},
  };
  for (const Row& row : rows) {
    const auto got =
        RunWithInput({"--automata", row.file, "--traza", row.line});
    EXPECT_EQ(got.exit_code, row.exit_code) << row.name << got.err;
    EXPECT_EQ(got.out.find("acción"), std::string::npos) << row.name;
    EXPECT_EQ(got.out.find("valor"), std::string::npos) << row.name;
    const std::vector<std::string> lines = testing::TextLines(got.out);
    ASSERT_GE(lines.size(), row.tail.size()) << row.name;
    const std::vector<std::string> tail(lines.end() - row.tail.size(),
                                        lines.end());
    EXPECT_EQ(tail, row.tail) << row.name << "\n" << got.out;
  }
}

TEST(AutomataOptionTest, LinesALoadedAutomatonDoesNotTake) {
  const std::string identifiers = ExamplePath("identificadores.txt");
  const std::string longest(kMaxScanLine, 'z');
  EXPECT_EQ(
      RunWithInput({"--automata", identifiers, "--traza", longest}).exit_code,
      kExitOk);
  const auto too_long =
      RunWithInput({"--automata", identifiers, "--traza", longest + "z"});
  EXPECT_EQ(too_long.exit_code, kExitUsage);
  EXPECT_EQ(too_long.out, "");
  EXPECT_EQ(too_long.err,
            "zorvelan: --traza: la LÍNEA tiene 255 caracteres y el autómata "
            "lee hasta 254\n");
  // The program's own automaton, loaded from its file, keeps the field's
  // rules.
  const auto field = RunWithInput(
      {"--automata", ExamplePath("entero.txt"), "--traza", "12345678901"});
  EXPECT_EQ(field.exit_code, kExitUsage);
  EXPECT_EQ(field.err,
            "zorvelan: --traza: la LÍNEA tiene 11 caracteres y el campo de "
            "entrada admite 10\n");
}

// --grafo: a node per state under its own name, an edge per state and
// place with the classes that lead there, and the line's path in red.
TEST(AutomataOptionTest, GraphOfALoadedAutomaton) {
  const std::string file = ExamplePath("identificadores.txt");
  const auto graph = RunWithInput({"--automata", file, "--grafo"});
  EXPECT_EQ(graph.exit_code, kExitOk);
  for (const std::string part :
       {"  q0 [label=\"Inicio\", shape=circle];",
        "  q1 [label=\"Ident\", shape=doublecircle];", "  comienzo -> q0;",
        "  q0 -> q1 [label=\"letra\"];",
        "  q0 -> FinRechaza [label=\"dígito, otro, fin\"];",
        "  q1 -> q1 [label=\"letra, dígito\"];",
        "  q1 -> FinAcepta [label=\"fin\"];"}) {
    EXPECT_NE(graph.out.find(part + "\n"), std::string::npos) << part << "\n"
                                                              << graph.out;
  }
  EXPECT_EQ(graph.out.find("red"), std::string::npos);
  EXPECT_EQ(graph.out.find("32767"), std::string::npos);

  const auto path = RunWithInput({"--automata", file, "--grafo", "a-b"});
  EXPECT_EQ(path.exit_code, kExitOk);
  for (const std::string part :
       {"  q0 -> q1 [label=\"letra\\npaso 1\", color=red",
        "  q1 -> FinRechaza [label=\"otro\\npaso 2\", color=red",
        "  FinRechaza [label=\"RECHAZA\\nrechazada en el paso 2,\\nposición "
        "2: carácter no esperado en el estado Ident\", shape=box, "
        "color=red"}) {
    EXPECT_NE(path.out.find(part), std::string::npos) << part << "\n"
                                                      << path.out;
  }
  const auto accepted = RunWithInput({"--automata", file, "--grafo", "ab"});
  EXPECT_NE(accepted.out.find("  FinAcepta [label=\"ACEPTA\\naceptada en el "
                              "paso 3\", shape=box, style=bold, color=red"),
            std::string::npos)
      << accepted.out;
}

// A loaded automaton's names may hold quotes and backslashes, which the
// DOT labels escape.
TEST(AutomataOptionTest, GraphEscapesTheNamesItIsGiven) {
  const auto graph = RunWithInput(
      {"--automata", FixturePath("tabla_comillas.txt"), "--grafo", "cc"});
  EXPECT_EQ(graph.exit_code, kExitOk) << graph.err;
  for (const std::string part :
       {"  q0 [label=\"Di\\\"jo\", shape=circle];\n",
        "  q1 [label=\"Ba\\\\ja\", shape=doublecircle];\n",
        "  q0 -> q1 [label=\"\\\"c\\\"\\npaso 1\", color=red",
        "en el estado Ba\\\\ja\", shape=box, color=red"}) {
    EXPECT_NE(graph.out.find(part), std::string::npos) << part << "\n"
                                                       << graph.out;
  }
}

// Rows on several threads are the one thread's, byte for byte.
TEST(AutomataOptionTest, BatchOnSeveralThreadsIsTheOneThreadsTable) {
  std::string input;
  for (int i = 0; i < 20000; ++i) {
    input += (i % 3 == 0 ? "v" : "") + std::to_string(i) +
             (i % 7 == 0 ? " \n" : "\n");
  }
  const std::string file = ExamplePath("identificadores.txt");
  const auto one =
      RunWithInput({"--automata", file, "--lote", "--hilos", "1"}, input);
  const auto four =
      RunWithInput({"--automata", file, "--lote", "--hilos", "4"}, input);
  EXPECT_EQ(one.exit_code, kExitRejected);
  EXPECT_NE(one.out.find("Aceptadas: "), std::string::npos);
  EXPECT_EQ(four.out, one.out);
}

// --lote's table for a teacher's automaton: the verdict and, for a
// rejection, its reason and position; no value; lines up to the core's
// longest.
TEST(AutomataOptionTest, BatchTableOfALoadedAutomaton) {
  const std::string file = ExamplePath("identificadores.txt");
  const std::string longest(kMaxScanLine, 'z');
  const auto got =
      RunWithInput({"--automata", file, "--lote"},
                   "x\n1x\n  \n" + longest + "\n" + longest + "z\n");
  EXPECT_EQ(got.exit_code, kExitRejected) << got.err;
  const std::string cut = std::string(40, 'z') + "…\"";
  // The reasons' column is as wide as the longest reason the automaton
  // can give, «la línea termina en el estado Inicio, que no es final»
  // (53), so that the positions stand in one column; the lines' column as
  // wide as the longest line a row shows, its cut mark and quotes
  // included (43).
  const std::string to_the_position(53 - 40 + 2, ' ');
  const auto line_cell = [](const std::string& line) {
    return "\"" + line + "\"" + std::string(43 - 2 - line.size(), ' ');
  };
  EXPECT_EQ(got.out, "  n.º  línea" + std::string(43 - 5, ' ') +
                         "  veredicto  motivo" + std::string(53 - 6, ' ') +
                         "  posición\n"
                         "    1  " +
                         line_cell("x") +
                         "  ACEPTA\n"
                         "    2  " +
                         line_cell("1x") +
                         "  RECHAZA    carácter no esperado en el "
                         "estado Inicio" +
                         to_the_position +
                         "1\n"
                         "    3  " +
                         line_cell("  ") +
                         "  RECHAZA    carácter no esperado en el "
                         "estado Inicio" +
                         to_the_position +
                         "1\n"
                         "    4  \"" +
                         cut +
                         "  ACEPTA\n"
                         "    5  \"" +
                         cut +
                         "  NO VÁLIDA  tiene 255 caracteres; el autómata "
                         "lee hasta 254\n"
                         "\n"
                         "Líneas: 5\n"
                         "Aceptadas: 2\n"
                         "Rechazadas: 2\n"
                         "No válidas (el autómata no las lee): 1\n");
}

}  // namespace
}  // namespace zorvelan
