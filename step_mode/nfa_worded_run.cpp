// SPDX-License-Identifier: GPL-3.0-or-later
// The error box's words of a nondeterministic automaton's rejection.
#include "step_mode/nfa_worded_run.hpp"

#include "step_mode/nfa_step_panel.hpp"

namespace zorvelan {

std::string NfaWordedRun::RejectionReason(
    const AutomatonDefinition& /*definition*/, const StepRecord& step) const {
  return NfaRejectionText(running_, NfaStepOf(running_, step), step.character);
}

}  // namespace zorvelan
