// SPDX-License-Identifier: GPL-3.0-or-later
// The practice as a watcher of the run: before each character is read the
// panel asks where the automaton goes (and, for the integer automaton, what
// it does), marks the answer, and after a wrong one shows the right entry
// lit and why, until the student moves on; Esc lets the rest be read
// without asking. When the line ends the panel gives its mark and stays up
// until the result has been answered.
#pragma once

#include <cstdint>
#include <optional>

#include "automaton/automaton_core.hpp"
#include "automaton/panel_observer.hpp"
#include "automaton/practice_panel.hpp"
#include "automaton/practice_question.hpp"
#include "automaton/practice_tally.hpp"
#include "automaton/step_panel.hpp"
#include "messages/session.hpp"
#include "toolkit/cells.hpp"

namespace zorvelan {

class PracticeObserver final : public PanelObserver {
 public:
  // `final_fill_speed_up` as for the step panel: the student only waits for
  // the result by then.
  PracticeObserver(const AutomatonDefinition& definition,
                   std::uint32_t final_fill_speed_up)
      : PanelObserver(definition, final_fill_speed_up) {}

  void BeforeFirstStep(Session&, const AutomatonRun&) override {}
  void BeforeStep(Session& session, const AutomatonRun& run,
                  const BlankCounters& blanks) override;
  void AfterStep(Session& session, const StepRecord& step,
                 const AutomatonRun& run, const BlankCounters& blanks) override;

  // The line's marks so far.
  [[nodiscard]] const PracticeTally& tally() const { return tally_; }

 private:
  struct Answered {
    PracticeStepView view;
    StepPrediction answer;
    bool right = false;
  };

  // The student's answer, or none after Esc.
  std::optional<StepPrediction> Ask(Session& session,
                                    const PracticeStepView& view);
  // The row under the question: the last mark so far and the way out.
  std::string QuestionFooter() const;

  bool asking_ = true;  // until Esc
  PracticeTally tally_;
  std::optional<bool> last_right_;
  std::optional<Answered> answered_;
};

}  // namespace zorvelan
