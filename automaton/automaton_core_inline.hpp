// The automaton core's step and whole-line scan, defined inline so that a
// loop over many lines (--lote, the benchmarks) runs the scan without a call
// and the compiler keeps the run in registers. Included at the end of
// automaton_core.hpp; include that header, not this one.
#pragma once

#include <array>
#include <cassert>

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

inline std::size_t TableIndex(AutomatonState state, CharClass char_class) {
  return static_cast<std::size_t>(state) * kCharClassCount +
         static_cast<std::size_t>(char_class);
}

inline void Reject(AutomatonRun& run, std::uint16_t code) {
  run.error_code = code;
  run.accumulator = 0;
  run.done = true;
  run.error_index = static_cast<std::uint16_t>(run.index);
}

// Digits first, and the rest as a tree of tests rather than one jump through
// a table of cases: these branches follow a line's road and are predicted
// well, where the jump is not.
inline void Perform(AutomatonAction action, std::uint8_t character,
                    AutomatonRun& run) {
  if (action == AutomatonAction::ActDigit) [[likely]] {
    // Checked at once, so a magnitude past the limit never goes on to
    // overflow.
    run.accumulator = run.accumulator * 10 + (character - kFirstDigit);
    if (run.accumulator > kLargestMagnitude) [[unlikely]] {
      Reject(run, kRangeErrorCode);
    } else {
      run.state = AutomatonState::StateDigits;
    }
    return;
  }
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
  if (action == AutomatonAction::ActEndDigits) {
    run.state = AutomatonState::StateTrailing;
  } else if (action != AutomatonAction::ActSkip) {
    run.sign = action == AutomatonAction::ActMinus ? -1 : 1;
    run.state = AutomatonState::StateSigned;
  }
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

inline CharClass ClassifyChar(std::uint8_t character, double& remaining_count,
                              BlankCounters& counters) {
  const CharClass char_class = automaton_internal::kCharClasses[character];
  // Counted without a branch, which blanks in random places would mislead.
  const bool blank = char_class == CharClass::ClassBlank;
  counters.blank_seen = counters.blank_seen || blank;
  counters.blank_count =
      static_cast<std::uint16_t>(counters.blank_count + blank);
  // The end marker is classified after the last character has been counted.
  if (remaining_count > 0) {
    remaining_count -= 1;
  }
  return char_class;
}

inline StepResult AutomatonStep(AutomatonRun& run, BlankCounters& counters,
                                const TransitionTableType& table) {
  assert(!run.done);
  assert(run.index >= 1 &&
         static_cast<std::size_t>(run.index) <= run.line.size() + 1);
  const std::uint8_t character = CharAt(run);
  const CharClass char_class =
      ClassifyChar(character, run.remaining_count, counters);
  const std::uint8_t action =
      table[automaton_internal::TableIndex(run.state, char_class)];
  // A digit, the common case, needs no test of the code's range.
  if (action != static_cast<std::uint8_t>(AutomatonAction::ActDigit) &&
      action > automaton_internal::kLastActionCode) [[unlikely]] {
    return {char_class, action, true};
  }
  automaton_internal::Perform(static_cast<AutomatonAction>(action), character,
                              run);
  ++run.index;
  return {char_class, action, false};
}

[[gnu::always_inline]] inline ScanOutcome ScanInteger(
    std::string_view line, const TransitionTableType& table) {
  AutomatonRun run = StartRun(line);
  BlankCounters counters;
  // Nothing to show along the way: RunSteps stops only on the end of the run
  // or on a bad action code, so a run not done afterwards met one.
  RunSteps(run, counters, table, [](const StepRecord&, const AutomatonRun&) {});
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

}  // namespace zorvelan
