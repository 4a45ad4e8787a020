// SPDX-License-Identifier: GPL-3.0-or-later
// A reference run of an automaton definition over a whole line, written
// straight from the definition's rules, for tests to hold the file readers'
// output and the program's own automaton against. Not the program's step
// loop: the core has the one that screens use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "automaton/automaton_core_definition.hpp"

namespace zorvelan::testing {

// Whether `definition` accepts `line` (code page 437 bytes): every character
// and then the end marker through its class's entry, a missing entry
// rejecting; a code 0 in the line is its end. The built-in automaton's digits
// build the magnitude and reject past 32767.
inline bool Accepts(const AutomatonDefinition& definition,
                    std::string_view line) {
  if (line.size() > kMaxScanLine) {
    return false;
  }
  StateId state = definition.start_state;
  std::int32_t magnitude = 0;
  for (std::size_t at = 0; at <= line.size(); ++at) {
    const auto character = at < line.size()
                               ? static_cast<std::uint8_t>(line[at])
                               : static_cast<std::uint8_t>(kEndMarker);
    const auto& entry = definition.Entry(state, definition.class_of[character]);
    if (!entry) {
      return false;
    }
    if (entry->action == AutomatonAction::ActAccept) {
      return true;
    }
    if (definition.kind == AutomatonKind::kBuiltInInteger &&
        entry->action == AutomatonAction::ActDigit) {
      magnitude = magnitude * 10 + (character - '0');
      if (magnitude > kLargestMagnitude) {
        return false;
      }
    }
    state = entry->next_state;
  }
  // Only a definition whose end marker leads on to another state gets here.
  return false;
}

}  // namespace zorvelan::testing
