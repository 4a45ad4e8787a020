// The verdict of --lote on one line of its input: the line taken as the
// input field would take it, then run through ScanInteger, or the reason
// the field could not have taken it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "automaton/automaton_core.hpp"

namespace zorvelan {

enum class BatchVerdictKind : std::uint8_t {
  kAccepted,
  kRejected,       // with error_code 106 or 201
  kInternalError,  // a damaged table; the program's own never gives it
  // The lines the automaton never sees; together, "no válidas".
  kTooLong,
  kEmpty,  // empty or blanks only: in the program, Enter with it ends it
  kNotUtf8,
  kNoCp437Code,
  kNotTyped,  // a key that edits or ends the line instead of typing
};

struct BatchVerdict {
  BatchVerdictKind kind = BatchVerdictKind::kAccepted;
  std::int16_t value = 0;         // when accepted
  std::uint16_t error_code = 0;   // when rejected
  std::uint16_t position = 0;     // when rejected: ShownPosition
  std::size_t char_position = 0;  // 1-based character at fault, when one is
  std::size_t length = 0;         // characters given, for kTooLong
};

// `line` is one line of the input without its line ending, in UTF-8.
[[nodiscard]] BatchVerdict VerdictForLine(
    std::string_view line, const TransitionTableType& table = TransitionTable);

// Whether the automaton never saw the line.
[[nodiscard]] constexpr bool IsNotValid(BatchVerdictKind kind) {
  return kind >= BatchVerdictKind::kTooLong;
}

// Appends the line as the table shows it, in UTF-8: every byte that is not
// UTF-8 as U+FFFD, and control codes as the pictures the screen shows for
// them, so that a row stays on one line and a spreadsheet gets plain text.
// Returns the characters appended.
std::size_t AppendShownLine(std::string& out, std::string_view line);

}  // namespace zorvelan
