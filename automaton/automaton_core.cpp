// The integer automaton's character classes, its step and a whole-line scan.
#include "automaton/automaton_core.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace zorvelan {
namespace {

constexpr std::uint8_t kBlank = ' ';
constexpr std::uint8_t kPlus = '+';
constexpr std::uint8_t kMinus = '-';
constexpr std::uint8_t kFirstDigit = '0';
constexpr std::uint8_t kLastDigit = '9';
constexpr std::uint8_t kLastActionCode =
    static_cast<std::uint8_t>(AutomatonAction::ActReject);

constexpr double kRangeLimit = kLargestMagnitude;

// The position an over-long line is rejected at: where its end marker would
// have to stand.
constexpr std::uint16_t kOverlongErrorIndex = kMaxScanLine + 1;

// StateDigits (2) with ClassEnd (4) gives 2 x 6 + 4 = 16, the entry 5 that accepts.
std::size_t TableIndex(AutomatonState state, CharClass char_class) {
  return static_cast<std::size_t>(state) * kCharClassCount +
         static_cast<std::size_t>(char_class);
}

// Clearing the accumulator makes a rejected line's value 0. The index is copied before
// AutomatonStep moves on, so it names the character that caused the rejection: 3 for "12a".
void Reject(AutomatonRun& run, std::uint16_t code) {
  run.error_code = code;
  run.accumulator = 0;
  run.done = true;
  run.error_index = static_cast<std::uint16_t>(run.index);
}

void Perform(AutomatonAction action, std::uint8_t character,
             AutomatonRun& run) {
  switch (action) {
    // The state stays as it is, so a run of blanks loops in place.
    case AutomatonAction::ActSkip:
      break;
    case AutomatonAction::ActPlus:
      run.sign = 1;
      run.state = AutomatonState::StateSigned;
      break;
    case AutomatonAction::ActMinus:
      run.sign = -1;
      run.state = AutomatonState::StateSigned;
      break;
    case AutomatonAction::ActDigit:
      // Real arithmetic: a magnitude past the limit is held exactly and
      // caught here instead of overflowing.
      run.accumulator = run.accumulator * 10 + (character - kFirstDigit);
      // Tested at every digit, so the magnitude is at most 32767 before the next one is added.
      // With "32768", 3276 becomes 32768 at the fifth digit and the line is rejected with 201 at
      // position 5.
      if (run.accumulator > kRangeLimit) {
        Reject(run, kRangeErrorCode);
      } else {
        run.state = AutomatonState::StateDigits;
      }
      break;
    case AutomatonAction::ActEndDigits:
      run.state = AutomatonState::StateTrailing;
      break;
    case AutomatonAction::ActAccept:
      // Until here the accumulator holds a bare magnitude, which is why the range test needs only
      // an upper bound.
      run.accumulator = run.sign * run.accumulator;
      run.done = true;
      // Zero marks an accepted line; ShownPosition relies on it.
      run.error_index = 0;
      break;
    case AutomatonAction::ActReject:
      Reject(run, kInvalidNumberCode);
      break;
  }
}

// The accumulator is always a whole number within -32767..32767 here; only a
// damaged table could take it further, and the conversion stays defined then.
std::int16_t RoundedValue(double accumulator) {
  constexpr double kLowest = std::numeric_limits<std::int16_t>::min();
  constexpr double kHighest = std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(
      std::lround(std::clamp(accumulator, kLowest, kHighest)));
}

}  // namespace

// The end marker is appended to the text so that it is read and classified like any other
// character, and the table alone decides whether the line may end there.
AutomatonRun StartRun(std::string_view line) {
  AutomatonRun run;
  run.text.reserve(line.size() + 1);
  run.text.assign(line);
  run.text.push_back(kEndMarker);
  run.remaining_count = static_cast<double>(line.size());
  // The run is already done, so the step loop reads nothing and this rejection reaches the caller
  // unchanged.
  if (line.size() > kMaxScanLine) {
    run.error_code = kInvalidNumberCode;
    run.error_index = kOverlongErrorIndex;
    run.done = true;
  }
  return run;
}

CharClass ClassifyChar(std::uint8_t character, double& remaining_count,
                       BlankCounters& counters) {
  CharClass char_class = CharClass::ClassOther;
  if (character >= kFirstDigit && character <= kLastDigit) {
    char_class = CharClass::ClassDigit;
  } else if (character == kBlank) {
    char_class = CharClass::ClassBlank;
    counters.blank_seen = true;
    // Blanks are counted wherever they stand, since ShownPosition takes them off the error
    // position.
    ++counters.blank_count;
  } else if (character == kPlus) {
    char_class = CharClass::ClassPlus;
  } else if (character == kMinus) {
    char_class = CharClass::ClassMinus;
  } else if (character == static_cast<std::uint8_t>(kEndMarker)) {
    char_class = CharClass::ClassEnd;
  }
  // The end marker is classified after the last character has been counted.
  if (remaining_count > 0) {
    remaining_count -= 1;
  }
  return char_class;
}

StepResult AutomatonStep(AutomatonRun& run, BlankCounters& counters,
                         const TransitionTableType& table) {
  assert(!run.done);
  assert(run.index >= 1 &&
         static_cast<std::size_t>(run.index) <= run.text.size());
  const auto character = static_cast<std::uint8_t>(
      run.text[static_cast<std::size_t>(run.index) - 1]);
  const CharClass char_class =
      ClassifyChar(character, run.remaining_count, counters);
  const std::uint8_t action = table[TableIndex(run.state, char_class)];
  // Checked before the cast, so Perform only receives codes it has a case for. Returning here
  // leaves the index on the character, where ScanInteger picks it up.
  if (action > kLastActionCode) {
    return {char_class, action, true};
  }
  Perform(static_cast<AutomatonAction>(action), character, run);
  // Must follow Perform, because Reject records the index of the current character.
  ++run.index;
  return {char_class, action, false};
}

// Worked case: in "1 2" the blank moves the run to StateTrailing, where the digit is rejected with
// 106 at index 3; with one blank counted, the position shown is 2.
ScanOutcome ScanInteger(std::string_view line,
                        const TransitionTableType& table) {
  AutomatonRun run = StartRun(line);
  BlankCounters counters;
  ScanOutcome outcome;
  RunSteps(run, counters, table,
           [&outcome](const StepRecord& step, const AutomatonRun&) {
             // Each step overwrites the flag, so the last step's value remains. An over-long line
             // takes no step and keeps the default, false.
             outcome.internal_error = step.internal_error;
           });
  outcome.blank_count = counters.blank_count;
  // A bad code never set the run's own error index, so the position comes from the index it
  // stopped at; value and error code keep their zeros.
  if (outcome.internal_error) {
    outcome.error_index = static_cast<std::uint16_t>(run.index);
    return outcome;
  }
  outcome.value = RoundedValue(run.accumulator);
  outcome.error_code = run.error_code;
  outcome.error_index = run.error_index;
  return outcome;
}

}  // namespace zorvelan
