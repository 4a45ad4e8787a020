// SPDX-License-Identifier: GPL-3.0-or-later
// The automaton at work on the screen: a run over a line typed in the input
// field, slow and visible, with a progress bar, a countdown, a tone per
// character and the numbered error box where the line is rejected.
#pragma once

#include <string_view>

#include "automaton/automaton_core.hpp"
#include "automaton/automaton_core_definition.hpp"
#include "automaton/run_screen_observer.hpp"
#include "messages/session.hpp"

namespace zorvelan {

// Runs the automaton over `line` (typed in the input field, so not empty)
// and shows every step, telling `observer` of each. Returns what the run
// gave: the value (0 after a rejection), the error code and index (both 0
// when accepted; the index counts blanks) and the blanks read. Ends the
// program through the system-error box on a bad table entry.
[[nodiscard]] ScanOutcome RunAutomaton(Session& session, std::string_view line,
                                       const AutomatonDefinition& definition,
                                       RunObserver& observer);

// The same with nobody watching but the student.
[[nodiscard]] ScanOutcome RunAutomaton(
    Session& session, std::string_view line,
    const AutomatonDefinition& definition = BuiltInDefinition());

}  // namespace zorvelan
