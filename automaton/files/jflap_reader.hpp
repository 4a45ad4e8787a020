// SPDX-License-Identifier: GPL-3.0-or-later
// An automaton from a JFLAP file (.jff) of type "fa": its states (id, name,
// initial, final) and its transitions (from, to, one character read), read
// with pugixml. Positions and every other element are left aside. The
// characters with the same next state in every state form one class, named
// by its characters ("0-9", "a-z", "_"); the characters no transition reads
// form "otro", which rejects. Not built for the page, which reads the XML
// with the browser's own parser.
#pragma once

#include <string_view>

#include "automaton/files/definition_error.hpp"

namespace zorvelan {

// `text` is the whole file, UTF-8. A state's name is used where it is a
// name the table form can write and no other state has it; otherwise the
// state is named "q" and its id.
[[nodiscard]] DefinitionRead ReadJflap(std::string_view text);

}  // namespace zorvelan
