// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the automaton's graph that --grafo prints: every state and class
// once from the table, the shared rejection and range edges, the path's
// title, and the graph and a line's path rendered by Graphviz.
#include "app/printing/automaton_graph.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "app/exit_codes.hpp"
#include "app/printing/field_line.hpp"
#include "automaton/files/definition_table.hpp"
#include "tests/support/automaton_files.hpp"
#include "tests/support/command_line_texts.hpp"

namespace zorvelan {
namespace {

using testing::At;
using testing::Changed;
using testing::GraphEdges;
using testing::Invocation;
using testing::Invoke;
using testing::kNotAnAction;
using testing::Lines;
using testing::ParseGraph;

TEST(GraphTextTest, EveryStateAndClassOnceFromTheTable) {
  const GraphEdges graph = ParseGraph(AutomatonGraphText());
  // A map keeps one value for a key, so its size alone would hide a state and class drawn twice.
  // The count and the size must both be 4 * 6 = 24.
  EXPECT_EQ(graph.labelled_count, kAutomatonStateCount * kCharClassCount);
  EXPECT_EQ(graph.labelled.size(),
            std::size_t{kAutomatonStateCount * kCharClassCount});
  using Edge = std::pair<std::string, std::string>;
  // The key is the state and the class name; the value is the node the edge leads to and the
  // action's name.
  EXPECT_EQ(graph.labelled.at({"StateStart", "Blanco"}),
            (Edge{"StateStart", "Saltar"}));
  EXPECT_EQ(graph.labelled.at({"StateStart", "Menos"}),
            (Edge{"StateSigned", "Negativo"}));
  EXPECT_EQ(graph.labelled.at({"StateSigned", "Dígito"}),
            (Edge{"StateDigits", "Acumular"}));
  EXPECT_EQ(graph.labelled.at({"StateDigits", "Blanco"}),
            (Edge{"StateTrailing", "FinDígitos"}));
  // Accepting and rejecting lead to boxes of their own and not to a state, although the run itself
  // stays in its state.
  EXPECT_EQ(graph.labelled.at({"StateDigits", "Fin"}),
            (Edge{"FinAcepta", "Aceptar"}));
  EXPECT_EQ(graph.labelled.at({"StateTrailing", "Dígito"}),
            (Edge{"FinRechaza", "Rechazar"}));
  EXPECT_EQ(graph.shapes.at("StateStart"), "circle");
  EXPECT_EQ(graph.shapes.at("StateSigned"), "circle");
  // A double circle marks the two states in which a line may end and be accepted.
  EXPECT_EQ(graph.shapes.at("StateDigits"), "doublecircle");
  EXPECT_EQ(graph.shapes.at("StateTrailing"), "doublecircle");
  EXPECT_EQ(graph.shapes.at("FinAcepta"), "box");
  EXPECT_EQ(graph.shapes.at("FinRechaza"), "box");
  // Asked with count because at would throw for a node that is not there.
  EXPECT_EQ(graph.shapes.count("FinError"), 0u);
}

TEST(GraphTextTest, RejectionsOfAStateShareOneEdgeAndTheRangeHasItsOwn) {
  const std::vector<std::string> lines = Lines(AutomatonGraphText());
  // Compares whole lines, so the indent, the order of the classes in a label and the order of the
  // attributes are all fixed by this test.
  const auto has = [&lines](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  EXPECT_TRUE(
      has("  StateSigned -> FinRechaza [label=\"Más, Menos, Fin, Otro / "
          "Rechazar\"];"));
  EXPECT_TRUE(has(
      "  StateDigits -> FinRechaza [label=\"Dígito / Acumular\\nvalor absoluto "
      "mayor que 32767: error 201\", style=dashed];"))
      << "only a state that already holds a value can pass 32767";
  int range_edges = 0;
  for (const std::string& line : lines) {
    // The closing quote in the search text keeps the count to labels that end in "error 201". The
    // rejection box also mentions 201, but in other words.
    range_edges += line.find("error 201\"") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(range_edges, 1);
  EXPECT_TRUE(
      has("  FinRechaza [label=\"RECHAZA\\nerror 106\\n(201: valor "
          "absoluto mayor que 32767)\", shape=box];"))
      << "-32768 is out of range too";
}

// The path's title counts its steps, in the singular for one.
TEST(GraphTextTest, PathTitleCountsTheSteps) {
  struct Row {
    const char* line;
    const char* title_end;
  };
  // The end marker counts as a step: "+" takes two and "12" takes three. "x" is rejected at once
  // and takes one.
  const Row rows[] = {
      {"x", "Camino de \\\"x\\\" en 1 paso\"];"},
      {"+", "Camino de \\\"+\\\" en 2 pasos\"];"},
      {"12", "Camino de \\\"12\\\" en 3 pasos\"];"},
  };
  for (const Row& row : rows) {
    const FieldLine field = FieldLineFromUtf8(row.line);
    // The line has to be converted before it is used, so a row that fails here must not go on to
    // draw a path.
    ASSERT_EQ(field.status, FieldLineStatus::kOk) << row.line;
    const std::string graph =
        AutomatonPathGraphText(BuiltInDefinition(), field.line);
    EXPECT_NE(graph.find(row.title_end), std::string::npos)
        << row.line << "\n"
        << graph.substr(0, 300);
  }
}

// Graphviz takes the graph.

std::string ReadFile(const std::filesystem::path& path) {
  // A file that cannot be opened gives an empty string and no error.
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Counts matches that do not overlap, since the search goes on after each one. The searched text
// must not be empty, or the position would never move.
int Occurrences(const std::string& text, std::string_view what) {
  int count = 0;
  for (std::size_t pos = text.find(what); pos != std::string::npos;
       pos = text.find(what, pos + what.size())) {
    ++count;
  }
  return count;
}

// The page's graph: --grafo's, with the ids the page lights. Each step of
// a run lights an edge whose tail is the node lit before it and whose head
// is the node lit after it: the lit edges walk the graph from the start
// arrow, whatever the line does.
AutomatonDefinition PageGraphIdentifiers() {
  const DefinitionRead read = ReadDefinitionTable(
      testing::FileText(testing::ExamplePath("identificadores.txt")));
  // An ASSERT cannot be used in a function that returns a value. If the table was not read, the
  // failure is recorded here and std::get then throws.
  EXPECT_TRUE(std::holds_alternative<AutomatonDefinition>(read));
  return std::get<AutomatonDefinition>(read);
}

// "tail -> head" of the line with `id`.
std::pair<std::string, std::string> PageGraphEdge(const std::string& dot,
                                                  const std::string& id) {
  // Captures the tail, the head and the id. The id has to be the last attribute on the line, just
  // before the closing bracket.
  static const std::regex kEdgeLine(
      R"re(^\s*(\w+) -> (\w+) \[.*id="(\w+)"\];$)re");
  for (const std::string& line : Lines(dot)) {
    std::smatch m;
    if (std::regex_search(line, m, kEdgeLine) && m[3] == id) {
      return {m[1], m[2]};
    }
  }
  // The empty pair returned after this matches no real edge, so the caller's comparison fails too,
  // and the whole graph is in the output.
  ADD_FAILURE() << "no edge " << id << " in\n" << dot;
  return {};
}

TEST(PageGraphTest, GrafosGraphWithIdsOnItsNodesAndEdges) {
  // An id comes either after other attributes, with a comma before it, or alone in its own
  // brackets. Both forms are cut out together with what surrounds them.
  static const std::regex kIds(R"re(, id="\w+"| \[id="\w+"\])re");
  for (const AutomatonDefinition& definition :
       {BuiltInDefinition(), PageGraphIdentifiers()}) {
    const std::string page = AutomatonPageGraphText(definition);
    EXPECT_EQ(std::regex_replace(page, kIds, ""),
              AutomatonGraphText(definition));
    // Without this check a page graph that had no ids at all would pass the comparison above.
    EXPECT_NE(page.find("id=\"e1\""), std::string::npos);
  }
}

TEST(PageGraphTest, EachStepLightsTheEdgeFromTheNodeLitBefore) {
  struct Case {
    const char* name;
    AutomatonDefinition definition;
    std::vector<std::string> lines;
  };
  // The built-in lines end in each possible way: accepted (" -12"), rejected on a character ("a")
  // or at the end marker ("+"), and out of range ("99999").
  const Case cases[] = {
      {"built-in",
       BuiltInDefinition(),
       {" -12", " 3 2", "99999", "+", "", "a", "- 5 ", "32767"}},
      {"identificadores", PageGraphIdentifiers(), {"_x1", "1a", "", "a b"}},
  };
  for (const Case& c : cases) {
    const std::string dot = AutomatonPageGraphText(c.definition);
    for (const std::string& line : c.lines) {
      SCOPED_TRACE(std::string(c.name) + " \"" + line + "\"");
      GraphLit lit = GraphLitAtStart(c.definition);
      // Before any step the lit edge is the start arrow, from "comienzo" to the start state. The
      // node's id has one more character in front than its name in the graph, which substr(1)
      // takes off.
      EXPECT_EQ(PageGraphEdge(dot, lit.edge),
                std::make_pair(std::string("comienzo"), lit.node.substr(1)));
      AutomatonRun run = StartRun(line);
      BlankCounters counters;
      int steps = 0;
      RunSteps(
          run, counters, c.definition,
          [&](const StepRecord& step, const AutomatonRun&) {
            ++steps;
            const GraphLit after = GraphLitAfter(c.definition, step);
            EXPECT_EQ(PageGraphEdge(dot, after.edge),
                      std::make_pair(lit.node.substr(1), after.node.substr(1)))
                << "step " << steps;
            EXPECT_NE(dot.find("id=\"" + after.node + "\""), std::string::npos);
            // The head of this step's edge has to be the tail of the next one. This is what makes
            // the check follow a connected walk and not single edges.
            lit = after;
          });
      // Even the empty line takes a step, for its end marker. With no steps the checks in the
      // callback would not have run.
      EXPECT_GT(steps, 0);
    }
  }
}

TEST(GraphvizTest, DotRendersTheGraph) {
  // The shell returns 0 only when it finds the program. Without Graphviz the test is skipped and
  // not failed.
  if (std::system("command -v dot >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "Graphviz's dot is not installed (make test installs "
                    "the graphviz package)";
  }
  // The random number keeps two test runs at the same time from writing into each other's files.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("zorvelan_grafo_" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dir);
  // One entry gets a code that is no action, to show that the graph of a damaged table can still
  // be drawn.
  const TransitionTableType damaged = Changed(
      {{At(AutomatonState::StateStart, CharClass::ClassOther), kNotAnAction}});
  const std::pair<const char*, const TransitionTableType*> tables[] = {
      {"program", &TransitionTable}, {"damaged", &damaged}};
  // The damaged table keeps its Fin rejection apart from its Otro.
  for (const auto& [name, table] : tables) {
    const std::filesystem::path dot_file = dir / (std::string(name) + ".dot");
    const std::filesystem::path svg_file = dir / (std::string(name) + ".svg");
    const std::filesystem::path messages = dir / (std::string(name) + ".err");
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // dot reads it.
    std::ofstream(dot_file) << Invoke({"--grafo"}, *table).out;
    const std::string command = "dot -Tsvg '" + dot_file.string() + "' -o '" +
                                svg_file.string() + "' 2>'" +
                                messages.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << name;
    // dot writes warnings (a bad attribute, an unknown shape) without
    // failing; a valid graph gives none.
    EXPECT_EQ(ReadFile(messages), "") << name;
    const std::string svg = ReadFile(svg_file);
    EXPECT_NE(svg.find("<svg"), std::string::npos) << name;
    // Inicio 5 (Fin and Otro rejected together), Signo 3, Dígitos 4 and the
    // range edge, Cola 3, and the start arrow; the damaged table's Otro
    // leads to the system error instead, an edge more.
    EXPECT_EQ(Occurrences(svg, "class=\"edge\""),
              std::string_view(name) == "program" ? 17 : 18)
        << name;
    // The accented name must arrive in the drawing as it was written, which shows that dot took
    // the text in the right encoding.
    EXPECT_NE(svg.find(">Dígitos<"), std::string::npos) << name;
  }
  std::filesystem::remove_all(dir);
}

// The red edges of a rendered path graph: "from->to" with the texts of its
// label, in the order dot drew them; and the texts of the red node.
struct RenderedPath {
  std::vector<std::pair<std::string, std::string>> edges;
  std::string end_node;
};

RenderedPath RedParts(std::string svg) {
  // A '.' in these patterns does not match a line break, and a group in the SVG runs over several
  // lines. The parameter is a copy, so the caller's text is not changed.
  std::replace(svg.begin(), svg.end(), '\n', ' ');
  // Relies on the ids that dot gives by itself, such as edge1 and node1. A graph with ids of its
  // own would not match. The shortest match ends each group at its first closing tag.
  static const std::regex kGroup(
      R"re(<g id="(?:edge|node)\d+" class="(edge|node)">(.*?)</g>)re");
  static const std::regex kTitle(R"re(<title>(.*?)</title>)re");
  static const std::regex kText(R"re(<text[^>]*>(.*?)</text>)re");
  RenderedPath path;
  for (auto group = std::sregex_iterator(svg.begin(), svg.end(), kGroup);
       group != std::sregex_iterator(); ++group) {
    // The title and text matches below point into this string, so it has to live until they have
    // been copied.
    const std::string body = (*group)[2];
    if (body.find("stroke=\"red\"") == std::string::npos) {
      continue;
    }
    std::smatch title;
    std::regex_search(body, title, kTitle);
    std::string texts;
    for (auto text = std::sregex_iterator(body.begin(), body.end(), kText);
         text != std::sregex_iterator(); ++text) {
      // The lines of a label are separate text elements. They are joined with " | ", as in "Blanco
      // / Saltar | paso 1".
      texts += (texts.empty() ? "" : " | ") + (*text)[1].str();
    }
    if ((*group)[1] == "node") {
      path.end_node = title[1].str() + ": " + texts;
    } else {
      std::string name = title[1];
      // The SVG writes the arrow in a title as character entities. Only the edge's name is turned
      // back; label texts keep theirs, which is why the accepted row expects "&#45;12".
      name = std::regex_replace(name, std::regex("&#45;&gt;"), "->");
      path.edges.emplace_back(name, texts);
    }
  }
  return path;
}

TEST(GraphvizTest, DotDrawsTheLinePath) {
  if (std::system("command -v dot >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "Graphviz's dot is not installed (make test installs "
                    "the graphviz package)";
  }
  using Edge = std::pair<std::string, std::string>;
  struct Row {
    const char* name;
    std::string line;
    std::vector<Edge> edges;  // red, in the graph's edge order
    std::string end_node;
  };
  // In "-32768" the digits 2, 7 and 6 go round the same loop, so one edge carries steps 3, 4 and
  // 5. The 8 would make 3276 * 10 + 8 = 32768, over the limit, and takes the range edge in step 6.
  const Row rows[] = {
      {"accepted",
       " -12",
       {{"StateStart->StateStart", "Blanco / Saltar | paso 1"},
        {"StateStart->StateSigned", "Menos / Negativo | paso 2"},
        {"StateSigned->StateDigits", "Dígito / Acumular | paso 3"},
        {"StateDigits->StateDigits", "Dígito / Acumular | paso 4"},
        {"StateDigits->FinAcepta", "Fin / Aceptar | paso 5"}},
       "FinAcepta: ACEPTA | EL VALOR ES: &#45;12"},
      {"a digit after the trailing blank: 106",
       " 3 2",
       {{"StateStart->StateStart", "Blanco / Saltar | paso 1"},
        {"StateStart->StateDigits", "Dígito / Acumular | paso 2"},
        {"StateDigits->StateTrailing", "Blanco / FinDígitos | paso 3"},
        {"StateTrailing->FinRechaza",
         "Más, Menos, Dígito, Otro / Rechazar | paso 4"}},
       "FinRechaza: RECHAZA | error 106 en el paso 4"},
      {"out of range on its own edge: 201",
       "-32768",
       {{"StateStart->StateSigned", "Menos / Negativo | paso 1"},
        {"StateSigned->StateDigits", "Dígito / Acumular | paso 2"},
        {"StateDigits->StateDigits", "Dígito / Acumular | pasos 3, 4, 5"},
        {"StateDigits->FinRechaza",
         "Dígito / Acumular | valor absoluto mayor que 32767: error 201 | "
         "paso 6"}},
       "FinRechaza: RECHAZA | error 201 en el paso 6"},
  };
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("zorvelan_camino_" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dir);
  for (const Row& row : rows) {
    const Invocation graph = Invoke({"--grafo", row.line});
    // A rejected line still exits with kExitOk: drawing the path succeeded, whatever the line's
    // own outcome.
    ASSERT_EQ(graph.decision.exit_code, kExitOk) << row.name;
    const std::filesystem::path dot_file = dir / "camino.dot";
    const std::filesystem::path svg_file = dir / "camino.svg";
    const std::filesystem::path messages = dir / "camino.err";
    std::ofstream(dot_file) << graph.out;
    const std::string command = "dot -Tsvg '" + dot_file.string() + "' -o '" +
                                svg_file.string() + "' 2>'" +
                                messages.string() + "'";
    // The rows share their file names, so going on after a failed dot could read the drawing of
    // the row before.
    ASSERT_EQ(std::system(command.c_str()), 0) << row.name;
    EXPECT_EQ(ReadFile(messages), "") << row.name;
    const RenderedPath path = RedParts(ReadFile(svg_file));
    // The order counts too: the edges must come as dot drew them, and not only be the same set.
    EXPECT_EQ(path.edges, row.edges) << row.name;
    EXPECT_EQ(path.end_node, row.end_node) << row.name;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zorvelan
