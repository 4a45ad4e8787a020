// SPDX-License-Identifier: GPL-3.0-or-later
// The step-by-step panel as a watcher of the run: it stops before each
// character until the student moves the run on (Esc lets the rest go at the
// normal pace), shows every step in the band below the run window, and
// stays up over what it covers until the result has been answered.
#pragma once

#include <cstdint>

#include "automaton/automaton_core.hpp"
#include "automaton/automaton_core_definition.hpp"
#include "constructions/nfa_running.hpp"
#include "messages/session.hpp"
#include "step_mode/panel_observer.hpp"

namespace zorvelan {

class StepPanelObserver final : public PanelObserver {
 public:
  // With `nondeterministic`, `definition` is its subset automaton, and
  // each step is shown in the NFA's states and sets.
  StepPanelObserver(const AutomatonDefinition& definition,
                    std::uint32_t final_fill_speed_up,
                    const NfaRunning* nondeterministic = nullptr)
      : PanelObserver(definition, final_fill_speed_up),
        nondeterministic_(nondeterministic) {}

  void BeforeFirstStep(Session& session, const AutomatonRun& run) override;
  void AfterStep(Session& session, const StepRecord& step,
                 const AutomatonRun& run, const BlankCounters& blanks) override;

 private:
  [[nodiscard]] StepPanelBand Before(const AutomatonRun& run,
                                     StepPanelPrompt prompt) const;
  [[nodiscard]] StepPanelBand After(const StepRecord& step,
                                    const AutomatonRun& run,
                                    const BlankCounters& blanks,
                                    StepPanelPrompt prompt) const;

  const NfaRunning* nondeterministic_;
  // The student moves the run on, until Esc.
  bool stopping_ = true;
};

}  // namespace zorvelan
