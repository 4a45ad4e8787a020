// SPDX-License-Identifier: GPL-3.0-or-later
// Regular expressions from any text: the parse either fails at a column
// inside the text or just past it, or gives an expression whose printed
// form parses again to the same language, and whose position automaton,
// its subset automaton and its minimal one agree on a few lines.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "constructions/dfa.hpp"
#include "constructions/minimisation.hpp"
#include "constructions/nfa_machine.hpp"
#include "constructions/regular_expression.hpp"
#include "constructions/subset_construction.hpp"
#include "fuzz/fuzz_input.hpp"
#include "platform/utf8.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  using namespace zorvelan;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parsed = ParseRegex(text);
  if (const auto* error = std::get_if<RegexError>(&parsed)) {
    ZORVELAN_FUZZ_CHECK(error->column >= 1);
    ZORVELAN_FUZZ_CHECK(error->column <= size + 1);
    return 0;
  }
  const Regex& regex = std::get<Regex>(parsed);
  ZORVELAN_FUZZ_CHECK(regex->depth <= kMaxRegexNesting * 2 + 64);
  const Nfa nfa = NfaFromRegex(regex);
  const NfaMachine machine(nfa);
  const auto again = ParseRegex(RegexText(regex));
  ZORVELAN_FUZZ_CHECK(std::holds_alternative<Regex>(again));
  const NfaMachine back(NfaFromRegex(std::get<Regex>(again)));
  const SubsetConstruction made = Determinise(nfa);
  std::optional<Dfa> minimal;
  if (made.dfa) {
    minimal = Minimise(*made.dfa).minimal;
  }
  // Lines of the expression's own characters, and of a few others.
  std::string letters = "ab ";
  for (std::size_t byte = 1; byte < 256 && letters.size() < 6; ++byte) {
    if (nfa.alphabet[byte]) {
      letters += static_cast<char>(byte);
    }
  }
  std::string line;
  for (std::size_t i = 0; i < 40; ++i) {
    const bool accepted = machine.Accepts(line);
    ZORVELAN_FUZZ_CHECK(back.Accepts(line) == accepted);
    if (made.dfa) {
      ZORVELAN_FUZZ_CHECK(DfaAccepts(*made.dfa, line) == accepted);
      ZORVELAN_FUZZ_CHECK(DfaAccepts(*minimal, line) == accepted);
    }
    line += letters[(i * 7 + line.size()) % letters.size()];
    if (line.size() > 6) {
      line.erase(0, 3);
    }
  }
  return 0;
}
