// SPDX-License-Identifier: GPL-3.0-or-later
// The frames, laid out in columns of code page 437 text.
#include "construction_screens/construction_frames.hpp"

#include <algorithm>
#include <string_view>

#include "constructions/definition_conversion.hpp"
#include "constructions/nfa_machine.hpp"

namespace zorvelan {
namespace {

constexpr int kPanelTop = 3;      // the tables' heading row
// The heading is on row 3, so table rows fill rows 4 to 18 and the note about a longer table goes
// on row 19. Row 20 stays clear above the step's words on rows 21 to 23; a larger value pushes the
// note towards them.
constexpr int kPanelRows = 15;    // rows of a table below its heading
constexpr int kLeftColumn = 1;    // where the NFA's panel starts
constexpr int kLeftWidth = 38;    // its width
// The left panel ends at column 38, so columns 39 and 40 stay blank between the two.
constexpr int kRightColumn = 41;  // the new automaton's panel
constexpr int kRightWidth = 40;
constexpr int kStepRow = 21;  // the step in words, three rows
constexpr std::size_t kGap = 2;
// Code page 437's arrow and the box-drawing line of the step's words.
constexpr std::string_view kArrow = "\x1A";
constexpr std::string_view kKeysLine =
    "Espacio o Intro: paso siguiente    Esc: todo de una vez";
constexpr std::string_view kLastKeysLine = "Una tecla: sigue";

// Row and column count from 1, and the caller keeps both inside the frame. Text longer than
// `width` is cut and marked: ten characters in a width of 6 become the first five and '>'.
void Put(ConstructionFrame& frame, int row, int column, std::string_view text,
         int width) {
  std::string& line = frame.rows[static_cast<std::size_t>(row - 1)];
  const auto at = static_cast<std::size_t>(column - 1);
  // A short line is padded first, since replace throws when its position lies past the end of the
  // string.
  if (line.size() < at) {
    line.resize(at, ' ');
  }
  std::string piece(text.substr(0, static_cast<std::size_t>(width)));
  if (text.size() > static_cast<std::size_t>(width) && width > 0) {
    piece.back() = '>';  // cut: more to the right
  }
  // Only the characters under the piece are replaced, so text further right stays; a piece that
  // runs past the end lengthens the line.
  line.replace(at, std::min(piece.size(), line.size() - at), piece);
}

// A table's text, a column per cell, each as wide as its widest.
struct Table {
  // The heading decides the number of columns, so no row may have more cells than it.
  std::vector<std::vector<std::string>> cells;  // the heading row first
  std::vector<std::size_t> widths;
  // Where each column starts in a row, 0-based.
  std::vector<std::size_t> starts;

  // To be called after the last cell is added and before Row or PutTable, which read `starts`.
  // Widths 3, 2 and 4 give starts 0, 5 and 9.
  void Measure() {
    widths.assign(cells.empty() ? 0 : cells[0].size(), 0);
    for (const auto& row : cells) {
      for (std::size_t c = 0; c < row.size(); ++c) {
        widths[c] = std::max(widths[c], row[c].size());
      }
    }
    starts.clear();
    std::size_t at = 0;
    for (const std::size_t width : widths) {
      starts.push_back(at);
      at += width + kGap;
    }
  }
  // The resize only pads, as each start lies kGap past the widest cell of the column before. The
  // last cell gets no padding.
  [[nodiscard]] std::string Row(std::size_t r) const {
    std::string text;
    for (std::size_t c = 0; c < cells[r].size(); ++c) {
      text.resize(starts[c], ' ');
      text += cells[r][c];
    }
    return text;
  }
};

std::string SetName(const Nfa& nfa, const StateSet& set) {
  return StateSetName(nfa, set);
}

// The first table row shown so that `row` (0-based among the rows) is in
// sight.
std::size_t FirstShown(std::size_t row, std::size_t rows) {
  // Returning here also keeps the unsigned subtractions below from wrapping round.
  if (rows <= kPanelRows || row < kPanelRows / 2) {
    return 0;
  }
  // The row is put in the middle, except near the end, where the last 15 rows stay in view. Of 40
  // rows, row 20 gives min(13, 25) = 13, so 13 to 27 are seen; row 38 gives min(31, 25) = 25.
  return std::min(row - kPanelRows / 2, rows - kPanelRows);
}

// `lit_row` counts from 0 below the heading and `lit_cell` from 0 after the name column, hence the
// + 1 on each when the table is indexed. Without `lit_row` the table is shown from its top and
// nothing is lit here.
void PutTable(ConstructionFrame& frame, const Table& table, int column,
              int width, std::optional<std::size_t> lit_row,
              std::optional<std::size_t> lit_cell, std::string_view title) {
  Put(frame, kPanelTop - 1, column, title, width);
  if (table.cells.empty()) {
    return;
  }
  Put(frame, kPanelTop, column, table.Row(0), width);
  const std::size_t rows = table.cells.size() - 1;
  const std::size_t first = FirstShown(lit_row.value_or(0), rows);
  for (std::size_t r = first; r < std::min(rows, first + kPanelRows); ++r) {
    const int screen_row = kPanelTop + 1 + static_cast<int>(r - first);
    Put(frame, screen_row, column, table.Row(r + 1), width);
    if (lit_row && *lit_row == r) {
      // The name column is lit without the gap after it; a table of one column has no second start
      // to measure from.
      const std::size_t end =
          table.starts.size() > 1 ? table.starts[1] - kGap : table.widths[0];
      frame.lit.push_back({screen_row, column,
                           static_cast<int>(std::min<std::size_t>(
                               end, static_cast<std::size_t>(width)))});
      // A cell that starts outside the panel is not lit, and one that crosses its edge is lit up
      // to the edge: in a width of 38, a cell 6 wide at offset 35 gets 3 columns.
      if (lit_cell && *lit_cell + 1 < table.starts.size()) {
        const std::size_t start = table.starts[*lit_cell + 1];
        if (start < static_cast<std::size_t>(width)) {
          frame.lit.push_back({screen_row, column + static_cast<int>(start),
                               static_cast<int>(std::min(
                                   table.widths[*lit_cell + 1],
                                   static_cast<std::size_t>(width) - start))});
        }
      }
    }
  }
  // The note counts rows from 1: with `first` at 13 and 40 rows it says 14 to 28.
  if (rows > kPanelRows) {
    Put(frame, kPanelTop + 1 + kPanelRows, column,
        "(" + std::to_string(rows) + " filas: se ven " +
            std::to_string(first + 1) + " a " +
            std::to_string(std::min(rows, first + kPanelRows)) + ")",
        width);
  }
}

ConstructionFrame EmptyFrame(std::string_view title, std::size_t shown,
                             std::size_t total) {
  ConstructionFrame frame;
  // Put indexes into the rows, so they must exist before the first call.
  frame.rows.assign(kFrameRows, "");
  Put(frame, 1, 2, title, kFrameColumns - 1);
  const std::string count =
      "paso " + std::to_string(shown) + " de " + std::to_string(total);
  // Written after the title, so the count wins where a long title reaches it. It ends one column
  // short of the frame's edge.
  Put(frame, 1, kFrameColumns - static_cast<int>(count.size()), count,
      static_cast<int>(count.size()));
  Put(frame, kFrameRows, 2, shown == total ? kLastKeysLine : kKeysLine,
      kFrameColumns - 1);
  return frame;
}

}  // namespace

// `shown` is the number of steps taken: 0 gives the frame before the first step, and it may not
// exceed the number of steps. `made.dfa` must be set.
ConstructionFrame SubsetFrame(const Nfa& nfa, const SubsetConstruction& made,
                              std::size_t shown) {
  const Dfa& dfa = *made.dfa;
  ConstructionFrame frame =
      EmptyFrame("Construcci\xA2n de subconjuntos", shown, made.steps.size());
  const NfaMachine machine(nfa);
  const std::size_t letters = machine.LetterCount();
  const SubsetStep* step = shown > 0 ? &made.steps[shown - 1] : nullptr;

  // The NFA's table, the current subset's rows lit one after another: the
  // row of its first state carries the lit cell.
  Table left;
  left.cells.emplace_back(1, "");
  for (std::size_t l = 0; l < letters; ++l) {
    left.cells[0].push_back(CharacterClassName(machine.LetterBytes(l)));
  }
  const bool lambda = HasLambda(nfa);
  if (lambda) {
    left.cells[0].emplace_back("\xEE");  // the closest to λ: ε
  }
  for (std::size_t s = 0; s < nfa.states.size(); ++s) {
    std::vector<std::string> row = {(nfa.states[s].accepting ? "*" : "") +
                                    nfa.states[s].name};
    // Moving from a set of one state gives that state's own entry in the table.
    StateSet alone(nfa.states.size());
    alone.Insert(s);
    for (std::size_t l = 0; l < letters; ++l) {
      const StateSet moved = machine.Move(alone, l);
      row.push_back(moved.Empty() ? "-" : SetName(nfa, moved));
    }
    if (lambda) {
      StateSet targets(nfa.states.size());
      for (const NfaTransition& transition : nfa.transitions) {
        // A transition that reads nothing is a lambda one. Only direct targets are gathered here,
        // not the whole closure.
        if (transition.from == s && !transition.read) {
          targets.Insert(transition.to);
        }
      }
      row.push_back(targets.Empty() ? "-" : SetName(nfa, targets));
    }
    left.cells.push_back(row);
  }
  left.Measure();

  // The new table: the subsets made by this step, each row's entries filled
  // up to it.
  std::size_t made_states = 1;
  // Row 0 is there before any step. The highest target so far gives the rows to show, which relies
  // on states being numbered in the order they are made: targets 1, 2, 1 give three rows.
  for (std::size_t i = 0; i < shown; ++i) {
    made_states = std::max(made_states, made.steps[i].to + 1);
  }
  Table right;
  right.cells.emplace_back(1, "");
  for (std::size_t l = 0; l < letters; ++l) {
    right.cells[0].push_back(CharacterClassName(machine.LetterBytes(l)));
  }
  for (std::size_t s = 0; s < made_states; ++s) {
    std::vector<std::string> row = {(dfa.states[s].accepting ? "*" : "") +
                                    dfa.states[s].name};
    for (std::size_t l = 0; l < letters; ++l) {
      // Step number `entry` fills this cell, which relies on the steps going state by state and,
      // within each, letter by letter. With two letters and three steps shown, row 0 is full and
      // row 1 has its first entry.
      const std::size_t entry = s * letters + l;
      row.push_back(entry < shown ? dfa.states[dfa.Next(s, l)].name : "");
    }
    right.cells.push_back(row);
  }
  right.Measure();

  std::optional<std::size_t> lit_nfa_row;
  if (step != nullptr) {
    const std::vector<std::size_t> members = made.subsets[step->from].States();
    // An empty subset has no row to light, so the NFA's table is then shown from its top.
    if (!members.empty()) {
      lit_nfa_row = members.front();
      // Every member's row, not only the first, is lit.
      for (std::size_t m = 1; m < members.size(); ++m) {
        // PutTable works out the same first row from `lit_nfa_row`, so these marks fall on the
        // rows it draws; the two must stay in step. Members scrolled out of sight are skipped.
        const std::size_t first =
            FirstShown(members.front(), nfa.states.size());
        if (members[m] >= first && members[m] < first + kPanelRows) {
          frame.lit.push_back(
              {kPanelTop + 1 + static_cast<int>(members[m] - first),
               kLeftColumn,
               static_cast<int>(std::min<std::size_t>(
                   left.starts.size() > 1 ? left.starts[1] - kGap : 1,
                   kLeftWidth))});
        }
      }
    }
  }
  PutTable(frame, left, kLeftColumn, kLeftWidth, lit_nfa_row,
           step ? std::optional<std::size_t>(step->letter) : std::nullopt,
           "Aut\xA2mata no determinista (*: final)");
  // Following the state the step leaves from keeps the row being filled in sight.
  PutTable(frame, right, kRightColumn, kRightWidth,
           step ? std::optional<std::size_t>(step->from) : std::nullopt,
           step ? std::optional<std::size_t>(step->letter) : std::nullopt,
           "Aut\xA2mata determinista");

  // The start has words of its own and returns here, because everything below reads through
  // `step`.
  if (step == nullptr) {
    Put(frame, kStepRow, 2,
        "Inicio: el cierre " + std::string("\xEE") + " del estado inicial es " +
            dfa.states[dfa.start].name + ", el primer estado.",
        kFrameColumns - 1);
    return frame;
  }
  const std::string letter =
      CharacterClassName(machine.LetterBytes(step->letter));
  Put(frame, kStepRow, 2,
      dfa.states[step->from].name + " con " + letter + " " +
          std::string(kArrow) + " mover: " + SetName(nfa, step->moved),
      kFrameColumns - 1);
  const StateSet& to = made.subsets[step->to];
  // What the closure added to the move: a move to states 1 and 2 that closes to 1, 2 and 5 leaves
  // 5.
  const StateSet added = to.Minus(step->moved);
  // The literal is split after \xA4 because a hex escape takes in every hex digit that follows,
  // and "ade" is three of them.
  Put(frame, kStepRow + 1, 2,
      added.Empty()
          ? "cierre \xEE: no a\xA4"
            "ade nada"
          : "cierre \xEE: + " + SetName(nfa, added) + " = " + SetName(nfa, to),
      kFrameColumns - 1);
  Put(frame, kStepRow + 2, 2,
      step->made ? dfa.states[step->to].name +
                       " es nuevo: una fila m\xA0s por rellenar"
                 : dfa.states[step->to].name + " ya estaba en la tabla",
      kFrameColumns - 1);
  return frame;
}

ConstructionFrame MinimisationFrame(const Minimisation& minimal,
                                    std::size_t shown) {
  const Dfa& whole = minimal.whole;
  const std::size_t rounds = minimal.rounds.size();
  // At least one round must exist, as clamp needs an upper bound no lower than 1. Round 0 is thus
  // the first frame, with no empty one before it.
  shown = std::clamp<std::size_t>(shown, 1, rounds);
  ConstructionFrame frame =
      EmptyFrame("Minimizaci\xA2n: las clases de equivalencia, ronda a ronda",
                 shown, rounds);
  Table table;
  table.cells.emplace_back(1, "");
  for (std::size_t r = 0; r < shown; ++r) {
    table.cells[0].push_back("ronda " + std::to_string(r));
  }
  for (std::size_t s = 0; s < whole.states.size(); ++s) {
    std::vector<std::string> row = {(whole.states[s].accepting ? "*" : "") +
                                    whole.states[s].name};
    for (std::size_t r = 0; r < shown; ++r) {
      row.push_back("C" + std::to_string(minimal.rounds[r].class_of[s]));
    }
    table.cells.push_back(row);
  }
  table.Measure();
  PutTable(frame, table, kLeftColumn, kFrameColumns, std::nullopt, std::nullopt,
           "Estado y su clase en cada ronda (*: final)");
  // The current round's column lit, on every row in sight.
  const std::size_t column = table.starts[shown];
  // PutTable got no row to light, so it starts at state 0 and `s` maps straight to a screen row.
  // Column 0 holds the names, so index `shown` is round `shown` - 1.
  for (std::size_t s = 0;
       s < std::min<std::size_t>(whole.states.size(), kPanelRows); ++s) {
    if (column < static_cast<std::size_t>(kFrameColumns)) {
      frame.lit.push_back({kPanelTop + 1 + static_cast<int>(s),
                           kLeftColumn + static_cast<int>(column),
                           static_cast<int>(table.widths[shown])});
    }
  }
  const PartitionRound& round = minimal.rounds[shown - 1];
  // Rounds are named from 0, one less than `shown`. The literal breaks after \xA0 because the "c"
  // that follows would be read as a hex digit.
  std::string words = shown == 1
                          ? "Ronda 0: los finales y los dem\xA0s: "
                          : "Ronda " + std::to_string(shown - 1) +
                                ": cada clase partida por adonde lleva cada "
                                "car\xA0"
                                "cter: ";
  words += std::to_string(round.classes) +
           (round.classes == 1 ? " clase." : " clases.");
  Put(frame, kStepRow, 2, words, kFrameColumns - 1);
  if (shown == rounds) {
    Put(frame, kStepRow + 1, 2,
        "Ninguna clase se parte ya: cada clase es un estado del m\xA1nimo (" +
            std::to_string(minimal.minimal.states.size()) + ").",
        kFrameColumns - 1);
  }
  // Relies on the state added to complete the automaton being the last of `whole.states`.
  if (minimal.completed) {
    Put(frame, kStepRow + 2, 2,
        "Completado con el estado " + whole.states.back().name +
            ", al que van las transiciones que faltaban.",
        kFrameColumns - 1);
  }
  return frame;
}

}  // namespace zorvelan
