// SPDX-License-Identifier: GPL-3.0-or-later
// The integer automaton: a constant transition table over six character
// classes and four states that reads a line one character at a time and
// either accepts it as a signed integer of magnitude at most 32767, with its
// value, or rejects it at one character with code 106 (not a number) or 201
// (out of range); and the one step loop that runs it, or any automaton
// given as a definition (states, classes, entries) of any size. No screen,
// keys or timing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zorvelan {

enum class CharClass : std::uint8_t {
  ClassBlank = 0,
  ClassPlus = 1,
  ClassMinus = 2,
  ClassDigit = 3,
  ClassEnd = 4,
  ClassOther = 5,
};
inline constexpr int kCharClassCount = 6;

enum class AutomatonState : std::uint8_t {
  StateStart = 0,
  StateSigned = 1,
  StateDigits = 2,
  StateTrailing = 3,
};
inline constexpr int kAutomatonStateCount = 4;

// A state's and a class's number in a definition, of any size that memory
// allows. Types of their own, so that neither is taken for the other nor
// for a byte; the integer automaton's AutomatonState and CharClass are its
// own numbers of the same things, converted where it meets a definition.
enum class StateId : std::uint32_t {};
enum class ClassId : std::uint32_t {};

[[nodiscard]] constexpr std::size_t ToIndex(StateId state) {
  return static_cast<std::size_t>(state);
}
[[nodiscard]] constexpr std::size_t ToIndex(ClassId char_class) {
  return static_cast<std::size_t>(char_class);
}
[[nodiscard]] constexpr StateId StateAt(std::size_t index) {
  return static_cast<StateId>(index);
}
[[nodiscard]] constexpr ClassId ClassAt(std::size_t index) {
  return static_cast<ClassId>(index);
}
[[nodiscard]] constexpr StateId ToStateId(AutomatonState state) {
  return static_cast<StateId>(state);
}
[[nodiscard]] constexpr ClassId ToClassId(CharClass char_class) {
  return static_cast<ClassId>(char_class);
}

// Action codes. The table holds plain bytes so that a code outside 0..6 can
// be represented, and reported, rather than assumed away.
enum class AutomatonAction : std::uint8_t {
  ActSkip = 0,
  ActPlus = 1,
  ActMinus = 2,
  ActDigit = 3,
  ActEndDigits = 4,
  ActAccept = 5,
  ActReject = 6,
};

// Row by row: the action for (state, class) is at state x 6 + class.
using TransitionTableType =
    std::array<std::uint8_t, kAutomatonStateCount * kCharClassCount>;

// The program's table. Rows are states, columns character classes:
//                 Blank Plus Minus Digit End Other
// clang-format off
inline constexpr TransitionTableType TransitionTable = {
    /* StateStart    */ 0,    1,   2,    3,    6,  6,
    // Blanks between the sign and the first digit are allowed, so a blank
    // is skipped here rather than rejected.
    /* StateSigned   */ 0,    6,   6,    3,    6,  6,
    /* StateDigits   */ 4,    6,   6,    3,    5,  6,
    /* StateTrailing */ 0,    6,   6,    6,    5,  6,
};
// clang-format on

inline constexpr char kEndMarker = '\0';
inline constexpr std::uint16_t kInvalidNumberCode = 106;
inline constexpr std::uint16_t kRangeErrorCode = 201;
inline constexpr std::size_t kMaxScanLine = 254;
// The largest magnitude accepted. The sign is applied only on acceptance, so
// -32768 is out of range too.
inline constexpr std::int32_t kLargestMagnitude = 32767;

// Kept across a run and read by the main loop afterwards.
struct BlankCounters {
  bool blank_seen = false;
  std::uint16_t blank_count = 0;
};

// The variables of one run. The run reads `line` where it stands, which must
// outlive it; the end marker is read one past its last character.
struct AutomatonRun {
  std::string_view line;
  // 1-based position of the next character read. A 16-bit count (see
  // automaton_internal::NextIndex), held in a full int so that a scan's
  // loop need not widen it at every character.
  std::int32_t index = 1;
  StateId state = ToStateId(AutomatonState::StateStart);
  std::int16_t sign = 1;
  // Whole numbers only: a digit is added and checked against the range at
  // the same step, so the magnitude never passes 10 x 32767 + 9.
  std::int32_t accumulator = 0;
  bool done = false;
  std::uint16_t error_code = 0;
  std::uint16_t error_index = 0;
  double remaining_count = 0;
};

// A fresh run over `line`, which is not copied, in the integer automaton's
// first state. A line longer than kMaxScanLine leaves no room for the end
// marker: its run comes back already done, rejected with 106 at
// kMaxScanLine + 1, and reads nothing.
[[nodiscard]] inline AutomatonRun StartRun(std::string_view line);

// The character at the run's Index: the line's, or the end marker past it.
[[nodiscard]] inline std::uint8_t CharAt(const AutomatonRun& run) {
  const auto at = static_cast<std::size_t>(run.index) - 1;
  return at < run.line.size() ? static_cast<std::uint8_t>(run.line[at])
                              : static_cast<std::uint8_t>(kEndMarker);
}

// The class of one character. Every call counts one character read off
// `remaining_count` (never below 0); a blank also sets blank_seen and adds
// one to blank_count.
[[nodiscard]] inline CharClass ClassifyChar(std::uint8_t character,
                                            double& remaining_count,
                                            BlankCounters& counters);

struct StepResult {
  ClassId char_class;
  std::uint8_t action;  // as read from the table
  bool internal_error;  // the action code was outside 0..6
};

// An automaton as data: its states, the class of every character, and for
// each state and class the entry that says what a step does and where it
// leads. The program's own integer automaton is one such definition, built
// from its constant table; an automaton a teacher loads from a file is
// another, a plain one that only accepts or rejects. Texts are code page
// 437, as the screens' cells hold them. States and classes are numbered by
// StateId and ClassId; no screen's limits are the definition's.
enum class AutomatonKind : std::uint8_t {
  // The program's integer automaton: its actions keep the sign, build the
  // value and check its range. Its entries are TransitionTable's, which a
  // scan reads from a byte-indexed copy of the table rather than entry by
  // entry.
  kBuiltInInteger,
  // The same actions over a table other than the program's (a damaged one
  // shows the internal error): read entry by entry, never through the
  // program's own look-up.
  kIntegerOnTable,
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
  StateId next_state{};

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
  std::array<ClassId, 256> class_of{};
  // Row by row, state x class count + class; a missing entry rejects the
  // line (with 106, for the built-in automaton).
  std::vector<std::optional<DefinitionEntry>> entries;
  StateId start_state{};

  [[nodiscard]] std::size_t ClassCount() const { return class_names.size(); }
  [[nodiscard]] ClassId EndClass() const {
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
  [[nodiscard]] const std::optional<DefinitionEntry>& Entry(
      StateId state, ClassId char_class) const {
    return Entry(ToIndex(state), ToIndex(char_class));
  }

  friend bool operator==(const AutomatonDefinition&,
                         const AutomatonDefinition&) = default;
};

// A fresh run over `line` in `definition`'s initial state, which a file may
// list anywhere among its states: every run over a definition starts here.
[[nodiscard]] inline AutomatonRun StartRun(
    std::string_view line, const AutomatonDefinition& definition);

// The integer automaton over `table`: the built-in kind when `table` holds
// the program's own entries, kIntegerOnTable otherwise. An entry whose code
// is no action stays in the definition, as that code, so that a run meets
// it as an internal error.
[[nodiscard]] AutomatonDefinition DefinitionFromTable(
    const TransitionTableType& table);

// One step on the program's own table: classify the character at Index,
// look up and perform the action, Index + 1. The run must not be done.
[[nodiscard]] inline StepResult AutomatonStep(AutomatonRun& run,
                                              BlankCounters& counters);

// The same step on `definition`. On an internal error (an entry whose code
// is no action) the character has been classified (remaining_count and the
// blank counters count it) but no action is performed: Index still points
// at it, Done stays false, and the caller must not step again.
[[nodiscard]] inline StepResult AutomatonStep(
    AutomatonRun& run, BlankCounters& counters,
    const AutomatonDefinition& definition);

// What one step did, for whoever shows the run: the run screen, the trace,
// the step-by-step panel. Taken before and after AutomatonStep, so nobody
// restates the step's arithmetic.
struct StepRecord {
  std::int16_t index = 0;  // 1-based position of the character read
  std::uint8_t character = 0;
  ClassId char_class = ToClassId(CharClass::ClassOther);
  StateId state_before{};
  std::uint8_t action = 0;  // as read from the table
  StateId state_after{};
  std::int32_t accumulator_before = 0;
  // The magnitude a digit made before the range test; for a 201 it is the
  // value that passed 32767. Equal to accumulator_before for other actions.
  std::int32_t accumulated = 0;
  std::int32_t accumulator_after = 0;
  bool internal_error = false;
  bool done = false;  // the run ended on this step (accepted or rejected)
  std::uint16_t error_code = 0;
};

namespace automaton_internal {

// A step as AutomatonStep takes it, into `result`, less the counts that only
// a callback reads: remaining_count and blank_seen. Returns whether the run
// stops there, done or on a bad code. The first reads the program's table
// from a byte-indexed copy; the second reads any definition entry by entry.
bool StepOnProgramTable(AutomatonRun& run, std::uint16_t& blank_count,
                        StepResult& result);
bool StepOnDefinition(AutomatonRun& run, std::uint16_t& blank_count,
                      const AutomatonDefinition& definition,
                      StepResult& result);

// The callback of a run nobody watches.
struct Unseen {
  void operator()(const StepRecord&, const AutomatonRun&) const {}
};

// The counts of one character classified that only a callback reads:
// remaining_count one less (never below 0), and blank_seen set by a blank.
inline void CountRead(bool blank, double& remaining_count, bool& blank_seen);

// remaining_count after `steps` more characters classified, as CountRead
// counts them one by one.
inline double RemainingAfter(double remaining_count, std::uint64_t steps);

}  // namespace automaton_internal

// The one step loop. Steps `run` over `definition` until it is done, or
// until an entry whose code is no action stops it, calling on_step(const
// StepRecord&, const AutomatonRun&) after every step, the last one included.
// A plain definition accepts at the end marker in an accepting state and
// rejects (106) at a missing entry. The callback may leave by an exception
// (the program's exits unwind); the run is then left where it stood.
// Inlined always, so that a scan keeps its run in registers.
template <typename OnStep>
[[gnu::always_inline]] inline void RunSteps(
    AutomatonRun& run, BlankCounters& counters,
    const AutomatonDefinition& definition, OnStep&& on_step) {
  // Without a callback nobody sees the run between steps: the counts that
  // only a callback reads are brought up to date once, at the end, and the
  // program's own automaton is read from its byte-indexed table.
  constexpr bool kUnseen =
      std::is_same_v<std::remove_cvref_t<OnStep>, automaton_internal::Unseen>;
  if constexpr (kUnseen) {
    std::uint64_t taken = 0;  // characters classified
    bool blank_seen = false;
    const auto run_to_the_end = [&](auto step) {
      bool stops = run.done;
      while (!stops) {
        const std::uint16_t blanks_before = counters.blank_count;
        StepResult unread;
        stops = step(unread);
        ++taken;
        blank_seen |= counters.blank_count != blanks_before;
      }
    };
    if (definition.kind == AutomatonKind::kBuiltInInteger) {
      run_to_the_end([&](StepResult& result) {
        return automaton_internal::StepOnProgramTable(run, counters.blank_count,
                                                      result);
      });
    } else {
      run_to_the_end([&](StepResult& result) {
        return automaton_internal::StepOnDefinition(run, counters.blank_count,
                                                    definition, result);
      });
    }
    run.remaining_count =
        automaton_internal::RemainingAfter(run.remaining_count, taken);
    counters.blank_seen = counters.blank_seen || blank_seen;
  } else {
    bool stops = run.done;
    while (!stops) {
      StepRecord record;
      record.index = static_cast<std::int16_t>(run.index);
      record.character = CharAt(run);
      record.state_before = run.state;
      record.accumulator_before = run.accumulator;
      const StepResult step = AutomatonStep(run, counters, definition);
      record.char_class = step.char_class;
      record.action = step.action;
      record.internal_error = step.internal_error;
      record.state_after = run.state;
      record.accumulator_after = run.accumulator;
      record.accumulated = record.accumulator_before;
      if (!step.internal_error &&
          step.action == static_cast<std::uint8_t>(AutomatonAction::ActDigit)) {
        record.accumulated =
            record.accumulator_before * 10 + (record.character - '0');
      }
      record.done = run.done;
      record.error_code = run.error_code;
      on_step(static_cast<const StepRecord&>(record),
              static_cast<const AutomatonRun&>(run));
      stops = run.done || step.internal_error;
    }
  }
}

// The same steps with nothing shown along the way; the run and the counters
// end as they would with a callback.
[[gnu::always_inline]] inline void RunSteps(
    AutomatonRun& run, BlankCounters& counters,
    const AutomatonDefinition& definition) {
  RunSteps(run, counters, definition, automaton_internal::Unseen{});
}

struct ScanOutcome {
  std::int16_t value = 0;
  std::uint16_t error_code = 0;
  std::uint16_t error_index = 0;
  std::uint16_t blank_count = 0;
  // The run stopped on a bad action code: value and error_code are 0 and
  // error_index is the position of the character whose action was bad.
  bool internal_error = false;
};

// Runs the automaton over a whole line of at most 254 characters. A longer
// line is rejected with 106 at position 255, where no end marker fits.
[[nodiscard]] inline ScanOutcome ScanInteger(std::string_view line);
// The same on `definition`; a plain one leaves the value 0.
[[nodiscard]] inline ScanOutcome ScanInteger(
    std::string_view line, const AutomatonDefinition& definition);
// The same on DefinitionFromTable(table).
[[nodiscard]] ScanOutcome ScanInteger(std::string_view line,
                                      const TransitionTableType& table);

// The position the user is shown: ErrorIndex less the blanks read before it;
// 0 for an accepted line, which has no position to show.
inline std::uint16_t ShownPosition(std::uint16_t error_index,
                                   std::uint16_t blank_count) {
  if (error_index == 0) {
    return 0;
  }
  return static_cast<std::uint16_t>(error_index - blank_count);
}
inline std::uint16_t ShownPosition(const ScanOutcome& outcome) {
  return ShownPosition(outcome.error_index, outcome.blank_count);
}

}  // namespace zorvelan

// The definitions of the inline functions above.
#include "automaton/automaton_core_inline.hpp"  // IWYU pragma: export
