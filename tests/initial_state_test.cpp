// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's automaton whose initial state is listed last, in the table
// form and in JFLAP's, through every face: --traza, --lote, --grafo's path,
// --tabla, the interactive program's run and its step panel. It accepts
// "a" alone; a run that started in the first state listed, Pozo, would
// accept nothing.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "app/automaton_file.hpp"
#include "automaton/files/definition_table.hpp"
#include "platform/pc_keys.hpp"
#include "tests/support/automaton_files.hpp"
#include "tests/support/command_line_run.hpp"
#include "tests/support/panel_run.hpp"
#include "tests/support/program_fixture.hpp"
#include "tests/support/screen_text.hpp"

namespace zorvelan {
namespace {

using testing::FixturePath;
using testing::RunWithInput;

// Both forms of the one automaton; the browser's build reads no JFLAP file.
std::vector<std::string> LastInitialFiles() {
  std::vector<std::string> files = {FixturePath("tabla_inicial_al_final.txt")};
#if !defined(__EMSCRIPTEN__)
  files.push_back(FixturePath("jflap_inicial_al_final.jff"));
#endif
  return files;
}

AutomatonDefinition LastInitialDefinition(const std::string& path) {
  const AutomatonFile file = ReadAutomatonFile(path);
  EXPECT_TRUE(file.definition.has_value()) << path << ": " << file.error;
  return file.definition.value_or(AutomatonDefinition{});
}

std::string ScreenOf(const VideoPage& page) {
  std::string text;
  for (const std::string& row : testing::ScreenRows(page)) {
    text += row + "\n";
  }
  return text;
}

bool ScreenHas(const VideoPage& page, const std::string& text) {
  for (const std::string& row : testing::ScreenRows(page)) {
    if (row.find(text) != std::string::npos) {
      return true;
    }
  }
  return false;
}

TEST(InitialStateTest, TheDefinitionStartsWhereTheFileSays) {
  for (const std::string& path : LastInitialFiles()) {
    const AutomatonDefinition definition = LastInitialDefinition(path);
    ASSERT_EQ(definition.states.size(), 3u) << path;
    EXPECT_EQ(definition.states[ToIndex(definition.start_state)].name, "Inicio")
        << path;
    EXPECT_EQ(ToIndex(definition.start_state), 2u) << path;
  }
}

TEST(InitialStateTest, TraceStartsInTheInitialState) {
  for (const std::string& path : LastInitialFiles()) {
    const auto got = RunWithInput({"--automata", path, "--traza", "a"});
    EXPECT_EQ(got.exit_code, 0) << path << "\n" << got.out << got.err;
    EXPECT_NE(got.out.find("  1  a         a      Inicio  Fin"),
              std::string::npos)
        << path << "\n"
        << got.out;
    EXPECT_NE(got.out.find("aceptada: la línea termina en el estado Fin"),
              std::string::npos)
        << path << "\n"
        << got.out;
  }
}

TEST(InitialStateTest, BatchJudgesFromTheInitialState) {
  for (const std::string& path : LastInitialFiles()) {
    const auto got = RunWithInput({"--automata", path, "--lote"}, "a\n\naa\n");
    EXPECT_EQ(got.exit_code, 1) << path << "\n" << got.out << got.err;
    const std::vector<std::string> lines = testing::TextLines(got.out);
    ASSERT_GE(lines.size(), 4u) << got.out;
    EXPECT_TRUE(lines[1].find("\"a\" ") != std::string::npos &&
                lines[1].find(" ACEPTA") != std::string::npos)
        << path << "\n"
        << got.out;
    // The empty line ends where it started: in Inicio.
    EXPECT_NE(lines[2].find("termina en el estado Inicio"), std::string::npos)
        << path << "\n"
        << got.out;
    EXPECT_NE(got.out.find("Aceptadas: 1\n"), std::string::npos) << got.out;
  }
}

TEST(InitialStateTest, GraphsPathLeavesFromTheStartArrowsState) {
  for (const std::string& path : LastInitialFiles()) {
    const auto got = RunWithInput({"--automata", path, "--grafo", "a"});
    EXPECT_EQ(got.exit_code, 0) << path << got.err;
    EXPECT_NE(got.out.find("comienzo -> q2;"), std::string::npos) << got.out;
    EXPECT_NE(got.out.find("q2 -> q1 [label=\"a\\npaso 1\", color=red"),
              std::string::npos)
        << path << "\n"
        << got.out;
    EXPECT_NE(got.out.find("aceptada en el paso 2"), std::string::npos)
        << got.out;
  }
}

TEST(InitialStateTest, TableFormKeepsTheInitialStateAndLoadsBackEqual) {
  for (const std::string& path : LastInitialFiles()) {
    const auto got = RunWithInput({"--automata", path, "--tabla"});
    EXPECT_EQ(got.exit_code, 0) << path << got.err;
    EXPECT_NE(got.out.find("inicial: Inicio\n"), std::string::npos) << got.out;
    const DefinitionRead again = ReadDefinitionTable(got.out);
    ASSERT_TRUE(std::holds_alternative<AutomatonDefinition>(again)) << got.out;
    EXPECT_EQ(std::get<AutomatonDefinition>(again), LastInitialDefinition(path))
        << path;
  }
}

// The interactive program on the headless machine: "a" typed at the main
// window is accepted, with no error box.
TEST(InitialStateTest, InteractiveRunAcceptsFromTheInitialState) {
  for (const std::string& path : LastInitialFiles()) {
    const std::uint64_t result_up =
        testing::kReadingFrom + 2 * testing::kStepMs + 28500 + 1000;
    testing::ProgramFixture f;
    f.machine.FillScreen(' ', 0x07);
    f.machine.KeysAt(testing::kAboutEnterAt, {pc_key::kEnter});
    f.machine.TypeAt(testing::kTypedAt, "a\r");
    f.machine.SnapshotAt(result_up);
    // Enter closes an error box, were there one; then "N" leaves.
    f.machine.KeysAt(result_up + 500, {pc_key::kEnter});
    f.machine.TypeAt(result_up + 1000, "N");
    EXPECT_EQ(f.Run({}, LastInitialDefinition(path)).exit_code, 0) << path;
    EXPECT_TRUE(
        ScreenHas(f.machine.Snapshot(result_up), "LA LINEA ES ACEPTADA"))
        << path << "\n"
        << ScreenOf(f.machine.Snapshot(result_up));
  }
}

// The step panel says the run starts in Inicio, and its first step leads
// from Inicio to Fin.
TEST(InitialStateTest, StepPanelStartsInTheInitialState) {
  for (const std::string& path : LastInitialFiles()) {
    testing::SteppedRun run("a", 2);
    run.ThenLeave(2);
    EXPECT_EQ(run.Run(LastInitialDefinition(path)).exit_code, 0) << path;
    EXPECT_TRUE(
        ScreenHas(run.Waiting(0), "el autómata está en el estado Inicio"))
        << path << "\n"
        << ScreenOf(run.Waiting(0));
    EXPECT_TRUE(ScreenHas(run.Waiting(1), "Inicio ── a ──► Fin"))
        << path << "\n"
        << ScreenOf(run.Waiting(1));
  }
}

}  // namespace
}  // namespace zorvelan
