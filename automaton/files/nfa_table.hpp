// SPDX-License-Identifier: GPL-3.0-or-later
// The table form of a nondeterministic automaton: the table form of
// definition_table.hpp, whose cells may hold a set of next states and
// whose table may have a column "λ" for the transitions on the empty
// string. A cell "{q0,q2}" goes to both states, "{}" (like "-") to none;
// the λ column's cells are "-", a name or a set, and no "clase" line
// declares it:
//
//   estados: q0 q1 q2
//   inicial: q0
//   finales: q2
//   clase a = a
//   clase b = b
//   tabla:
//       a        b   λ
//   q0  {q0,q1}  q0  -
//   q1  -        q2  -
//   q2  -        -   q0
//
// Everything else is as the table form has it, and is read by its reader.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "automaton/files/automaton_read.hpp"
#include "constructions/nfa.hpp"

namespace zorvelan {

// The heading of the column of the transitions on the empty string.
inline constexpr std::string_view kLambdaColumn = "λ";

// The NFA of a table form that has a set in a cell or a λ column; none for
// a table without them, which the table form's own reader reads.
[[nodiscard]] std::optional<NfaRead> ReadNfaTable(std::string_view text);

// The table form of `nfa`: a class for the bytes that every state treats
// alike, a set where a cell has more than one next state, and a λ column
// where some transition is λ. Reads back with ReadNfaTable (or, without
// sets or λ, the table form's reader) to the same automaton.
[[nodiscard]] std::string WriteNfaTable(const Nfa& nfa);

}  // namespace zorvelan
