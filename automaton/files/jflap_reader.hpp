// SPDX-License-Identifier: GPL-3.0-or-later
// An automaton from a JFLAP file (.jff) of type "fa": its states (id, name,
// initial, final) and its transitions (from, to, one character read), read
// with pugixml into a JflapDocument (jflap_document.hpp says how it becomes
// the definition). Positions and every other element are left aside. Not
// built for the page, which reads the XML with the browser's own parser.
#pragma once

#include <string>
#include <string_view>

#include "automaton/files/automaton_read.hpp"
#include "automaton/files/definition_error.hpp"

namespace zorvelan {

// `text` is the whole file, UTF-8; `notice` as DefinitionFromJflap gives
// it.
[[nodiscard]] DefinitionRead ReadJflap(std::string_view text,
                                       std::string& notice);
[[nodiscard]] DefinitionRead ReadJflap(std::string_view text);

// The same file, nondeterministic ones read too (jflap_nfa.hpp): a
// deterministic "fa" as ReadJflap reads it, any other "fa" and an "re" (a
// regular expression) as an NFA.
[[nodiscard]] AutomatonRead ReadJflapAutomaton(std::string_view text,
                                               std::string& notice);
[[nodiscard]] AutomatonRead ReadJflapAutomaton(std::string_view text);

}  // namespace zorvelan
