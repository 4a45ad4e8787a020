// SPDX-License-Identifier: GPL-3.0-or-later
// The words of a plain automaton's rejection.
#include "automaton/automaton_core_rejection.hpp"

#include <cstddef>

namespace zorvelan {

std::string PlainRejectionReason(const AutomatonDefinition& definition,
                                 const StepRecord& step) {
  const std::string& state = definition.states[ToIndex(step.state_before)].name;
  // Code page 437: 0xA0 is "á", 0xA1 "í"; literals split where a letter
  // after an escape would read as one more hex digit.
  if (step.char_class == definition.EndClass()) {
    return "la l\xA1nea termina en el estado " + state + ", que no es final";
  }
  return "car\xA0"
         "cter no esperado en el estado " +
         state;
}

}  // namespace zorvelan
