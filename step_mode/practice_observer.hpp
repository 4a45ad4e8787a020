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
#include "messages/session.hpp"
#include "step_mode/nfa_practice.hpp"
#include "step_mode/panel_observer.hpp"
#include "step_mode/practice_panel.hpp"
#include "step_mode/practice_question.hpp"
#include "step_mode/practice_tally.hpp"
#include "step_mode/step_panel.hpp"
#include "toolkit/cells.hpp"

namespace zorvelan {

class PracticeObserver final : public PanelObserver {
 public:
  // `final_fill_speed_up` as for the step panel: the student only waits for
  // the result by then. Without `escape_allowed`, as a teacher's marked set
  // asks, Esc does not let the rest of a line go unasked.
  // With `nondeterministic`, `definition` is its subset automaton, and
  // each question asks for the next set of the NFA's states.
  PracticeObserver(const AutomatonDefinition& definition,
                   std::uint32_t final_fill_speed_up,
                   bool escape_allowed = true,
                   const NfaRunning* nondeterministic = nullptr)
      : PanelObserver(definition, final_fill_speed_up),
        escape_allowed_(escape_allowed),
        nondeterministic_(nondeterministic) {}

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
    StepPrediction given;
    bool right = false;
    // Acumular's magnitude where it passed 32767 at this step.
    std::optional<std::int32_t> range_break;
  };

  // The student's answer, or none after Esc.
  std::optional<StepPrediction> Ask(Session& session,
                                    const PracticeStepView& view);
  // The row under the question: the last mark so far and the way out.
  std::string QuestionFooter() const;

  // The range check's words where it stopped the line at that step.
  static std::optional<std::string> MarkReason(const Answered& answered);
  // The way on after a wrong answer: Esc for the rest, where it is allowed.
  bool WaitAfterWrong(Session& session) const;

  // The same turns for a nondeterministic automaton, whose answer is a
  // set: the student toggles states until Intro.
  struct NfaAnswered {
    NfaQuestion question;
    NfaAnswer given;
    bool right = false;
  };
  void NfaBeforeStep(Session& session, const AutomatonRun& run);
  void NfaAfterStep(Session& session, const StepRecord& step,
                    const AutomatonRun& run);
  std::optional<NfaAnswer> AskNfa(Session& session, std::string_view line,
                                  const NfaQuestion& question);

  bool escape_allowed_ = true;
  const NfaRunning* nondeterministic_ = nullptr;
  std::optional<NfaAnswered> nfa_answered_;
  bool asking_ = true;  // until Esc
  PracticeTally tally_;
  std::optional<bool> last_right_;
  std::optional<Answered> answered_;
};

}  // namespace zorvelan
