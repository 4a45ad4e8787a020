// SPDX-License-Identifier: GPL-3.0-or-later
// The page's options: the interactive program's own (--pasos, --rapido,
// --silencio), named without their dashes in the page's address, as in
// zorvelan.html?pasos&rapido, and the automaton to load from beside the
// page, ?automata=NOMBRE, or carried in the address, ?tabla=TEXTO, and an
// exercise to check, ?ejercicio=NOMBRE; read from the program's option
// table. A
// teacher types them into the address bar, so a name the page does not know
// stops it with a line that says so, rather than running without the option the
// class was meant to see.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "app/program.hpp"

namespace zorvelan {

inline constexpr std::size_t kMaxPageTableBytes = 4096;

struct PageOptions {
  ProgramOptions program;
  // The speaker makes no sound (as --silencio).
  bool silent = false;
  // ?automata=NOMBRE: the automaton the page fetches from its automatas/
  // folder, NOMBRE.jff or NOMBRE.txt, in place of the built-in one; empty
  // for the built-in one. Only letters, digits, "_" and "-" (ASCII), so
  // that the name is a file's name in that folder and nothing else.
  std::string automaton_name;
  // ?ejercicio=NOMBRE: an exercise, the reference the page fetches from
  // its automatas/ folder as it fetches ?automata=NOMBRE, by the same
  // rules; the page asks for the student's automaton and compares the two,
  // the reference never shown. Empty for none.
  std::string exercise_name;
  // ?tabla=TEXTO: an automaton in the table form carried by the address
  // itself (a teacher's shared link), as the file's bytes; empty for none.
  // At most kMaxPageTableBytes, so that a link stays a link.
  std::string table_text;
  // ?afn: the automaton of ?automata, ?tabla, the chooser or the editor
  // may be nondeterministic, as --afn lets --automata's be.
  bool nondeterministic = false;
  // Empty when every name was known; otherwise the page's one line in
  // place of the program (UTF-8, in Spanish): the name it does not know and
  // the ones it does.
  std::string refusal;
};

// The options of the query string `query` (with or without its leading
// "?"): names separated by "&", each percent-decoded; empty ones are
// skipped. rápido is also taken for rapido. An option with a value takes it
// after "=", as in automata=reales.
[[nodiscard]] PageOptions PageOptionsFromQuery(std::string_view query);

}  // namespace zorvelan
