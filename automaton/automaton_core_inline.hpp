// SPDX-License-Identifier: GPL-3.0-or-later
// The automaton core's step and whole-line scan, defined inline so that a
// loop over many lines (--lote, the benchmarks) runs the scan without a call
// and the compiler keeps the run in registers. Included at the end of
// automaton_core.hpp; include that header, not this one.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <optional>

#include "automaton/automaton_core.hpp"

namespace zorvelan {
namespace automaton_internal {

inline constexpr std::uint8_t kFirstDigit = '0';
inline constexpr std::uint8_t kLastActionCode =
    static_cast<std::uint8_t>(AutomatonAction::ActReject);

// The position an over-long line is rejected at: where its end marker would
// have to stand.
inline constexpr std::uint16_t kOverlongErrorIndex = kMaxScanLine + 1;

// The class of every byte, so that classifying is one look-up. Only the
// blank, the signs, the ten digits and code 0 (the end marker, wherever it
// stands) have classes of their own; code 255, a blank on the screen, and
// the digits with the top bit set are other characters.
inline constexpr std::array<CharClass, 256> kCharClasses = [] {
  std::array<CharClass, 256> classes{};
  classes.fill(CharClass::ClassOther);
  classes[' '] = CharClass::ClassBlank;
  classes['+'] = CharClass::ClassPlus;
  classes['-'] = CharClass::ClassMinus;
  for (char digit = '0'; digit <= '9'; ++digit) {
    classes[static_cast<std::uint8_t>(digit)] = CharClass::ClassDigit;
  }
  classes[static_cast<std::uint8_t>(kEndMarker)] = CharClass::ClassEnd;
  return classes;
}();

constexpr std::size_t TableIndex(AutomatonState state, CharClass char_class) {
  return static_cast<std::size_t>(state) * kCharClassCount +
         static_cast<std::size_t>(char_class);
}

// Where each of the program's actions leaves the run from `state`: the state
// its effect sets, or none for the rejection, whose entry a definition
// leaves out. The accepting entry keeps its own state, as the run ends there.
constexpr std::optional<AutomatonState> BuiltInNextState(AutomatonAction action,
                                                         AutomatonState state) {
  switch (action) {
    case AutomatonAction::ActSkip:
    case AutomatonAction::ActAccept:
      return state;
    case AutomatonAction::ActPlus:
    case AutomatonAction::ActMinus:
      return AutomatonState::StateSigned;
    case AutomatonAction::ActDigit:
      return AutomatonState::StateDigits;
    case AutomatonAction::ActEndDigits:
      return AutomatonState::StateTrailing;
    case AutomatonAction::ActReject:
      break;
  }
  return std::nullopt;
}

inline void Reject(AutomatonRun& run, std::uint16_t code) {
  run.error_code = code;
  run.accumulator = 0;
  run.done = true;
  run.error_index = static_cast<std::uint16_t>(run.index);
}

// Every action but a digit's, as a tree of tests rather than one jump
// through a table of cases: these branches follow a line's road and are
// predicted well, where the jump is not. `action` is in 0..6.
inline void PerformOther(AutomatonAction action, AutomatonRun& run) {
  if (action >= AutomatonAction::ActAccept) {
    if (action == AutomatonAction::ActAccept) {
      run.accumulator = run.sign * run.accumulator;
      run.done = true;
      run.error_index = 0;
    } else {
      Reject(run, kInvalidNumberCode);
    }
    return;
  }
  const auto state = static_cast<AutomatonState>(run.state);
  if (action == AutomatonAction::ActEndDigits) {
    run.state = ToStateId(*BuiltInNextState(action, state));
  } else if (action != AutomatonAction::ActSkip) {
    run.sign = action == AutomatonAction::ActMinus ? -1 : 1;
    run.state = ToStateId(*BuiltInNextState(action, state));
  }
}

// The only blank. Counting blanks by the byte rather than by its class
// keeps the count off the class look-up, which the program's table skips.
inline constexpr std::uint8_t kBlank = ' ';
static_assert([] {
  for (int code = 0; code < 256; ++code) {
    if ((kCharClasses[code] == CharClass::ClassBlank) != (code == kBlank)) {
      return false;
    }
  }
  return true;
}());

// The program's table by state and byte: the action for a byte in a state
// is at state x 256 + byte, one look-up where the table takes two.
inline constexpr std::array<std::uint8_t, kAutomatonStateCount* 256>
    kProgramActions = [] {
      std::array<std::uint8_t, kAutomatonStateCount * 256> actions{};
      for (int state = 0; state < kAutomatonStateCount; ++state) {
        for (int code = 0; code < 256; ++code) {
          actions[state * 256 + code] = TransitionTable[TableIndex(
              static_cast<AutomatonState>(state), kCharClasses[code])];
        }
      }
      return actions;
    }();
// So that a digit's way on the program's table need not count blanks.
static_assert([] {
  for (std::size_t at = 0; at < kProgramActions.size(); ++at) {
    if (kProgramActions[at] ==
            static_cast<std::uint8_t>(AutomatonAction::ActDigit) &&
        kCharClasses[at % 256] != CharClass::ClassDigit) {
      return false;
    }
  }
  return true;
}());
// So that a run on the program's table needs no test of the code's range.
static_assert(std::all_of(TransitionTable.begin(), TransitionTable.end(),
                          [](std::uint8_t action) {
                            return action <= kLastActionCode;
                          }));

// Index after a step, counted as a 16-bit integer: past 32767 it goes on
// from -32768, as the run's position always has. Only a table that does not
// stop at the end marker reads on that far; the program's table stops
// there, 255 at the most, and needs no wrapping.
template <bool kProgramTable>
std::int32_t NextIndex(std::int32_t index) {
  if constexpr (kProgramTable) {
    return index + 1;
  } else {
    return static_cast<std::int16_t>(index + 1);
  }
}
// Every state of the program's table stops at the end marker.
static_assert([] {
  for (int state = 0; state < kAutomatonStateCount; ++state) {
    const std::uint8_t action = TransitionTable[TableIndex(
        static_cast<AutomatonState>(state), CharClass::ClassEnd)];
    if (action != static_cast<std::uint8_t>(AutomatonAction::ActAccept) &&
        action != static_cast<std::uint8_t>(AutomatonAction::ActReject)) {
      return false;
    }
  }
  return true;
}());

inline bool StepOnProgramTable(AutomatonRun& run, std::uint16_t& blank_count,
                               StepResult& result) {
  assert(!run.done);
  assert(run.index >= 1 &&
         static_cast<std::size_t>(run.index) <= run.line.size() + 1);
  const std::uint8_t character = CharAt(run);
  const std::uint8_t action =
      kProgramActions[ToIndex(run.state) * 256 + character];
  result = {ToClassId(kCharClasses[character]), action, false};
  // Digits first: the common case, and one that needs no test of the code's
  // range. Each way through says whether the run stops, so that a loop over
  // these steps tests no flag that a digit cannot have changed.
  if (action == static_cast<std::uint8_t>(AutomatonAction::ActDigit))
      [[likely]] {
    // Checked at once, so a magnitude past the limit never goes on to
    // overflow.
    run.accumulator = run.accumulator * 10 + (character - kFirstDigit);
    if (run.accumulator > kLargestMagnitude) [[unlikely]] {
      Reject(run, kRangeErrorCode);
      run.index = NextIndex<true>(run.index);
      return true;
    }
    run.state = ToStateId(*BuiltInNextState(
        AutomatonAction::ActDigit, static_cast<AutomatonState>(run.state)));
    run.index = NextIndex<true>(run.index);
    return false;
  }
  // Counted without a branch, which blanks in random places would mislead.
  // The program's table gives the digit action to digits alone, so the
  // digits' way above need not count.
  blank_count = static_cast<std::uint16_t>(blank_count + (character == kBlank));
  PerformOther(static_cast<AutomatonAction>(action), run);
  run.index = NextIndex<true>(run.index);
  return run.done;
}

inline bool StepOnDefinition(AutomatonRun& run, std::uint16_t& blank_count,
                             const AutomatonDefinition& definition,
                             StepResult& result) {
  assert(!run.done);
  assert(run.index >= 1 &&
         static_cast<std::size_t>(run.index) <= run.line.size() + 1);
  const std::uint8_t character = CharAt(run);
  const ClassId char_class = definition.class_of[character];
  blank_count = static_cast<std::uint16_t>(blank_count + (character == kBlank));
  const std::optional<DefinitionEntry>& entry =
      definition.Entry(run.state, char_class);
  // A missing entry is the rejecting one.
  const AutomatonAction action =
      entry ? entry->action : AutomatonAction::ActReject;
  result = {char_class, static_cast<std::uint8_t>(action), false};
  if (static_cast<std::uint8_t>(action) > kLastActionCode) [[unlikely]] {
    result.internal_error = true;
    return true;
  }
  switch (action) {
    case AutomatonAction::ActDigit:
      run.accumulator = run.accumulator * 10 + (character - kFirstDigit);
      if (run.accumulator > kLargestMagnitude) {
        Reject(run, kRangeErrorCode);
      }
      break;
    case AutomatonAction::ActPlus:
      run.sign = 1;
      break;
    case AutomatonAction::ActMinus:
      run.sign = -1;
      break;
    case AutomatonAction::ActAccept:
      run.accumulator = run.sign * run.accumulator;
      run.done = true;
      run.error_index = 0;
      break;
    case AutomatonAction::ActReject:
      Reject(run, kInvalidNumberCode);
      break;
    case AutomatonAction::ActSkip:
    case AutomatonAction::ActEndDigits:
      break;
  }
  if (!run.done) {
    run.state = entry->next_state;
  }
  run.index = NextIndex<false>(run.index);
  return run.done;
}

inline void CountRead(bool blank, double& remaining_count, bool& blank_seen) {
  blank_seen = blank_seen || blank;
  // The end marker is classified after the last character has been counted.
  if (remaining_count > 0) {
    remaining_count -= 1;
  }
}

inline double RemainingAfter(double remaining_count, std::uint64_t steps) {
  // One off for each character while the count is above 0.
  if (remaining_count > 0 && steps > 0) {
    remaining_count -=
        std::min(static_cast<double>(steps), std::ceil(remaining_count));
  }
  return remaining_count;
}

}  // namespace automaton_internal

inline AutomatonRun StartRun(std::string_view line) {
  AutomatonRun run;
  run.line = line;
  run.remaining_count = static_cast<double>(line.size());
  if (line.size() > kMaxScanLine) {
    run.error_code = kInvalidNumberCode;
    run.error_index = automaton_internal::kOverlongErrorIndex;
    run.done = true;
  }
  return run;
}

inline AutomatonRun StartRun(std::string_view line,
                             const AutomatonDefinition& definition) {
  AutomatonRun run = StartRun(line);
  run.state = definition.start_state;
  return run;
}

inline CharClass ClassifyChar(std::uint8_t character, double& remaining_count,
                              BlankCounters& counters) {
  const CharClass char_class = automaton_internal::kCharClasses[character];
  // Counted without a branch, which blanks in random places would mislead.
  const bool blank = char_class == CharClass::ClassBlank;
  counters.blank_count =
      static_cast<std::uint16_t>(counters.blank_count + blank);
  automaton_internal::CountRead(blank, remaining_count, counters.blank_seen);
  return char_class;
}

inline StepResult AutomatonStep(AutomatonRun& run, BlankCounters& counters) {
  StepResult step;
  automaton_internal::StepOnProgramTable(run, counters.blank_count, step);
  automaton_internal::CountRead(
      step.char_class == ToClassId(CharClass::ClassBlank), run.remaining_count,
      counters.blank_seen);
  return step;
}

inline StepResult AutomatonStep(AutomatonRun& run, BlankCounters& counters,
                                const AutomatonDefinition& definition) {
  // The blank is the byte, whatever class a definition gives it.
  const bool blank = CharAt(run) == automaton_internal::kBlank;
  StepResult step;
  automaton_internal::StepOnDefinition(run, counters.blank_count, definition,
                                       step);
  automaton_internal::CountRead(blank, run.remaining_count,
                                counters.blank_seen);
  return step;
}

namespace automaton_internal {

// The outcome of a run that RunSteps has left: done, or stopped on an entry
// whose code is no action.
inline ScanOutcome OutcomeOf(const AutomatonRun& run,
                             const BlankCounters& counters) {
  if (!run.done) {
    return {.value = 0,
            .error_code = 0,
            .error_index = static_cast<std::uint16_t>(run.index),
            .blank_count = counters.blank_count,
            .internal_error = true};
  }
  // Within -32767..32767: every digit is checked against the range.
  return {.value = static_cast<std::int16_t>(run.accumulator),
          .error_code = run.error_code,
          .error_index = run.error_index,
          .blank_count = counters.blank_count,
          .internal_error = false};
}

}  // namespace automaton_internal

[[gnu::always_inline]] inline ScanOutcome ScanInteger(std::string_view line) {
  AutomatonRun run = StartRun(line);
  BlankCounters counters;
  // The program's own table, which stops only at the end of the run.
  bool stops = run.done;
  while (!stops) {
    StepResult unread;
    stops = automaton_internal::StepOnProgramTable(run, counters.blank_count,
                                                   unread);
  }
  return automaton_internal::OutcomeOf(run, counters);
}

[[gnu::always_inline]] inline ScanOutcome ScanInteger(
    std::string_view line, const AutomatonDefinition& definition) {
  if (definition.kind == AutomatonKind::kBuiltInInteger) {
    return ScanInteger(line);
  }
  AutomatonRun run = StartRun(line, definition);
  BlankCounters counters;
  // Nothing to show along the way: RunSteps stops only on the end of the run
  // or on a bad action code, so a run not done afterwards met one.
  RunSteps(run, counters, definition);
  return automaton_internal::OutcomeOf(run, counters);
}

}  // namespace zorvelan
