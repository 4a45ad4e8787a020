// SPDX-License-Identifier: GPL-3.0-or-later
// The text of --traza: the automaton run over one line without the screens
// or the waits, a row per step, then the result as the screens word it.
#pragma once

#include <ostream>
#include <span>
#include <string_view>

#include "automaton/automaton_core.hpp"
#include "automaton/automaton_core_definition.hpp"
#include "automaton/automaton_core_step.hpp"

namespace zorvelan {

// How a traced run ended, which is also the command's exit code.
enum class TraceOutcome : int {
  kAccepted = 0,
  kRejected = 1,
  kInternalError = 3,  // a damaged definition; the program's own never gives it
};

// Traces `line` (code page 437, as the input field hands it over) and writes
// the rows and the result to `out` in UTF-8.
TraceOutcome TraceLine(
    std::string_view line, std::ostream& out,
    const AutomatonDefinition& definition = BuiltInDefinition());

// The rows and the result of a run over `line` of an automaton without the
// integer layer, from the descriptions of its steps (at least one, the
// last of which ends the run), whatever produced them: TraceLine writes a
// loaded automaton's this way after its heading.
TraceOutcome TraceDescribedSteps(std::string_view line,
                                 std::span<const StepDescription> steps,
                                 std::ostream& out,
                                 const AutomatonDefinition& definition);

}  // namespace zorvelan
