// SPDX-License-Identifier: GPL-3.0-or-later
// The JFLAP file of a plain automaton: its moves, character by character,
// written as every other automaton's.
#include "automaton/files/jflap_writer.hpp"

#include <cassert>

#include "automaton/files/jflap_nfa_writer.hpp"
#include "constructions/definition_conversion.hpp"

namespace zorvelan {

std::string WriteJflap(const AutomatonDefinition& definition) {
  assert(definition.kind == AutomatonKind::kPlain);
  return WriteJflap(NfaFromDefinition(definition));
}

}  // namespace zorvelan
