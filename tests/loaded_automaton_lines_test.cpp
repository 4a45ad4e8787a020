// SPDX-License-Identifier: GPL-3.0-or-later
// The lines a loaded automaton reads, through every face alike: --traza
// and --lote judge a line by the automaton alone (";", blanks at the end,
// more than ten characters), every character counted in a position; the
// interactive field keeps the blanks typed last and says under it what it
// cannot take; --lote's verdicts stand in one column whatever the lines'
// length and the threads.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/exit_codes.hpp"
#include "app/program.hpp"
#include "automaton/automaton_core_definition.hpp"
#include "automaton/files/definition_table.hpp"
#include "automaton/run_screen_field.hpp"
#include "input/line_editor.hpp"
#include "platform/cp437.hpp"
#include "platform/pc_keys.hpp"
#include "tests/support/automaton_files.hpp"
#include "tests/support/command_line_run.hpp"
#include "tests/support/definition_reads.hpp"
#include "tests/support/program_fixture.hpp"
#include "tests/support/run_pace.hpp"
#include "tests/support/screen_text.hpp"

namespace zorvelan {
namespace {

using testing::RunWithInput;

// Sixteen states, twelve classes with long names; blanks and ";" are read
// as any other character: each one moves to the next state, in a circle.
// Estado_Dos, Estado_Once and Estado_Quince accept.
std::string LargeAutomatonPath() {
  return testing::FixturePath("tabla_grande.txt");
}

AutomatonDefinition LargeAutomaton() {
  return testing::DefinitionOrFailure(
      ReadDefinitionTable(testing::FileText(LargeAutomatonPath())),
      "tabla_grande.txt");
}

AutomatonDefinition ReadLoadedTable(const std::string& text) {
  return testing::DefinitionOrFailure(ReadDefinitionTable(text), text);
}

TEST(LoadedAutomatonTraceTest, TheAutomatonAloneJudgesTheLine) {
  struct Row {
    const char* name;
    std::string line;
    int exit_code;
    std::string last;  // the trace's last line
  };
  const Row rows[] = {
      {"a \";\" read as a character", "a;", kExitOk,
       "aceptada: la línea termina en el estado Estado_Dos, que es final"},
      {"only \";\"", ";;", kExitOk,
       "aceptada: la línea termina en el estado Estado_Dos, que es final"},
      {"a blank at the end", "b ", kExitOk,
       "aceptada: la línea termina en el estado Estado_Dos, que es final"},
      {"every blank counted in the position", "  b ", kExitRejected,
       "posición: 5 ->   b "},
      {"eleven characters", "abcdefghijk", kExitOk,
       "aceptada: la línea termina en el estado Estado_Once, que es final"},
      {"a tab, which only the rest's class holds", "a\t\x1b", kExitRejected,
       "posición: 2 -> a○←"},
  };
  for (const Row& row : rows) {
    const auto got =
        RunWithInput({"--automata", LargeAutomatonPath(), "--traza", row.line});
    EXPECT_EQ(got.exit_code, row.exit_code) << row.name << "\n" << got.err;
    const std::vector<std::string> lines = testing::TextLines(got.out);
    ASSERT_FALSE(lines.empty()) << row.name << "\n" << got.err;
    EXPECT_EQ(lines.back(), row.last) << row.name << "\n" << got.out;
    EXPECT_EQ(got.out.find("no cuenta los blancos"), std::string::npos)
        << row.name;
  }
}

// The column, counted in characters, where `word` starts in `row`.
std::size_t LoadedColumnOf(const std::string& row, std::string_view word) {
  const std::size_t at = row.find(word);
  if (at == std::string::npos) {
    return at;
  }
  std::size_t characters = 0;
  for (std::size_t i = 0; i < at; ++i) {
    characters += (static_cast<unsigned char>(row[i]) & 0xC0) != 0x80;
  }
  return characters;
}

// The column where a row's verdict starts.
std::size_t VerdictColumn(const std::string& row) {
  for (const std::string_view verdict : {"ACEPTA", "RECHAZA", "NO VÁLIDA"}) {
    if (row.find(verdict) != std::string::npos) {
      return LoadedColumnOf(row, verdict);
    }
  }
  return std::string::npos;
}

TEST(LoadedAutomatonBatchTest, VerdictsByTheAutomatonInOneColumn) {
  const std::string input =
      "a;\n"
      "b \n"
      "  b \n"
      "abcdefghijk\n"
      "abcdefghijklmnopqrstuvwxyzABCDE\n"
      "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ\n" +
      std::string("a\0b", 3) + "\n";
  const auto got =
      RunWithInput({"--automata", LargeAutomatonPath(), "--lote"}, input);
  const std::vector<std::string> rows = testing::TextLines(got.out);
  ASSERT_GE(rows.size(), 8u) << got.out;
  struct Expected {
    std::size_t row;
    const char* verdict_and_more;  // from the verdict on
  };
  const Expected expected[] = {
      {1, "ACEPTA"},
      {2, "ACEPTA"},
      {3,
       "RECHAZA    la línea termina en el estado Estado_Cuatro, que no es "
       "final   5"},
      {4, "ACEPTA"},
      {5, "ACEPTA"},
      {6, "RECHAZA    la línea termina en el estado Estado_Ocho"},
      {7, "NO VÁLIDA  el carácter 2 es el código 0, la marca de fin"},
  };
  const std::size_t column = VerdictColumn(rows[1]);
  for (const Expected& e : expected) {
    const std::string& row = rows[e.row];
    EXPECT_EQ(VerdictColumn(row), column) << row;
    EXPECT_NE(row.find(e.verdict_and_more), std::string::npos) << row;
  }
  // The heading's "veredicto" stands over them.
  EXPECT_EQ(LoadedColumnOf(rows[0], "veredicto"), column) << rows[0];
}

// The width does not hang on the lines or on how they are split among the
// threads: the same bytes from one thread and from four, lines of every
// length among ten thousand.
TEST(LoadedAutomatonBatchTest, SameColumnsForEveryThreadCount) {
  std::string input;
  for (int i = 0; i < 10000; ++i) {
    input += std::string(static_cast<std::size_t>(i % 50), 'a') +
             (i % 3 == 0 ? ";" : "") + (i % 5 == 0 ? " " : "") + "\n";
  }
  const auto one = RunWithInput(
      {"--automata", LargeAutomatonPath(), "--lote", "--hilos", "1"}, input);
  const auto four = RunWithInput(
      {"--automata", LargeAutomatonPath(), "--lote", "--hilos", "4"}, input);
  EXPECT_EQ(one.out, four.out);
  const std::vector<std::string> rows = testing::TextLines(one.out);
  const std::size_t column = VerdictColumn(rows[1]);
  for (std::size_t r = 1; r <= 10000; ++r) {
    ASSERT_EQ(VerdictColumn(rows[r]), column) << rows[r];
  }
}

// The program's own automaton keeps the field's rules and its 12-wide
// line column.
TEST(LoadedAutomatonBatchTest, TheProgramsOwnAutomatonKeepsTheField) {
  const auto got = RunWithInput({"--lote"}, "1;\n12 \n");
  const std::vector<std::string> rows = testing::TextLines(got.out);
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[1].rfind("    1  \"1;\"          NO VÁLIDA", 0), 0u)
      << rows[1];
  EXPECT_EQ(rows[2].rfind("    2  \"12 \"         ACEPTA     12", 0), 0u)
      << rows[2];
}

TEST(LoadedAutomatonFieldTest, EnterKeepsTheBlanksTypedWhenAsked) {
  struct Row {
    const char* name;
    std::string keys;
    TrailingBlanks trailing;
    std::string line;
  };
  const Row rows[] = {
      {"dropped", "b  ", TrailingBlanks::kDropped, "b"},
      {"kept", "b  ", TrailingBlanks::kKept, "b  "},
      {"kept, blanks only", "  ", TrailingBlanks::kKept, "  "},
      {"nothing typed", "", TrailingBlanks::kKept, ""},
      {"a blank deleted", "b \b", TrailingBlanks::kKept, "b"},
      {"a full field", "0123456789x", TrailingBlanks::kKept, "0123456789"},
  };
  for (const Row& row : rows) {
    LineEditor editor("", 10, false, row.trailing);
    for (const char key : row.keys) {
      (void)editor.HandleKey(static_cast<std::uint8_t>(key), false);
    }
    EXPECT_EQ(editor.HandleKey(pc_key::kEnter, false).end, EditEnd::kEnter);
    EXPECT_EQ(editor.text(), row.line) << row.name;
  }
}

TEST(LoadedAutomatonFieldTest, NoticeOfWhatTheFieldCannotTake) {
  struct Row {
    const char* name;
    AutomatonDefinition definition;
    std::string notice;  // UTF-8
  };
  const Row rows[] = {
      {"\";\" and lines of any length", LargeAutomaton(),
       "El campo no toma «;» (es la ayuda) ni más de 10 caracteres."},
      {"lines of any length",
       testing::DefinitionOrFailure(ReadDefinitionTable(
           testing::FileText(testing::ExamplePath("identificadores.txt")))),
       "El campo no toma más de 10 caracteres."},
      {"\";\" in lines of two",
       ReadLoadedTable("estados: A B C\ninicial: A\nfinales: C\n"
                       "clase pyc = ;\nclase otro = resto\ntabla:\n"
                       "  pyc otro\nA B B\nB C C\nC - -\n"),
       "El campo no toma «;», que es la ayuda."},
      {"ten characters at most",
       ReadLoadedTable("estados: A B\ninicial: A\nfinales: B\n"
                       "clase x = x\nclase otro = resto\ntabla:\n"
                       "  x otro\nA B -\nB - -\n"),
       ""},
      // ";" has a class, but no state the run reaches reads it.
      {"\";\" only in a state never reached",
       ReadLoadedTable("estados: A B C\ninicial: A\nfinales: B\n"
                       "clase x = x\nclase pyc = ;\nclase otro = resto\n"
                       "tabla:\n  x pyc otro\nA B - -\nB - - -\nC - A -\n"),
       ""},
      {"the program's own automaton", BuiltInDefinition(), ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Utf8FromCp437(FieldNotice(row.definition)), row.notice)
        << row.name;
  }
}

// The whole program, with a line typed at the main window: the result
// window's row.
struct TypedLineRun {
  TypedLineRun(const std::string& line, std::uint64_t box_ok,
               std::uint64_t result_up) {
    f.machine.KeysAt(testing::kAboutEnterAt, {pc_key::kEnter});
    f.machine.SnapshotAt(testing::kMainWindowShownAt + 10);
    f.machine.TypeAt(testing::kTypedAt, line + "\r");
    if (box_ok != 0) {
      f.machine.KeysAt(box_ok, {pc_key::kEnter});
    }
    f.machine.SnapshotAt(result_up);
    f.machine.TypeAt(result_up + 1000, "N");
  }
  testing::ProgramFixture f;
};

TEST(LoadedAutomatonFieldTest, TheScreenReadsTheLineAsTyped) {
  using testing::kStepMs;
  constexpr std::uint64_t kReadingFrom = testing::kTypedAt + testing::kBarMs;
  // "b " is three steps with the end marker, and accepted.
  const std::uint64_t accepted_up = kReadingFrom + 3 * kStepMs + 28500 + 1000;
  TypedLineRun accepted("b ", 0, accepted_up);
  EXPECT_EQ(accepted.f.Run({}, LargeAutomaton()).exit_code, 0);
  EXPECT_NE(
      testing::ScreenRows(accepted.f.machine.Snapshot(accepted_up))[9].find(
          "LA LINEA ES ACEPTADA"),
      std::string::npos);
  // The main window says what the field cannot take.
  EXPECT_EQ(testing::ToUtf8(testing::PageText(
                accepted.f.machine.Snapshot(testing::kMainWindowShownAt + 10),
                17, 10, 68)),
            "El campo no toma «;» (es la ayuda) ni más de 10 caracteres.");

  // "  b " is rejected at the end marker, its fifth character.
  const std::uint64_t box_up = kReadingFrom + 5 * kStepMs + 3000;
  const std::uint64_t rejected_up = box_up + 1000 + 350 + 28500 + 1000;
  TypedLineRun rejected("  b ", box_up + 1000, rejected_up);
  EXPECT_EQ(rejected.f.Run({}, LargeAutomaton()).exit_code, 0);
  EXPECT_NE(
      testing::ScreenRows(rejected.f.machine.Snapshot(rejected_up))[9].find(
          "EL AUTOMATA SE DETUVO EN LA POSICION: 5 ->   b ║"),
      std::string::npos)
      << testing::ScreenRows(rejected.f.machine.Snapshot(rejected_up))[9];
}

// The program's own automaton: no notice, and the blanks typed last
// dropped as ever.
TEST(LoadedAutomatonFieldTest, TheProgramsOwnFieldIsUnchanged) {
  using testing::kStepMs;
  constexpr std::uint64_t kReadingFrom = testing::kTypedAt + testing::kBarMs;
  const std::uint64_t accepted_up = kReadingFrom + 3 * kStepMs + 28500 + 1000;
  TypedLineRun accepted("12 ", 0, accepted_up);
  EXPECT_EQ(accepted.f.Run().exit_code, 0);
  EXPECT_NE(
      testing::ScreenRows(accepted.f.machine.Snapshot(accepted_up))[9].find(
          "EL VALOR ES: 12"),
      std::string::npos);
  EXPECT_EQ(testing::PageText(
                accepted.f.machine.Snapshot(testing::kMainWindowShownAt + 10),
                17, 10, 68),
            std::string(59, ' '));
}

}  // namespace
}  // namespace zorvelan
