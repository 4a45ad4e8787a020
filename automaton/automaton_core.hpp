// The integer automaton: a constant transition table over six character
// classes and four states that reads a line one character at a time and
// either accepts it as a signed integer of magnitude at most 32767, with its
// value, or rejects it at one character with code 106 (not a number) or 201
// (out of range). No screen, keys or timing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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

extern const TransitionTableType TransitionTable;

inline constexpr char kEndMarker = '\0';
inline constexpr std::uint16_t kInvalidNumberCode = 106;
inline constexpr std::uint16_t kRangeErrorCode = 201;
inline constexpr std::size_t kMaxScanLine = 254;

// Kept across a run and read by the main loop afterwards.
struct BlankCounters {
  bool blank_seen = false;
  std::uint16_t blank_count = 0;
};

// The variables of one run; `text` is the line followed by the end marker.
struct AutomatonRun {
  std::string text;
  std::int16_t index = 1;  // 1-based position of the next character read
  AutomatonState state = AutomatonState::StateStart;
  std::int16_t sign = 1;
  double accumulator = 0;
  bool done = false;
  std::uint16_t error_code = 0;
  std::uint16_t error_index = 0;
  double remaining_count = 0;
};

// A fresh run over `line` (the end marker is appended here). A line longer
// than kMaxScanLine leaves no room for the end marker: its run comes back
// already done, rejected with 106 at kMaxScanLine + 1, and reads nothing.
[[nodiscard]] AutomatonRun StartRun(std::string_view line);

// The class of one character. Every call counts one character read off
// `remaining_count` (never below 0); a blank also sets blank_seen and adds
// one to blank_count.
[[nodiscard]] CharClass ClassifyChar(std::uint8_t character,
                                     double& remaining_count,
                                     BlankCounters& counters);

struct StepResult {
  CharClass char_class;
  std::uint8_t action;  // as read from the table
  bool internal_error;  // the action code was outside 0..6
};

// One step: classify Text[Index], look up and perform the action, Index + 1.
// The run must not be done. On an internal error the character has been
// classified (remaining_count and the blank counters count it) but no action
// is performed: Index still points at it, Done stays false, and the caller
// must not step again.
[[nodiscard]] StepResult AutomatonStep(
    AutomatonRun& run, BlankCounters& counters,
    const TransitionTableType& table = TransitionTable);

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
[[nodiscard]] ScanOutcome ScanInteger(
    std::string_view line, const TransitionTableType& table = TransitionTable);

// The position the user is shown: ErrorIndex less the blanks read before it;
// 0 for an accepted line, which has no position to show.
inline std::uint16_t ShownPosition(const ScanOutcome& outcome) {
  if (outcome.error_index == 0) {
    return 0;
  }
  return static_cast<std::uint16_t>(outcome.error_index - outcome.blank_count);
}

}  // namespace zorvelan
