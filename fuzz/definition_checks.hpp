// SPDX-License-Identifier: GPL-3.0-or-later
// What the readers' harnesses hold of any definition a reader gives: it is
// well formed, its table form reads back to itself, and its runs agree
// with a step-by-step walk of its entries written apart from the core's
// loop, on lines made of the input's own bytes.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "automaton/automaton_core.hpp"
#include "automaton/files/definition_table.hpp"
#include "fuzz/fuzz_input.hpp"
#include "tests/support/definition_accepts.hpp"

namespace zorvelan::fuzz {

inline void CheckDefinitionRead(const DefinitionRead& read,
                                std::string_view bytes) {
  const auto* definition = std::get_if<AutomatonDefinition>(&read);
  if (definition == nullptr) {
    const auto& error = std::get<DefinitionError>(read);
    ZORVELAN_FUZZ_CHECK(!error.message.empty());
    ZORVELAN_FUZZ_CHECK(error.line >= 0 && error.column >= 0);
    return;
  }
  ZORVELAN_FUZZ_CHECK(IsWellFormed(*definition));
  const DefinitionRead again =
      ReadDefinitionTable(WriteDefinitionTable(*definition));
  ZORVELAN_FUZZ_CHECK(std::holds_alternative<AutomatonDefinition>(again));
  ZORVELAN_FUZZ_CHECK(std::get<AutomatonDefinition>(again) == *definition);
  // Lines cut from the input: its first bytes, a few lengths.
  for (const std::size_t length : {0, 1, 2, 5, 17}) {
    const std::string_view line =
        bytes.substr(0, std::min(length, bytes.size()));
    const ScanOutcome outcome = ScanInteger(line, *definition);
    ZORVELAN_FUZZ_CHECK(!outcome.internal_error);
    ZORVELAN_FUZZ_CHECK((outcome.error_code == 0) ==
                        testing::Accepts(*definition, line));
  }
}

}  // namespace zorvelan::fuzz
