// An automaton as data: its states, the class of every character, and for
// each state and class the entry that says what a step does and where it
// leads. The program's own integer automaton is one such definition, built
// from its constant table; an automaton a teacher loads from a file is
// another, a plain one that only accepts or rejects. Texts are code page
// 437, as the screen's cells hold them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "automaton/automaton_core.hpp"

namespace zorvelan {

// Sixteen states: the whole table, one row per state under a heading row,
// fits the 25-row screen with a frame and the title banner (16 + 1 + 2 + 3
// rows), while the five rows of the step panel show the heading and at least
// the current row.
inline constexpr std::size_t kMaxDefinitionStates = 16;
// Twelve classes, the end marker's and the rest's included: a state column
// of 8 and 12 columns of 6 (a name of five and a blank) fill the 80 columns
// of the step panel.
inline constexpr std::size_t kMaxDefinitionClasses = 12;
// A loaded automaton reads lines of up to kMaxScanLine characters, as the
// core's scan does; the input field keeps its own ten.

enum class AutomatonKind : std::uint8_t {
  // The program's integer automaton: its actions keep the sign, build the
  // value and check its range.
  kBuiltInInteger,
  // Accepts a line that ends in an accepting state, rejects it otherwise or
  // at a missing entry; its entries do nothing but move.
  kPlain,
};

struct DefinitionState {
  std::string name;
  // A short sentence on what the state stands for; may be empty for a
  // loaded one.
  std::string meaning;
  // The line is accepted when the end marker comes in this state: the end
  // marker's entry of the state is ActAccept.
  bool accepting = false;

  friend bool operator==(const DefinitionState&,
                         const DefinitionState&) = default;
};

struct DefinitionEntry {
  // The step's work. The built-in automaton's entries hold its own actions;
  // a plain automaton's hold ActSkip, which does nothing but move, and, in
  // the end marker's column of an accepting state, ActAccept.
  AutomatonAction action = AutomatonAction::ActSkip;
  // Where the run goes on; the entry's own state for ActAccept, which ends
  // the run.
  std::uint8_t next_state = 0;

  friend bool operator==(const DefinitionEntry&,
                         const DefinitionEntry&) = default;
};

struct AutomatonDefinition {
  AutomatonKind kind = AutomatonKind::kPlain;
  std::vector<DefinitionState> states;
  // The classes' names, by class number.
  std::vector<std::string> class_names;
  // The class of every code page 437 byte. Byte 0, the end marker, has a
  // class of its own.
  std::array<std::uint8_t, 256> class_of{};
  // Row by row, state x class count + class; a missing entry rejects the
  // line (with 106, for the built-in automaton).
  std::vector<std::optional<DefinitionEntry>> entries;
  std::uint8_t start_state = 0;

  [[nodiscard]] std::size_t ClassCount() const { return class_names.size(); }
  [[nodiscard]] std::uint8_t EndClass() const {
    return class_of[static_cast<std::uint8_t>(kEndMarker)];
  }
  [[nodiscard]] const std::optional<DefinitionEntry>& Entry(
      std::size_t state, std::size_t char_class) const {
    return entries[state * ClassCount() + char_class];
  }
  [[nodiscard]] std::optional<DefinitionEntry>& Entry(std::size_t state,
                                                      std::size_t char_class) {
    return entries[state * ClassCount() + char_class];
  }

  friend bool operator==(const AutomatonDefinition&,
                         const AutomatonDefinition&) = default;
};

// The program's own automaton, from TransitionTable and its classes, with
// the names the screens give its states and classes.
[[nodiscard]] AutomatonDefinition BuiltInDefinition();

// Whether `definition` keeps what every reader of it relies on: at least one
// state and within the limits, sizes that agree, classes and next states in
// range, the end marker alone in its class, its column agreeing with the
// accepting states, and a plain automaton's entries only moving or, at the
// end marker, accepting.
[[nodiscard]] bool IsWellFormed(const AutomatonDefinition& definition);

}  // namespace zorvelan
