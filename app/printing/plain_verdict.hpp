// SPDX-License-Identifier: GPL-3.0-or-later
// What the printing options say of a line a teacher's automaton (a plain
// one, which only accepts or rejects) has run over: accepted, or rejected
// in a state, on a character with no transition or at the end of the line
// in a state that is not final, at the position the user is shown. A plain
// automaton's rejection has no error number: 106 and 201 are the integer
// automaton's own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "automaton/automaton_core.hpp"
#include "automaton/automaton_core_definition.hpp"

namespace zorvelan {

inline constexpr std::string_view kPlainAccepted = "aceptada";
inline constexpr std::string_view kPlainRejected = "rechazada";

struct PlainRejection {
  StateId state{};      // where the run stopped
  bool at_end = false;  // at the end marker, in a state not final
  // Every character counted, blanks included; at the end of the line,
  // the position after its last character.
  std::uint16_t position = 0;
};

// The rejection of a run over `line` that stopped with `error_index` in
// `state`.
[[nodiscard]] PlainRejection PlainRejectionOf(std::string_view line,
                                              std::uint16_t error_index,
                                              StateId state);

// Why the line was rejected, in UTF-8: the core's words, "carácter no
// esperado en el estado NOMBRE" or "la línea termina en el estado NOMBRE,
// que no es final".
[[nodiscard]] std::string RejectionReasonText(
    const AutomatonDefinition& definition, const PlainRejection& rejection);

}  // namespace zorvelan
