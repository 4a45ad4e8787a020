// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the tests of the command line and of the texts it prints (the
// trace, the table, the graph): a command line run on strings, and those
// texts read back into lines, cells and edges.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/command_line.hpp"
#include "automaton/automaton_core.hpp"

namespace zorvelan::testing {

struct Invocation {
  CommandLineDecision decision;
  std::string out;
  std::string err;
};

// `args` after the program's name, with an empty standard input, never the
// test's own, for --lote.
Invocation Invoke(const std::vector<std::string>& args,
                  const TransitionTableType& table = TransitionTable);

std::vector<std::string> Lines(const std::string& text);
bool HasLine(const std::string& text, std::string_view wanted);

// The cells of a line of aligned columns, which two or more blanks part;
// blanks in front of the first cell are no cell.
std::vector<std::string> Cells(const std::string& line);

// Action codes of the transition table, for tables changed by a test.
inline constexpr std::uint8_t kSkip = 0;
inline constexpr std::uint8_t kDigit = 3;
inline constexpr std::uint8_t kReject = 6;
inline constexpr std::uint8_t kNotAnAction = 9;

// The index of the table's entry for `state` and `char_class`.
std::size_t At(AutomatonState state, CharClass char_class);

// The program's table with the entries `changes` names set to new actions.
TransitionTableType Changed(
    std::initializer_list<std::pair<std::size_t, std::uint8_t>> changes);

// The --tabla cells by state name: for each, the action row and the
// next-state row, one cell per class.
struct TableCells {
  std::map<std::string, std::vector<std::string>> actions;
  std::map<std::string, std::vector<std::string>> next;
  std::set<std::string> accepting;
};

TableCells ParseTable(const std::string& text);

// The edges of a --grafo text: (from, class) -> (to, action). An edge that
// carries several classes (a state's rejections) counts once for each; the
// dashed range edges are left out.
struct GraphEdges {
  std::map<std::pair<std::string, std::string>,
           std::pair<std::string, std::string>>
      labelled;
  std::map<std::string, std::string> shapes;  // node -> shape
  int labelled_count = 0;
};

GraphEdges ParseGraph(const std::string& text);

}  // namespace zorvelan::testing
