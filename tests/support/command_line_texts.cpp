/*
 * Runs the command line on strings and reads printed texts back into structures a test can
 * compare. Lines splits a text for HasLine, ParseTable and ParseGraph, and ParseTable splits each
 * line further with Cells. At gives the indexes Changed takes, and Invoke can run on the table
 * Changed returns.
 */
#include "tests/support/command_line_texts.hpp"

#include <regex>
#include <sstream>

namespace zorvelan::testing {

Invocation Invoke(const std::vector<std::string>& args,
                  const TransitionTableType& table) {
  std::vector<const char*> argv = {"zorvelan"};
  // By reference: argv keeps pointers into these strings, and a copy's would dangle after its
  // pass.
  for (const std::string& arg : args) {
    argv.push_back(arg.c_str());
  }
  // An empty standard input, never the test's own, for --lote.
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  const CommandLineDecision decision =
      HandleCommandLine(static_cast<int>(argv.size()), argv.data(), in, out,
                        err, DefinitionFromTable(table));
  return {decision, out.str(), err.str()};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

bool HasLine(const std::string& text, std::string_view wanted) {
  for (const std::string& line : Lines(text)) {
    if (line == wanted) {
      return true;
    }
  }
  return false;
}

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::size_t pos = line.find_first_not_of(' ');
  while (pos != std::string::npos && pos < line.size()) {
    // A single blank stays inside a cell: "Cola *  a b" gives "Cola *" and "a b".
    const std::size_t gap = line.find("  ", pos);
    const std::size_t end = gap == std::string::npos ? line.size() : gap;
    cells.push_back(line.substr(pos, end - pos));
    pos = line.find_first_not_of(' ', end);
    if (pos == std::string::npos) {
      break;
    }
  }
  return cells;
}

std::size_t At(AutomatonState state, CharClass char_class) {
  return static_cast<std::size_t>(state) * kCharClassCount +
         static_cast<std::size_t>(char_class);
}

TransitionTableType Changed(
    std::initializer_list<std::pair<std::size_t, std::uint8_t>> changes) {
  // A copy, so the program's table stays as it was; an index named twice keeps its last action.
  TransitionTableType table = TransitionTable;
  for (const auto& [index, action] : changes) {
    table[index] = action;
  }
  return table;
}

TableCells ParseTable(const std::string& text) {
  TableCells cells;
  const std::vector<std::string> lines = Lines(text);
  const std::set<std::string> states = {"Inicio", "Signo", "Dígitos", "Cola"};
  // Stops before the last line because a state's next-state cells are read from line i + 1.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    std::vector<std::string> row = Cells(lines[i]);
    if (row.empty()) {
      continue;
    }
    std::string name = row.front();
    if (name.size() > 2 && name.substr(name.size() - 2) == " *") {
      name.resize(name.size() - 2);
      cells.accepting.insert(name);
    }
    // A state's row is its name and six cells; later rows with the same name are skipped.
    if (states.count(name) == 0 || row.size() != 7 ||
        cells.actions.count(name) == 1) {
      continue;
    }
    row.erase(row.begin());
    cells.actions[name] = row;
    cells.next[name] = Cells(lines[i + 1]);
  }
  return cells;
}

GraphEdges ParseGraph(const std::string& text) {
  static const std::regex kEdge(
      R"re(^\s*(\w+) -> (\w+) \[label="([^"/]+) / ([^"]+)"\];$)re");
  static const std::regex kNode(
      R"re(^\s*(\w+) \[label="[^"]*", shape=(\w+)[,\]])re");
  GraphEdges graph;
  for (const std::string& line : Lines(text)) {
    std::smatch m;
    if (std::regex_search(line, m, kEdge)) {
      std::stringstream classes(m[3].str());
      std::string char_class;
      // The label "a, b / x" gives the classes "a" and "b", both with action "x"; std::ws drops
      // the blank after the comma.
      while (std::getline(classes >> std::ws, char_class, ',')) {
        graph.labelled[{m[1], char_class}] = {m[2], m[4]};
        // Counts repeated keys too, so a count above labelled.size() reveals duplicate edges,
        // which the map overwrites.
        ++graph.labelled_count;
      }
    } else if (std::regex_search(line, m, kNode)) {
      graph.shapes[m[1]] = m[2];
    }
  }
  return graph;
}

}  // namespace zorvelan::testing
