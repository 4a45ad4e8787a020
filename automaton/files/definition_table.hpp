// SPDX-License-Identifier: GPL-3.0-or-later
// The table form of an automaton: a plain-text file in Spanish that a
// teacher writes by hand and that the program prints, so that what it prints
// reads back to the same automaton. UTF-8; every character in it must have
// a code page 437 byte. The identifiers, for example:
//
//   # Una letra o un subrayado, y detrás letras, dígitos o subrayados.
//   estados: Inicio Ident
//   inicial: Inicio
//   finales: Ident
//   estado Inicio: aún no se ha leído nada
//   estado Ident:  un identificador hasta aquí
//   clase letra  = A-Z a-z _
//   clase dígito = 0-9
//   clase otro   = resto
//   tabla:
//            letra  dígito  otro
//   Inicio   Ident  -       -
//   Ident    Ident  Ident   -
//
// The lines, in any order before "tabla:", which comes last:
// - "tipo: simple" (the default: the line is accepted when it ends in one of
//   the "finales") or "tipo: entero": the program's own integer automaton,
//   whose table must then be its own and whose value and range check stay
//   its own.
// - "estados:" the states' names, "inicial:" one of them, "finales:" those
//   that accept (none or more), "estado NOMBRE: ..." what a state stands for
//   (optional).
// - "clase NOMBRE = ..." the characters of a class: characters and ranges
//   ("a-z", by code page 437 order), separated by blanks. A blank and "#"
//   are written between single quotes, ' ' and '#'; so may any other
//   character be, as the program writes "'" and "-": ''' '-'. "resto"
//   alone names every character no other class holds; without such a
//   class they form a class "otro" that rejects.
// - "tabla:" then a heading line with a column for every class and a line
//   per state: its name and, for each class, the next state, or "-", which
//   rejects the line there.
// The end of the line is a class of its own, "fin", that no line writes: it
// accepts in the "finales" and rejects elsewhere. Names have no blanks and
// no "#", "=" or ":", and a name alone "-" is an empty cell. "#" starts a
// comment to the end of the line, outside quotes; blank lines are skipped.
#pragma once

#include <string>
#include <string_view>

#include "automaton/automaton_core_definition.hpp"
#include "automaton/files/definition_error.hpp"

namespace zorvelan {

// `text` is the whole file; any number of states and classes.
[[nodiscard]] DefinitionRead ReadDefinitionTable(std::string_view text);

// The table form of `definition`, which must be well-formed, with the
// characters that no class names (the control codes, 127) in one class:
// true of every definition a reader gives and of the built-in one.
[[nodiscard]] std::string WriteDefinitionTable(
    const AutomatonDefinition& definition);

}  // namespace zorvelan
