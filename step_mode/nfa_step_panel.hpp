// SPDX-License-Identifier: GPL-3.0-or-later
// The step panel of a nondeterministic automaton, whose configuration is a
// set of states: the words on the left give the set before the character,
// where the character leads and what the λ-closure adds (drawn as ε, which
// code page 437 has), and the verdict; the NFA's own table on the right
// has a row per state and a column per letter and one for ε, each cell the
// states it leads to, with every current row lit and, in each, the cell
// read. A table of more than four states shows the current rows only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "automaton/automaton_core.hpp"
#include "constructions/nfa_running.hpp"
#include "constructions/state_set.hpp"
#include "step_mode/step_panel.hpp"

namespace zorvelan {

// Before the first character: the start's λ-closure, nothing read.
[[nodiscard]] StepPanelBand NfaStepPanelBefore(std::string_view line,
                                               const NfaRunning& running,
                                               StepPanelPrompt prompt);

// After `step` of the run of running.definition.
[[nodiscard]] StepPanelBand NfaStepPanelAfter(std::string_view line,
                                              const NfaRunning& running,
                                              const StepRecord& step,
                                              StepPanelPrompt prompt);

// The NFA's table as the panel writes it, before it is fitted: the
// headings (the letters' characters, then "ε" where some transition is λ)
// and per state its label ("*" after an accepting one) and its cells:
// "-", one state's name, or a set "{q0,q1}".
struct NfaPanelTable {
  std::vector<std::string> headings;
  std::vector<std::vector<std::string>> rows;
  bool lambda = false;
};
[[nodiscard]] NfaPanelTable MakeNfaPanelTable(const NfaRunning& running);

// The verdict's words where the run ends at `step`, which read
// `character`, for the panel and the practice alike: "ACEPTADA: ..." or
// "RECHAZADA: ..." and why.
[[nodiscard]] std::string NfaVerdictText(const NfaRunning& running,
                                         const NfaStepSets& step,
                                         std::uint8_t character, bool accepted);

// Why the run rejected the line at `step`, which read `character`:
// "ningún estado de {q1} lee «b»: el conjunto queda vacío", or "la línea
// termina en {q0,q1}, sin ningún estado final".
[[nodiscard]] std::string NfaRejectionText(const NfaRunning& running,
                                           const NfaStepSets& step,
                                           std::uint8_t character);

// The sets as the panel names them, "{q0,q2}".
[[nodiscard]] std::string NfaSetText(const NfaRunning& running,
                                     const StateSet& set);

// Whether `set` holds a final state, in the panel's left half: "{q1,q3}
// tiene el estado final q3", "{q0} no tiene ningún estado final", without
// the set where it does not fit.
[[nodiscard]] std::string NfaSetFinalityText(const NfaRunning& running,
                                             const StateSet& set);

// Draws the table right of the separator: the rows of the states in
// `current` lit and, in each, the cell of `lit_letter`; where `closing`,
// the ε cells of the states in `closed` that lead somewhere lit too.
void DrawNfaPanelTable(StepPanelBand& band, const NfaRunning& running,
                       const StateSet& current,
                       std::optional<std::size_t> lit_letter,
                       const StateSet* closed);

}  // namespace zorvelan
