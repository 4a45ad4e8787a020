// SPDX-License-Identifier: GPL-3.0-or-later
// A line given on the command line taken as the input field would take it:
// UTF-8 turned into code page 437, no more than the field's ten characters,
// only keys the field types, and the trailing blanks dropped as Enter drops
// them. A teacher's automaton takes its lines whole instead, judged by the
// automaton alone: any character of code page 437 but the end marker (";"
// and control codes too), up to the core's longest line, every blank kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "automaton/automaton_core.hpp"
#include "automaton/automaton_core_definition.hpp"
#include "automaton/automaton_core_step.hpp"
#include "input/field_rules.hpp"

namespace zorvelan {

enum class LineTaking : std::uint8_t {
  kAsTheField,  // the program's integer automaton
  kWhole,       // a plain automaton: a line is what it is, blanks and all
};

[[nodiscard]] constexpr LineTaking LineTakingFor(
    const AutomatonDefinition& definition) {
  return HasIntegerLayer(definition) ? LineTaking::kAsTheField
                                     : LineTaking::kWhole;
}

// The most characters a line may have.
[[nodiscard]] constexpr std::size_t LongestLine(LineTaking taking) {
  return taking == LineTaking::kWhole ? kMaxScanLine : kFieldLength;
}

enum class FieldLineStatus : std::uint8_t {
  kOk,
  kNotUtf8,
  kNoCp437Code,  // a character code page 437 has no byte for
  // A key that edits or ends the line instead of typing; taken whole,
  // code 0, the end marker.
  kNotTyped,
  kTooLong,
  kEmpty,  // nothing left once the trailing blanks are dropped (field only)
};

struct FieldLine {
  FieldLineStatus status = FieldLineStatus::kOk;
  std::string line;          // code page 437; set when kOk
  std::size_t position = 0;  // 1-based character at fault, when one is
  std::string character;     // that character as given (UTF-8)
  std::uint8_t key = 0;      // its byte, for kNotTyped
  std::size_t length = 0;    // characters given, for kTooLong
};

[[nodiscard]] FieldLine FieldLineFromUtf8(
    std::string_view utf8, LineTaking taking = LineTaking::kAsTheField);

// Every byte is printable ASCII (blank to "~"): the text is the same in
// UTF-8 and in code page 437, and needs no decoding.
[[nodiscard]] bool IsPrintableAscii(std::string_view text);

}  // namespace zorvelan
