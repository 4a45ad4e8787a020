// SPDX-License-Identifier: GPL-3.0-or-later
// The practice's turns at each step: the question, the mark, and the pause
// after a wrong answer.
#include "automaton/practice_observer.hpp"

#include <string>
#include <vector>

#include "platform/cp437.hpp"
#include "platform/pc_keys.hpp"
#include "toolkit/pc_key.hpp"

namespace zorvelan {
namespace {

constexpr std::string_view kGoOn = "Espacio/Intro: seguir  Esc: el resto";
constexpr std::string_view kFinish = "Espacio/Intro: terminar";

// The choice the next key picks; none for Esc. Keys that pick nothing, an
// extended key among them, are dropped.
std::optional<PracticeChoice> ReadChoice(
    Toolkit& tk, const std::vector<PracticeChoice>& choices) {
  while (true) {
    const PcKey key = ReadPcKey(tk.console());
    if (key == PlainKey(pc_key::kEsc)) {
      return std::nullopt;
    }
    if (key.extended) {
      continue;
    }
    if (std::optional<PracticeChoice> choice =
            ChoiceForKey(choices, key.code)) {
      return choice;
    }
  }
}

}  // namespace

std::string PracticeObserver::QuestionFooter() const {
  if (!last_right_) {
    return "Esc: el resto sin preguntar";
  }
  return std::string(*last_right_ ? "¡Bien! "_cp437 : "") +
         "Aciertos: " + std::to_string(tally_.right) + " de " +
         std::to_string(tally_.asked) + "  Esc: el resto";
}

std::optional<StepPrediction> PracticeObserver::Ask(
    Session& session, const PracticeStepView& view) {
  const std::string footer = QuestionFooter();
  StepPrediction given;
  std::optional<std::uint8_t> action;
  if (AsksForAction(definition())) {
    const std::vector<PracticeChoice> actions = ActionChoices();
    ShowBand(session, PracticeQuestionBand(definition(), view, std::nullopt,
                                           actions, footer));
    const std::optional<PracticeChoice> chosen = ReadChoice(session, actions);
    if (!chosen) {
      return std::nullopt;
    }
    given.action = chosen->value;
    // Accepting and rejecting end the run: no state follows.
    if (chosen->goal != StepGoal::kState) {
      given.goal = chosen->goal;
      return given;
    }
    action = chosen->value;
  }
  const std::vector<PracticeChoice> goals = GoalChoices(definition());
  ShowBand(session,
           PracticeQuestionBand(definition(), view, action, goals, footer));
  const std::optional<PracticeChoice> chosen = ReadChoice(session, goals);
  if (!chosen) {
    return std::nullopt;
  }
  given.goal = chosen->goal;
  given.state =
      chosen->goal == StepGoal::kState ? StateAt(chosen->value) : StateId{};
  return given;
}

void PracticeObserver::BeforeStep(Session& session, const AutomatonRun& run,
                                  const BlankCounters& blanks) {
  if (!asking_) {
    return;
  }
  const PracticeStepView view = ViewBeforeStep(definition(), run, blanks);
  if (!PracticeNamesEveryState(definition())) {
    // No key for some state: the student watches the steps instead, once
    // told why.
    ShowBand(session, PracticeNoticeBand(
                          definition(), view,
                          PracticeTooManyStatesText(definition()), kGoOn));
    (void)WaitForNextStep(session);
    asking_ = false;
    return;
  }
  const std::optional<StepPrediction> answer =
      TablePrediction(definition(), view.state, view.char_class);
  if (!answer) {
    return;
  }
  const std::optional<StepPrediction> given = Ask(session, view);
  if (!given) {
    asking_ = false;
    return;
  }
  const bool right = *given == *answer;
  tally_.Mark(static_cast<std::uint16_t>(view.index), right);
  last_right_ = right;
  answered_ = Answered{view, *answer, right};
  ShowBand(session,
           PracticeMarkBand(definition(), view, *answer,
                            right ? PracticeMark::kRight : PracticeMark::kWrong,
                            ""));
}

void PracticeObserver::AfterStep(Session& session, const StepRecord& step,
                                 const AutomatonRun& run,
                                 const BlankCounters& blanks) {
  const std::optional<Answered> answered = answered_;
  answered_.reset();
  const PracticeStepView view =
      answered ? answered->view
               : ViewOfStep(run.line, step, blanks.blank_count);
  const std::optional<StepPrediction> answer =
      answered ? std::optional<StepPrediction>(answered->answer)
               : TablePrediction(definition(), view.state, view.char_class);
  // A step read without asking is shown as the step panel shows it; so is
  // the last one where the table has no answer to give (a damaged entry
  // stops the run before that).
  if (!answer || (!step.done && !answered)) {
    ShowBand(session,
             StepPanelAfter(run.line, step, run.sign, blanks.blank_count,
                            definition(), StepPanelPrompt::kNone));
    return;
  }
  if (!step.done) {
    if (!answered->right) {
      // The reason is read before the next question takes its place.
      ShowBand(session, PracticeMarkBand(definition(), view, *answer,
                                         PracticeMark::kWrong, kGoOn));
      asking_ = WaitForNextStep(session);
    }
    return;
  }
  PracticeMark mark = PracticeMark::kNotAsked;
  if (answered) {
    mark = answered->right ? PracticeMark::kRight : PracticeMark::kWrong;
  }
  // A rejection's error box waits for the student in place of the panel.
  const bool rejected = step.error_code != 0;
  if (asking_ && !rejected) {
    ShowBand(session,
             PracticeMarkBand(definition(), view, *answer, mark, kFinish));
    (void)WaitForNextStep(session);
  }
  // The table led on; the range check stopped the line.
  std::optional<std::string> reason;
  if (step.error_code == kRangeErrorCode) {
    reason = RangeReasonText(step.accumulated);
  }
  ShowBand(session, PracticeMarkBand(definition(), view, *answer, mark,
                                     std::string("Esta línea: "_cp437) +
                                         LineMarkText(tally_),
                                     reason));
}

}  // namespace zorvelan
