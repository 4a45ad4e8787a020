// SPDX-License-Identifier: GPL-3.0-or-later
// The verdict of --lote on one line of its input: the line taken as the
// input field would take it (a teacher's automaton takes it whole, up to
// the core's longest line), then run through the automaton, or the reason
// it could not have been taken.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "automaton/automaton_core.hpp"
#include "automaton/automaton_core_definition.hpp"
#include "automaton/automaton_core_step.hpp"
#include "platform/utf8.hpp"

namespace zorvelan {

enum class BatchVerdictKind : std::uint8_t {
  kAccepted,
  // With error_code 106 or 201; a teacher's automaton's with error_code 0,
  // in `state`, at the end of the line or not.
  kRejected,
  kInternalError,  // a damaged definition; the program's own never gives it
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
  StateId state{};                // when a plain automaton rejected
  bool at_end = false;            // the same, at the end of the line
  std::size_t char_position = 0;  // 1-based character at fault, when one is
  std::size_t length = 0;         // characters given, for kTooLong
};

// `line` is one line of the input without its line ending, in UTF-8.
[[nodiscard]] BatchVerdict VerdictForLine(
    std::string_view line,
    const AutomatonDefinition& definition = BuiltInDefinition());

// The verdict on a line the automaton read, from the description of its
// run's last step, whatever produced it: its verdict, its error number
// and shown position, or, for a rejection without a number, the state it
// stopped in and whether the line had ended, which word its reason.
[[nodiscard]] BatchVerdict VerdictOfRunEnd(const StepDescription& end);

// A printable ASCII byte but the help key ";": the field types it as it
// is, and it shows as it is.
[[nodiscard]] constexpr bool IsPlainByte(char c) {
  return c >= ' ' && c < '\x7F' && c != ';';
}

// Every byte IsPlainByte: the line is its own code page 437 keys. Most
// lines of a file are such.
[[nodiscard]] bool TypesAsItIs(std::string_view line);

// VerdictForLine of a line that TypesAsItIs, without decoding it.
[[nodiscard]] BatchVerdict VerdictForTypedLine(
    std::string_view line,
    const AutomatonDefinition& definition = BuiltInDefinition());

// Whether the automaton never saw the line.
[[nodiscard]] constexpr bool IsNotValid(BatchVerdictKind kind) {
  return kind >= BatchVerdictKind::kTooLong;
}

// A row shows this many characters of its line at most, then "…": the
// field takes ten, and a longer line is judged by its length and its first
// fault alone.
inline constexpr std::size_t kShownCharacters = 40;
inline constexpr std::string_view kCutMark = "…";

struct ShownLine {
  std::size_t width = 0;       // characters appended, the mark included
  std::size_t characters = 0;  // in the whole line, as counted below
  bool cut = false;            // more than kShownCharacters of them
};

// One character of a line as the table shows it, in UTF-8, by the rule
// every output follows (AppendVisibleCharacter in visible_text.hpp): a
// byte sequence that is not UTF-8 (a maximal subpart of one, as `step`
// took it) as U+FFFD, a control, a blank but the space or a character that
// shows as nothing by its code, "<U+0000>", so that no terminal obeys it, a
// row stays on one line and no two lines look alike. `bytes` start with the
// ones `step` took. Returns the characters appended.
std::size_t AppendShownCharacter(std::string& out, const Utf8Step& step,
                                 std::string_view bytes);

// Appends the line as the table shows it, character by character as above,
// its first kShownCharacters only. A maximal subpart of an ill-formed
// sequence counts as one character.
ShownLine AppendShownLine(std::string& out, std::string_view line);

// Appends `text` (a file's name) with every character shown as a line's
// are, however long; returns the characters appended.
std::size_t AppendShownText(std::string& out, std::string_view text);

}  // namespace zorvelan
