// SPDX-License-Identifier: GPL-3.0-or-later
// Two automata run side by side on one line, step by step: the run screen
// runs the first (A), and the panel below it steps the second (B) over the
// same characters, each with its step and the heading and current row of
// its table, the entry just used lit, until they part, one accepting the
// line and the other not; from there the rest goes on without stopping.
// It shows a counterexample of --comparar where the two differ.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "automaton/automaton_core.hpp"
#include "automaton/automaton_core_definition.hpp"
#include "step_mode/panel_observer.hpp"
#include "step_mode/step_panel.hpp"
#include "messages/session.hpp"

namespace zorvelan {

// One automaton's half of the panel after a step, or before the first.
struct ComparedStep {
  std::size_t state = 0;  // the row shown: the state the step left
  std::optional<std::size_t> lit_class;
  // "P ──a──► Q", "ACEPTA", "RECHAZA" (code page 437).
  std::string words;
};

// The panel: the line with character `index` marked, A's half on the left
// and B's on the right, and `last_row` across the bottom (the keys, or
// where the two part).
[[nodiscard]] StepPanelBand ComparisonPanelBand(
    std::string_view line, int index, const AutomatonDefinition& first,
    const ComparedStep& first_step, const AutomatonDefinition& second,
    const ComparedStep& second_step, std::string_view last_row);

class ComparisonPanelObserver final : public PanelObserver {
 public:
  // `first` is the automaton the run screen runs; both must outlive this.
  ComparisonPanelObserver(const AutomatonDefinition& first,
                          const AutomatonDefinition& second,
                          std::uint32_t final_fill_speed_up)
      : PanelObserver(first, final_fill_speed_up), second_(second) {}

  void BeforeFirstStep(Session& session, const AutomatonRun& run) override;
  void AfterStep(Session& session, const StepRecord& step,
                 const AutomatonRun& run, const BlankCounters& blanks) override;

 private:
  const AutomatonDefinition& second_;
  AutomatonRun second_run_;
  BlankCounters second_blanks_;
  ComparedStep second_step_;
  // Each one's verdict on the whole line, known before it is read.
  bool first_accepts_ = false;
  bool second_accepts_ = false;
  bool parted_ = false;
  // The student moves the run on, until Esc or the parting.
  bool stopping_ = true;
};

}  // namespace zorvelan
