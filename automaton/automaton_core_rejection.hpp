// SPDX-License-Identifier: GPL-3.0-or-later
// Why a plain automaton rejected a line, in words: it has no error numbers,
// so every face that reports its rejection (the error box, the step panel,
// the printouts) gives this one reason.
#pragma once

#include <string>

#include "automaton/automaton_core.hpp"
#include "automaton/automaton_core_definition.hpp"

namespace zorvelan {

// The reason for the rejecting `step` of a run on the plain `definition`,
// in code page 437: at the end marker, "la línea termina en el estado
// NOMBRE, que no es final"; on any other character, "carácter no esperado
// en el estado NOMBRE". NOMBRE is the state the step was taken in.
[[nodiscard]] std::string PlainRejectionReason(
    const AutomatonDefinition& definition, const StepRecord& step);

}  // namespace zorvelan
