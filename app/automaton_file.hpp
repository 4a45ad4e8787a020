// SPDX-License-Identifier: GPL-3.0-or-later
// The automaton of --automata FICHERO: the file read through the platform,
// its form told by its content (a JFLAP file is XML, the table form is
// not), and what is wrong with it put as the command line says it,
// "FICHERO:LÍNEA:COLUMNA: qué está mal".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "automaton/automaton_core_definition.hpp"
#include "automaton/files/automaton_file_size.hpp"  // IWYU pragma: export
#include "automaton/files/automaton_read.hpp"
#include "automaton/files/automaton_text_form.hpp"
#include "automaton/files/definition_error.hpp"

namespace zorvelan {

// The automaton `text` describes, read by the reader of its form; `notice`
// what the reader says besides (the JFLAP reader, of states it renamed),
// empty when it says nothing.
[[nodiscard]] DefinitionRead ReadAutomatonText(std::string_view text,
                                               std::string& notice);
[[nodiscard]] DefinitionRead ReadAutomatonText(std::string_view text);
// The same, a nondeterministic automaton read too: a JFLAP file that
// ReadAutomatonText refuses for its nondeterminism, a JFLAP expression, or
// a table with sets or a λ column (automaton/files/nfa_table.hpp).
[[nodiscard]] AutomatonRead ReadAnyAutomatonText(std::string_view text,
                                                 std::string& notice);
[[nodiscard]] AutomatonRead ReadAnyAutomatonText(std::string_view text);

struct AutomatonFile {
  std::optional<AutomatonDefinition> definition;
  // A nondeterministic automaton instead, where the file holds one.
  std::optional<Nfa> nfa;
  // When there is neither: what is wrong, after the file's name, in
  // Spanish and UTF-8, without the program's name.
  std::string error;
  // With the definition: what the reader says besides, in the same form
  // ("FICHERO: aviso: ..."); empty when it says nothing.
  std::string notice;
};

// Whether a file's nondeterministic automaton is taken, or refused as
// ReadAutomatonText refuses it.
enum class NfaReading : bool { kRefused, kTaken };

// Reads the file `name` and the automaton in it.
[[nodiscard]] AutomatonFile ReadAutomatonFile(
    const std::string& name, NfaReading reading = NfaReading::kRefused);

}  // namespace zorvelan
