// SPDX-License-Identifier: GPL-3.0-or-later
// What a reader of an automaton file gives once nondeterministic automata
// are read too: a deterministic one as the core's definition, as before; a
// nondeterministic one (several next states on a character, λ, strings of
// several characters, a regular expression) as the constructions' NFA; or
// where the file is wrong.
#pragma once

#include <variant>

#include "automaton/automaton_core.hpp"
#include "automaton/files/definition_error.hpp"
#include "constructions/nfa.hpp"

namespace zorvelan {

using NfaRead = std::variant<Nfa, DefinitionError>;
using AutomatonRead = std::variant<AutomatonDefinition, Nfa, DefinitionError>;

// A definition's read as an automaton's.
[[nodiscard]] inline AutomatonRead AsAutomatonRead(DefinitionRead read) {
  if (auto* error = std::get_if<DefinitionError>(&read)) {
    return std::move(*error);
  }
  return std::move(std::get<AutomatonDefinition>(read));
}
[[nodiscard]] inline AutomatonRead AsAutomatonRead(NfaRead read) {
  if (auto* error = std::get_if<DefinitionError>(&read)) {
    return std::move(*error);
  }
  return std::move(std::get<Nfa>(read));
}

}  // namespace zorvelan
