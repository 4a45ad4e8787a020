// SPDX-License-Identifier: GPL-3.0-or-later
// The table form of a nondeterministic automaton from any text: the reader
// either leaves it to the table form's reader, or says where the text is
// wrong (a line and column inside it), or gives an automaton whose table
// form reads back to the same text when written again.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "automaton/files/nfa_table.hpp"
#include "fuzz/fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  using namespace zorvelan;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<NfaRead> read = ReadNfaTable(text);
  if (!read) {
    return 0;
  }
  if (const auto* error = std::get_if<DefinitionError>(&*read)) {
    ZORVELAN_FUZZ_CHECK(error->line >= 1);
    ZORVELAN_FUZZ_CHECK(error->column >= 0);
    return 0;
  }
  const Nfa& nfa = std::get<Nfa>(*read);
  ZORVELAN_FUZZ_CHECK(!nfa.states.empty());
  ZORVELAN_FUZZ_CHECK(nfa.start < nfa.states.size());
  const std::string table = WriteNfaTable(nfa);
  const std::optional<NfaRead> back = ReadNfaTable(table);
  if (back) {
    ZORVELAN_FUZZ_CHECK(std::holds_alternative<Nfa>(*back));
    ZORVELAN_FUZZ_CHECK(WriteNfaTable(std::get<Nfa>(*back)) == table);
  }
  return 0;
}
