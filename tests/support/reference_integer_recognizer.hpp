// SPDX-License-Identifier: GPL-3.0-or-later
// A second recognizer of the automaton's integer lines, written as a plain
// scanner over the grammar rather than from the transition table, for tests
// to hold the automaton against.
#pragma once

#include <cstdint>
#include <string_view>

namespace zorvelan::testing {

struct ReferenceOutcome {
  std::int16_t value = 0;
  std::uint16_t error_code = 0;   // 0, 106 or 201
  std::uint16_t error_index = 0;  // 1-based; 0 when accepted
  std::uint16_t blank_count = 0;  // blanks before the point where it stopped
};

// Blanks, an optional sign, blanks, digits (magnitude at most 32767, checked
// after every digit), blanks, the end; a code 0 in the line is its end. For
// lines of at most 254 characters.
ReferenceOutcome RecognizeInteger(std::string_view line);

}  // namespace zorvelan::testing
