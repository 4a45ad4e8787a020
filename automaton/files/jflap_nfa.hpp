// SPDX-License-Identifier: GPL-3.0-or-later
// A JFLAP document that DefinitionFromJflap would refuse for its
// nondeterminism, read as an NFA: several transitions on one character from
// a state, transitions on the empty string (an empty <read/>, λ), and
// transitions on a string of several characters (read whole along the
// transition, through intermediate states "q0.1", ...). And the NFA of a
// JFLAP file of type "re", a regular expression.
#pragma once

#include <string_view>

#include "automaton/files/automaton_read.hpp"
#include "automaton/files/jflap_document.hpp"

namespace zorvelan {

// Whether some transition of `document` is λ or reads a string, or two
// leave one state on the same text for different states.
[[nodiscard]] bool JflapNeedsNfa(const JflapDocument& document);

// The states named as DefinitionFromJflap names them: a state's name where
// the table form can write it and no other state has it, "q" and its id
// otherwise. One initial state.
[[nodiscard]] NfaRead NfaFromJflap(const JflapDocument& document);

// The position automaton of `expression`, the text of a "re" file's
// <expression>, whose first character stands at `first`; an error in it at
// its line and column in the file.
[[nodiscard]] NfaRead NfaFromJflapExpression(std::string_view expression,
                                             JflapPlace first);

}  // namespace zorvelan
