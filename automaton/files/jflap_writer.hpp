// SPDX-License-Identifier: GPL-3.0-or-later
// A plain automaton written as a JFLAP file (type "fa"), as the
// constructions' results are (jflap_nfa_writer.hpp): a state for each of
// its states, the start state initial and the accepting ones final, and a
// transition for each character and state whose entry moves. The JFLAP
// reader reads it back to an automaton that accepts the same lines, though
// its classes are named by their characters. The end marker is JFLAP's end
// of input, and a character JFLAP cannot hold (the control codes, which a
// line typed in the field cannot hold either) is left out.
#pragma once

#include <string>

#include "automaton/automaton_core_definition.hpp"

namespace zorvelan {

// UTF-8 XML text; `definition` must be plain and well-formed.
[[nodiscard]] std::string WriteJflap(const AutomatonDefinition& definition);

}  // namespace zorvelan
