// SPDX-License-Identifier: GPL-3.0-or-later
// The practice's turns at each step: the question, the mark, and the pause
// after a wrong answer.
#include "step_mode/practice_observer.hpp"

#include <string>
#include <vector>

#include "platform/cp437.hpp"
#include "platform/pc_keys.hpp"
#include "step_mode/nfa_step_panel.hpp"
#include "toolkit/pc_key.hpp"

namespace zorvelan {
namespace {

constexpr std::string_view kGoOn = "Espacio/Intro: seguir  Esc: el resto";
constexpr std::string_view kGoOnMarked = "Espacio/Intro: seguir";
constexpr std::string_view kFinish = "Espacio/Intro: terminar";

// Keys typed before a question was shown (while the bar filled, or while a
// mark was up) answer nothing: a question takes only the keys pressed once
// it is there.
void DropKeysTypedAhead(Toolkit& tk) {
  while (tk.console().KeyWaiting()) {
    (void)tk.console().KeyRead();
  }
}

// The choice the next key picks; none for Esc where Esc is allowed. Keys
// that pick nothing, an extended key among them, are dropped.
std::optional<PracticeChoice> ReadChoice(
    Toolkit& tk, const std::vector<PracticeChoice>& choices,
    bool escape_allowed) {
  while (true) {
    const PcKey key = ReadPcKey(tk.console());
    if (key == PlainKey(pc_key::kEsc) && escape_allowed) {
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

std::optional<std::string> PracticeObserver::MarkReason(
    const Answered& answered) {
  if (!answered.range_break) {
    return std::nullopt;
  }
  return answered.right ? RangeReasonText(*answered.range_break)
                        : ShortRangeReasonText(*answered.range_break);
}

std::string PracticeObserver::QuestionFooter() const {
  if (!last_right_) {
    return escape_allowed_ ? "Esc: el resto sin preguntar"
                           : std::string("Práctica marcada: sin Esc"_cp437);
  }
  return std::string(*last_right_ ? "¡Bien! "_cp437 : "") +
         "Aciertos: " + std::to_string(tally_.right) + " de " +
         std::to_string(tally_.asked) +
         (escape_allowed_ ? "  Esc: el resto" : "");
}

bool PracticeObserver::WaitAfterWrong(Session& session) const {
  if (escape_allowed_) {
    return WaitForNextStep(session);
  }
  while (!WaitForNextStep(session)) {
  }
  return true;
}

std::optional<StepPrediction> PracticeObserver::Ask(
    Session& session, const PracticeStepView& view) {
  const std::string footer = QuestionFooter();
  StepPrediction given;
  std::optional<std::uint8_t> action;
  if (AsksForAction(definition())) {
    const std::vector<PracticeChoice> actions = ActionChoices();
    // Dropped before the question is drawn: a device may show the screen
    // while it looks for keys, and a key pressed once the question is up
    // is its answer.
    DropKeysTypedAhead(session);
    ShowBand(session, PracticeQuestionBand(definition(), view, std::nullopt,
                                           actions, footer));
    const std::optional<PracticeChoice> chosen =
        ReadChoice(session, actions, escape_allowed_);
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
  // The state's question follows the action's answer at once: a key typed
  // after that answer is meant for it.
  if (!action) {
    DropKeysTypedAhead(session);
  }
  ShowBand(session,
           PracticeQuestionBand(definition(), view, action, goals, footer));
  const std::optional<PracticeChoice> chosen =
      ReadChoice(session, goals, escape_allowed_);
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
  if (nondeterministic_ != nullptr) {
    NfaBeforeStep(session, run);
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
  // The right answer is what the run will do, as it describes the step.
  const StepDescription next = DescribeNextStep(definition(), run, blanks);
  const std::optional<StepPrediction> answer = PredictionOfStep(next);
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
  answered_ = Answered{view, *answer, *given, right, RangeBreakOf(next)};
  ShowBand(session,
           PracticeMarkBand(
               definition(), view, *answer,
               right ? PracticeMark::kRight : PracticeMark::kWrong, "",
               MarkReason(*answered_),
               right ? std::nullopt : std::optional<StepPrediction>(*given)));
}

void PracticeObserver::AfterStep(Session& session, const StepRecord& step,
                                 const AutomatonRun& run,
                                 const BlankCounters& blanks) {
  tally_.Read();
  if (nondeterministic_ != nullptr) {
    NfaAfterStep(session, step, run);
    return;
  }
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
      ShowBand(session, PracticeMarkBand(
                            definition(), view, *answer, PracticeMark::kWrong,
                            escape_allowed_ ? kGoOn : kGoOnMarked,
                            MarkReason(*answered), answered->given));
      asking_ = WaitAfterWrong(session);
    }
    return;
  }
  PracticeMark mark = PracticeMark::kNotAsked;
  if (answered) {
    mark = answered->right ? PracticeMark::kRight : PracticeMark::kWrong;
  }
  // A rejection's error box waits for the student in place of the panel.
  const bool rejected = step.error_code != 0;
  const std::optional<StepPrediction> given =
      answered && !answered->right
          ? std::optional<StepPrediction>(answered->given)
          : std::nullopt;
  // The table led on; the range check stopped the line.
  std::optional<std::string> reason;
  if (const std::optional<std::int32_t> range_break =
          RangeBreakOf(DescribeStep(definition(), step, blanks.blank_count))) {
    reason = given ? ShortRangeReasonText(*range_break)
                   : RangeReasonText(*range_break);
  }
  if (asking_ && !rejected) {
    ShowBand(session, PracticeMarkBand(definition(), view, *answer, mark,
                                       kFinish, reason, given));
    (void)WaitForNextStep(session);
  }
  ShowBand(session, PracticeMarkBand(definition(), view, *answer, mark,
                                     std::string("Esta línea: "_cp437) +
                                         LineMarkText(tally_),
                                     reason, given));
}

std::optional<NfaAnswer> PracticeObserver::AskNfa(Session& session,
                                                  std::string_view line,
                                                  const NfaQuestion& question) {
  const NfaRunning& running = *nondeterministic_;
  const std::string footer = QuestionFooter();
  NfaAnswer given{.states = StateSet(running.nfa.states.size())};
  DropKeysTypedAhead(session);
  if (question.sets.end_marker) {
    given.states = StateSet();
    ShowBand(session,
             NfaQuestionBand(line, running, question, given.states, footer));
    const std::optional<PracticeChoice> chosen =
        ReadChoice(session, NfaEndChoices(running), escape_allowed_);
    if (!chosen) {
      return std::nullopt;
    }
    given.accepts = chosen->goal == StepGoal::kAccepts;
    return given;
  }
  const std::vector<PracticeChoice> states = NfaStateChoices(running);
  while (true) {
    ShowBand(session,
             NfaQuestionBand(line, running, question, given.states, footer));
    const PcKey key = ReadPcKey(session.console());
    if (key == PlainKey(pc_key::kEsc) && escape_allowed_) {
      return std::nullopt;
    }
    if (key == PlainKey(pc_key::kEnter)) {
      return given;
    }
    if (key.extended) {
      continue;
    }
    if (const std::optional<PracticeChoice> choice =
            ChoiceForKey(states, key.code)) {
      const StateSet alone = [&] {
        StateSet set(running.nfa.states.size());
        set.Insert(choice->value);
        return set;
      }();
      given.states = given.states.Contains(choice->value)
                         ? given.states.Minus(alone)
                         : (StateSet(given.states) |= alone);
    }
  }
}

void PracticeObserver::NfaBeforeStep(Session& session,
                                     const AutomatonRun& run) {
  const NfaRunning& running = *nondeterministic_;
  const NfaQuestion question = NextNfaQuestion(running, run);
  if (!NfaPracticeNamesEveryState(running)) {
    ShowBand(session, NfaNoticeBand(run.line, running, question,
                                    NfaTooManyStatesText(running), kGoOn));
    (void)WaitForNextStep(session);
    asking_ = false;
    return;
  }
  const std::optional<NfaAnswer> given = AskNfa(session, run.line, question);
  if (!given) {
    asking_ = false;
    return;
  }
  const bool right = *given == RightNfaAnswer(question);
  tally_.Mark(static_cast<std::uint16_t>(question.record.index), right);
  last_right_ = right;
  nfa_answered_ = NfaAnswered{question, *given, right};
  ShowBand(
      session,
      NfaMarkBand(run.line, running, question,
                  right ? PracticeMark::kRight : PracticeMark::kWrong, "",
                  right ? std::nullopt : std::optional<NfaAnswer>(*given)));
}

void PracticeObserver::NfaAfterStep(Session& session, const StepRecord& step,
                                    const AutomatonRun& run) {
  const NfaRunning& running = *nondeterministic_;
  const std::optional<NfaAnswered> answered = nfa_answered_;
  nfa_answered_.reset();
  if (!answered && !step.done) {
    ShowBand(session, NfaStepPanelAfter(run.line, running, step,
                                        StepPanelPrompt::kNone));
    return;
  }
  const NfaQuestion question =
      answered ? answered->question : NfaQuestionOf(running, step);
  const std::optional<NfaAnswer> given =
      answered && !answered->right ? std::optional<NfaAnswer>(answered->given)
                                   : std::nullopt;
  if (!step.done) {
    if (given) {
      // The reason is read before the next question takes its place.
      ShowBand(session,
               NfaMarkBand(run.line, running, question, PracticeMark::kWrong,
                           escape_allowed_ ? kGoOn : kGoOnMarked, given));
      asking_ = WaitAfterWrong(session);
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
             NfaMarkBand(run.line, running, question, mark, kFinish, given));
    (void)WaitForNextStep(session);
  }
  ShowBand(session,
           NfaMarkBand(run.line, running, question, mark,
                       std::string("Esta línea: "_cp437) + LineMarkText(tally_),
                       given));
}

}  // namespace zorvelan
