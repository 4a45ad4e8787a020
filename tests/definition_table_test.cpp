// SPDX-License-Identifier: GPL-3.0-or-later
// The table form: what the writer prints reads back to the same automaton
// (every example, the program's own), the examples are written as the writer
// prints them, the quoting of the characters the form itself uses, and a
// located Spanish error for each fault, from its fixture file.
#include "automaton/files/definition_table.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <variant>

#include "automaton/automaton_core_character_runs.hpp"
#include "platform/cp437.hpp"
#include "tests/support/automaton_files.hpp"
#include "tests/support/definition_accepts.hpp"
#include "tests/support/definition_reads.hpp"

namespace zorvelan {
namespace {

AutomatonDefinition ReadTableText(const std::string& text) {
  return testing::DefinitionOrFailure(ReadDefinitionTable(text));
}

// The file less its comments and blank lines: what the writer prints.
std::string WithoutComments(const std::string& text) {
  std::istringstream in(text);
  std::string kept;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] != '#') {
      kept += line + "\n";
    }
  }
  return kept;
}

TEST(DefinitionTableTest, ExamplesReadWellFormedAndAreWrittenAsTheWriterDoes) {
  for (const std::string& name : testing::kExampleNames) {
    const std::string text =
        testing::FileText(testing::ExamplePath(name + ".txt"));
    ASSERT_FALSE(text.empty()) << name;
    const AutomatonDefinition definition = ReadTableText(text);
    EXPECT_TRUE(IsWellFormed(definition)) << name;
    EXPECT_EQ(WriteDefinitionTable(definition), WithoutComments(text)) << name;
    EXPECT_EQ(ReadTableText(WriteDefinitionTable(definition)), definition)
        << name;
  }
}

TEST(DefinitionTableTest, TheProgramsOwnReadsBackAsItself) {
  const AutomatonDefinition built_in = BuiltInDefinition();
  const std::string text = WriteDefinitionTable(built_in);
  EXPECT_EQ(text.substr(0, 13), "tipo: entero\n");
  EXPECT_EQ(ReadTableText(text), built_in);
  EXPECT_EQ(
      ReadTableText(testing::FileText(testing::ExamplePath("entero.txt"))),
      built_in);
}

// Without its kind line the program's table is a plain automaton of the
// same states and classes: the same lines, but for the range check.
TEST(DefinitionTableTest, TheProgramsTableWithoutItsKindIsPlain) {
  std::string text = WriteDefinitionTable(BuiltInDefinition());
  text.erase(0, text.find('\n') + 1);
  const AutomatonDefinition plain = ReadTableText(text);
  EXPECT_EQ(plain.kind, AutomatonKind::kPlain);
  EXPECT_TRUE(IsWellFormed(plain));
  for (const std::string line :
       {"12", " -12 ", "+ 5", "12a", "12 3", "-", ""}) {
    EXPECT_EQ(testing::Accepts(plain, line), ScanInteger(line).error_code == 0)
        << line;
  }
  EXPECT_TRUE(testing::Accepts(plain, "99999"));
  EXPECT_FALSE(testing::Accepts(BuiltInDefinition(), "99999"));
}

// The blank, "#", "'" and "-" as members, quoted; comments after a line and
// after a quoted "#"; CRLF line ends; a range by code page 437 order beyond
// ASCII (á, í, ó, ú are 160..163; ñ is 164); the rest left to an implicit
// "otro".
TEST(DefinitionTableTest, QuotesCommentsAndLineEnds) {
  const std::string text =
      "# símbolos\r\n"
      "estados: A B   # dos\r\n"
      "\r\n"
      "inicial: A\r\n"
      "finales: B\r\n"
      "clase raro = ' ' '#' ''' - á-ú\r\n"
      "tabla:\r\n"
      "   raro\r\n"
      "A  B\r\n"
      "B  -\r\n";
  const AutomatonDefinition definition = ReadTableText(text);
  ASSERT_TRUE(IsWellFormed(definition));
  EXPECT_EQ(definition.class_names,
            (std::vector<std::string>{"raro", "otro", "fin"}));
  using namespace std::string_view_literals;
  for (const std::string_view accepted :
       {" "sv, "#"sv, "'"sv, "-"sv, "á"_cp437, "ó"_cp437, "ú"_cp437}) {
    EXPECT_TRUE(testing::Accepts(definition, accepted)) << accepted;
  }
  for (const std::string_view rejected :
       {"a"sv, "é"_cp437, "ñ"_cp437, ""sv, "--"sv}) {
    EXPECT_FALSE(testing::Accepts(definition, rejected)) << rejected;
  }
  const std::string written = WriteDefinitionTable(definition);
  EXPECT_NE(written.find("clase raro = ' ' '#' ''' '-' á-ú\n"),
            std::string::npos)
      << written;
  EXPECT_EQ(ReadTableText(written), definition);
}

// A character written twice in its own class is that class's; a file whose
// lines end in a carriage return alone, as old editors write them, reads as
// the same file with "\n".
TEST(DefinitionTableTest, RepeatedMembersAndLinesEndedByAReturn) {
  const std::string lines =
      "estados: A B\ninicial: A\nfinales: B\nclase c = a a b-c b\n"
      "tabla:\n   c\nA  B\nB  -\n";
  const AutomatonDefinition definition = ReadTableText(lines);
  ASSERT_TRUE(IsWellFormed(definition));
  EXPECT_TRUE(testing::Accepts(definition, "a"));
  EXPECT_TRUE(testing::Accepts(definition, "c"));
  EXPECT_FALSE(testing::Accepts(definition, "d"));
  std::string returns = lines;
  std::replace(returns.begin(), returns.end(), '\n', '\r');
  EXPECT_EQ(ReadTableText(returns), definition);
  std::string mixed = lines;
  mixed.replace(mixed.find('\n'), 1, "\r\n");
  mixed.replace(mixed.find("\nfinales"), 1, "\r");
  EXPECT_EQ(ReadTableText(mixed), definition);
}

// Some editors start a UTF-8 file with a byte order mark: it is skipped,
// and takes no column in an error's position.
TEST(DefinitionTableTest, AByteOrderMarkIsSkipped) {
  const std::string bom = "\xEF\xBB\xBF";
  const std::string text =
      testing::FileText(testing::ExamplePath("identificadores.txt"));
  EXPECT_EQ(ReadTableText(bom + text), ReadTableText(text));
  testing::ExpectLocatedError(ReadDefinitionTable(bom + "estado: q0\n"),
                              "after the mark", 1, 1, "");
}

TEST(DefinitionTableTest, RunsOfCharactersOfThreeOrMore) {
  std::bitset<256> bytes;
  for (const char c : std::string("abcxy0123")) {
    bytes[static_cast<std::uint8_t>(c)] = true;
  }
  std::string shown;
  for (const CharacterRun& run : CharacterRuns(bytes)) {
    shown += std::string(1, static_cast<char>(run.first)) + "-" +
             std::string(1, static_cast<char>(run.last)) + " ";
  }
  EXPECT_EQ(shown, "0-3 a-c x-x y-y ");
}

TEST(DefinitionTableTest, PositionsCountCharactersNotBytes) {
  const std::string text = "ñu\n\tá-z";
  EXPECT_EQ(PositionAt(text, 0).column, 1);
  EXPECT_EQ(PositionAt(text, 2).column, 2);  // "u", after the two bytes of ñ
  EXPECT_EQ(PositionAt(text, 4).line, 2);
  EXPECT_EQ(PositionAt(text, 7).column, 3);  // "-"
}

// One row per fault: its fixture file, where the error is and what it says.
TEST(DefinitionTableTest, EachFaultIsLocatedAndSaidInSpanish) {
  struct Row {
    const char* file;
    int line;
    int column;
    const char* says;  // a part of the message
  };
  // clang-format off
  const Row rows[] = {
      {"tabla_estado_no_declarado.txt",    9,  5, "el estado «q2» no está declarado"},
      {"tabla_clase_no_declarada.txt",     7,  9, "la clase «c» no está declarada"},
      {"tabla_sin_inicial.txt",            5,  1, "falta la línea «inicial:»"},
      {"tabla_dos_iniciales.txt",          2, 13, "más de un estado inicial"},
      {"tabla_fuera_de_cp437.txt",         5, 13, "«€» no está en la página de códigos 437"},
      {"tabla_caracter_en_dos_clases.txt", 5, 11, "ya está en otra clase"},
      {"tabla_fila_incompleta.txt",        9,  1, "tiene 1 casilla y la tabla 2 clases"},
      {"tabla_sin_tabla.txt",              5,  0, "falta la tabla"},
      {"tabla_linea_desconocida.txt",      3,  1, "no se entiende la línea"},
      {"tabla_entero_cambiado.txt",        1,  1, "la del autómata del programa"},
  };
  // clang-format on
  ASSERT_TRUE(std::holds_alternative<AutomatonDefinition>(ReadDefinitionTable(
      testing::FileText(testing::FixturePath("tabla_valida.txt")))));
  for (const Row& row : rows) {
    const std::string text = testing::FileText(testing::FixturePath(row.file));
    ASSERT_FALSE(text.empty()) << row.file;
    testing::ExpectLocatedError(ReadDefinitionTable(text), row.file, row.line,
                                row.column, row.says);
  }
}

// Faults of a line's form, each shown by a small text of its own.
TEST(DefinitionTableTest, FaultsOfFormAreLocated) {
  const std::string head = "estados: q0\ninicial: q0\nfinales: q0\n";
  struct Row {
    const char* name;
    std::string text;
    int line;
    int column;
    const char* says;
  };
  // clang-format off
  const Row rows[] = {
      {"a range backwards", head + "clase x = z-a\ntabla:\n  x\nq0 -\n", 4, 11, "va hacia atrás"},
      {"a member of two characters", head + "clase x = ab\ntabla:\n  x\nq0 -\n", 4, 11, "no es un carácter ni un intervalo"},
      {"a quote left open", head + "clase x = 'a\ntabla:\n  x\nq0 -\n", 4, 11, "no es un carácter ni un intervalo"},
      {"resto twice", head + "clase x = resto\nclase y = resto\ntabla:\n  x y\nq0 - -\n", 5, 11, "dos clases con «resto»"},
      {"the end's class declared", head + "clase fin = f\ntabla:\n  fin\nq0 -\n", 4, 7, "«fin» es la clase del final"},
      {"a class twice", head + "clase x = a\nclase x = b\ntabla:\n  x\nq0 -\n", 5, 7, "se declara dos veces"},
      {"a state twice", "estados: q0 q0\ninicial: q0\nclase x = a\ntabla:\n  x\nq0 -\n", 1, 13, "se declara dos veces"},
      {"a row twice", head + "clase x = a\ntabla:\n  x\nq0 -\nq0 -\n", 8, 1, "tiene dos filas"},
      {"a row missing", "estados: q0 q1\ninicial: q0\nclase x = a\ntabla:\n  x\nq0 -\n", 6, 0, "falta la fila del estado «q1»"},
      {"a column missing", head + "clase x = a\nclase y = b\ntabla:\n  x\nq0 -\n", 7, 3, "falta la columna de la clase «y»"},
      {"an unknown kind", "tipo: real\n" + head + "clase x = a\ntabla:\n  x\nq0 -\n", 1, 1, "«simple» o «entero»"},
      {"a line twice", head + "finales: q0\nclase x = a\ntabla:\n  x\nq0 -\n", 4, 1, "aparece dos veces"},
      {"a state's name with a colon", "estados: q:0\ninicial: q:0\nclase x = a\ntabla:\n  x\nq:0 -\n", 1, 10, "no es un nombre de estado"},
      {"a state's meaning twice", head + "estado q0: uno\nestado q0: otro\nclase x = a\ntabla:\n  x\nq0 -\n", 5, 8, "«estado q0:» aparece dos veces"},
      {"a character in a class and in another", head + "clase x = a a\nclase y = b a\ntabla:\n  x y\nq0 - -\n", 5, 13, "ya está en otra clase"},
      {"a fault after lines ended by a return alone", "estados: q0\rinicial: q0\rclase x = a\rtabla:\r  y\rq0 -\r", 5, 3, "la clase «y» no está declarada"},
  };
  // clang-format on
  for (const Row& row : rows) {
    testing::ExpectLocatedError(ReadDefinitionTable(row.text), row.name,
                                row.line, row.column, row.says);
  }
}

}  // namespace
}  // namespace zorvelan

namespace zorvelan {
namespace {

// Whatever a reader makes is checked at its door: a definition that is
// not well formed, the reader's own fault, never reaches a face.
TEST(CheckedReadTest, AnIllFormedDefinitionIsRefusedAtTheDoor) {
  const AutomatonDefinition good = ReadTableText(
      testing::FileText(testing::FixturePath("tabla_valida.txt")));
  EXPECT_EQ(CheckedRead(good), DefinitionRead(good));
  AutomatonDefinition broken = good;
  broken.start_state = StateAt(good.states.size());
  const DefinitionRead refused = CheckedRead(broken);
  const auto* error = std::get_if<DefinitionError>(&refused);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->message, kIllFormedReadMessage);
  const DefinitionError file_error{3, 4, "mal"};
  EXPECT_EQ(CheckedRead(file_error), DefinitionRead(file_error));
}

}  // namespace
}  // namespace zorvelan
