// SPDX-License-Identifier: GPL-3.0-or-later
// The practice's questions: the table's answer for one step, the choices
// and their keys, and the words that mark an answer.
#include "step_mode/practice_question.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "automaton/automaton_core_definition.hpp"
#include "automaton/automaton_core_step.hpp"
#include "platform/cp437.hpp"
#include "platform/screen_landmarks.hpp"
#include "step_mode/choice_labels.hpp"
#include "step_mode/step_panel.hpp"

namespace zorvelan {
namespace {

// Works as functions without shared state around StepPrediction, the form that both the right
// answer and the student's take, so that the two can be compared and worded alike. The right
// answer is read from the table before a step or from the record of a step already taken. Choices
// pair keys with actions or goals, and a pressed key is looked up among them. AsksForAction
// decides the form: with the integer layer a prediction carries an action as well as a goal,
// otherwise a goal alone, with accept and reject offered beside the states.
constexpr int kActionCount = 7;
constexpr std::size_t kDigitKeys = 9;  // "1" to "9", then letters
constexpr char kAcceptsKey = landmarks::kAcceptsKey;
constexpr char kRejectsKey = 'N';
// The keys that name states: the digits, then the letters but those of
// the ends, in order.
constexpr std::array<char, kMaxPracticeStates> kStateKeys = [] {
  std::array<char, kMaxPracticeStates> keys{};
  std::size_t at = 0;
  for (char digit = '1'; digit <= '9'; ++digit) {
    keys[at++] = digit;
  }
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    // Leaving out the keys of the two ends means that one key can never name both a state and an
    // end.
    if (letter != kAcceptsKey && letter != kRejectsKey) {
      keys[at++] = letter;
    }
  }
  return keys;
}();
// Ties the array's size to the keys there are: with a size too small, the write past the end fails
// at compile time; with one too large, the last entry stays zero and is not 'Z'.
static_assert(kStateKeys[kDigitKeys] == 'A' && kStateKeys.back() == 'Z');
constexpr std::string_view kChoiceGap = "  ";
// A label shorter than this names nothing; the keys alone are shown.
constexpr std::size_t kShortestLabel = 2;
constexpr int kFirstDigit = '0';
constexpr std::string_view kMore = "...";

std::string_view StateName(const AutomatonDefinition& definition,
                           StateId state) {
  return definition.states[ToIndex(state)].name;
}

// A state's name in at most `width` characters, shortened as a choice's
// label is, half of it kept from its end.
std::string FittedName(const AutomatonDefinition& definition, StateId state,
                       std::size_t width) {
  const std::string& name = definition.states[ToIndex(state)].name;
  // A width under 2 is not shortened for, so the name may then be wider than asked. The panel's
  // first try passes npos, which also gives the whole name.
  if (name.size() <= width || width < 2) {
    return name;
  }
  // For a width of 10, (10 - 1) / 2 = 4 characters are asked for from the name's end.
  return ShortLabel(name, width, (width - 1) / 2);
}

// Both ends return from the switch, so `state` is read only when the goal is kState; for an end it
// means nothing.
std::string GoalText(const AutomatonDefinition& definition,
                     const StepPrediction& prediction) {
  switch (prediction.goal) {
    case StepGoal::kAccepts:
      return "ACEPTA";
    case StepGoal::kRejects:
      return "RECHAZA";
    case StepGoal::kState:
      break;
  }
  return std::string(StateName(definition, prediction.state));
}

// Words as a sentence: the first letter (plain ASCII) in capitals and a
// full stop.
std::string Sentence(std::string words) {
  if (!words.empty() && words.front() >= 'a' && words.front() <= 'z') {
    words.front() = static_cast<char>(words.front() - 'a' + 'A');
  }
  return words + ".";
}

// Changes only ASCII a to z; codes above 127, such as accented letters, pass unchanged. The result
// has exactly one character, so ChoiceForKey may take its front().
std::string Upper(std::uint8_t key) {
  return std::string(
      1, static_cast<char>(key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key));
}

}  // namespace

bool AsksForAction(const AutomatonDefinition& definition) {
  return HasIntegerLayer(definition);
}

// Looks at the table alone; RunPrediction adds the range check. A missing entry is a rejection. An
// action code of 7 or more, which no choice could name, gives no prediction, so callers must be
// ready for none.
std::optional<StepPrediction> TablePrediction(
    const AutomatonDefinition& definition, StateId state, ClassId char_class) {
  const std::optional<DefinitionEntry>& entry =
      definition.Entry(state, char_class);
  const bool integer = AsksForAction(definition);
  StepPrediction prediction;
  if (!entry) {
    prediction.goal = StepGoal::kRejects;
    // Rejecting is one of the actions the student can choose here, so the prediction has to carry
    // it for FaultOf to compare the two.
    if (integer) {
      prediction.action = static_cast<std::uint8_t>(AutomatonAction::ActReject);
    }
    return prediction;
  }
  const auto action = static_cast<std::uint8_t>(entry->action);
  if (action >= kActionCount) {
    return std::nullopt;
  }
  if (integer) {
    prediction.action = action;
  }
  // An entry that leads to a state sets no goal, so this relies on a new StepPrediction starting
  // out as kState.
  if (entry->action == AutomatonAction::ActAccept) {
    prediction.goal = StepGoal::kAccepts;
  } else {
    prediction.state = entry->next_state;
  }
  return prediction;
}

// Works out before the step the magnitude that the digit would give, and returns it only when it
// is too large. From 3276, an '8' gives 32768, which is returned; a '7' gives 32767, which still
// fits, so the result is none.
std::optional<std::int32_t> RangeBreak(const AutomatonDefinition& definition,
                                       StateId state, ClassId char_class,
                                       std::uint8_t character,
                                       std::int32_t accumulator) {
  if (!AsksForAction(definition)) {
    return std::nullopt;
  }
  const std::optional<DefinitionEntry>& entry =
      definition.Entry(state, char_class);
  if (!entry || entry->action != AutomatonAction::ActDigit) {
    return std::nullopt;
  }
  // Expects a character from '0' to '9' wherever the entry's action is ActDigit. With an
  // accumulator up to 32767 the sum is at most 327679, far inside 32 bits.
  const std::int32_t magnitude = accumulator * 10 + (character - kFirstDigit);
  if (magnitude <= kLargestMagnitude) {
    return std::nullopt;
  }
  return magnitude;
}

// The range check comes first because the table alone would name the digit's action and its next
// state, although the line is rejected at that digit.
std::optional<StepPrediction> RunPrediction(
    const AutomatonDefinition& definition, StateId state, ClassId char_class,
    std::uint8_t character, std::int32_t accumulator) {
  if (RangeBreak(definition, state, char_class, character, accumulator)) {
    return StepPrediction{
        .action = static_cast<std::uint8_t>(AutomatonAction::ActReject),
        .goal = StepGoal::kRejects,
        .state = StateId{}};
  }
  return TablePrediction(definition, state, char_class);
}

// Puts a recorded step in the same form as RunPrediction's result, so that either can serve as the
// right answer. An internal error has no right answer and gives none.
std::optional<StepPrediction> PredictionOfStep(const StepDescription& step) {
  StepPrediction prediction;
  prediction.action = step.action;
  switch (step.verdict) {
    case StepVerdict::kInternalError:
      return std::nullopt;
    case StepVerdict::kAccepted:
      prediction.goal = StepGoal::kAccepts;
      break;
    case StepVerdict::kRejected:
      prediction.goal = StepGoal::kRejects;
      // The line stops at this very step, whatever the entry led to.
      if (prediction.action) {
        // Replaced only where there is an action: without the integer layer the field must stay
        // empty to equal that of an answer made of a goal alone.
        prediction.action =
            static_cast<std::uint8_t>(AutomatonAction::ActReject);
      }
      break;
    case StepVerdict::kGoesOn:
      prediction.state = StateAt(step.to);
      break;
  }
  return prediction;
}

// The counterpart of RangeBreak for a step already taken: the magnitude is read from the record,
// not computed. Any other error code gives none.
std::optional<std::int32_t> RangeBreakOf(const StepDescription& step) {
  if (step.error_code != kRangeErrorCode || !step.value) {
    return std::nullopt;
  }
  return step.value->accumulated;
}

// Meant for wrong answers only: equal actions are taken to put the fault in the goal, so a right
// answer would come out as kGoal too. kBoth needs different actions and two different states. If
// the student chose to accept where the table goes on to a state, the result is kAction.
AnswerFault FaultOf(const StepPrediction& given, const StepPrediction& answer) {
  if (given.action == answer.action) {
    return AnswerFault::kGoal;
  }
  // An end is the action's own: no state was asked after it.
  const bool goal_right =
      given.goal == answer.goal &&
      (given.goal != StepGoal::kState || given.state == answer.state);
  return goal_right || given.goal != StepGoal::kState ||
                 answer.goal != StepGoal::kState
             ? AnswerFault::kAction
             : AnswerFault::kBoth;
}

std::string GivenText(const AutomatonDefinition& definition,
                      const StepPrediction& given) {
  std::string text;
  if (given.action) {
    text = StepPanelActionCell(*given.action);
    // An action that ends the line is the whole answer, so no arrow or goal follows it.
    if (given.goal != StepGoal::kState) {
      return text;
    }
    // Code 16 is the right-pointing arrowhead in code page 437. It is a control code in ASCII, so
    // it is joined as a number.
    text += std::string(" ──"_cp437) + static_cast<char>(16) + " ";
  }
  switch (given.goal) {
    case StepGoal::kAccepts:
      return text + "acepta";
    case StepGoal::kRejects:
      return text + "rechaza";
    case StepGoal::kState:
      break;
  }
  return text + std::string(StateName(definition, given.state));
}

std::string WrongAnswerText(const AutomatonDefinition& definition,
                            const StepPrediction& given,
                            const StepPrediction& answer) {
  std::string fault;
  if (!AsksForAction(definition)) {
    // With only a goal to answer there is just one thing to get wrong, so the fault is not named.
    fault = "";
  } else {
    switch (FaultOf(given, answer)) {
      case AnswerFault::kAction:
        fault = std::string(": mal la acción"_cp437);
        break;
      case AnswerFault::kGoal:
        fault = ": mal el estado";
        break;
      case AnswerFault::kBoth:
        fault = ": mal los dos";
        break;
    }
  }
  return "Elegiste " + GivenText(definition, given) + fault + ".";
}

// Chooses the sentence by the right answer's goal first and by the student's fault last. `given`
// matters only when the right goal is a state in the integer automaton; the other sentences depend
// on the right answer alone.
std::string WrongReasonText(const AutomatonDefinition& definition,
                            StateId state, std::uint8_t character,
                            ClassId char_class, const StepPrediction& given,
                            const StepPrediction& answer) {
  const std::string name(StateName(definition, state));
  const bool at_end = char_class == definition.EndClass();
  const bool integer = AsksForAction(definition);
  if (!integer && at_end && answer.goal == StepGoal::kRejects) {
    return name + std::string(" no es final: la línea se rechaza."_cp437);
  }
  // Short, to stand with the student's answer in the panel's two rows: the
  // state, what was read and its class, and the part that was wrong.
  std::string read;
  if (at_end) {
    read = "el fin";
  } else {
    read = (character == ' '
                ? std::string("el blanco")
                : std::string("«"_cp437) + static_cast<char>(character) +
                      std::string("»"_cp437)) +
           " (" + definition.class_names[ToIndex(char_class)] + ")";
  }
  const std::string where = "En " + name + ", " + read;
  switch (answer.goal) {
    case StepGoal::kAccepts:
      return where + std::string(" acepta la línea."_cp437);
    case StepGoal::kRejects:
      return where + std::string(" rechaza la línea."_cp437);
    case StepGoal::kState:
      break;
  }
  // When only the state was wrong, the action is left out and the last line names just the
  // destination. An automaton without actions ends there too.
  if (integer && answer.action &&
      FaultOf(given, answer) != AnswerFault::kGoal) {
    return where + ": " + AutomatonActionName(*answer.action) +
           std::string(" ──"_cp437) + static_cast<char>(16) + " " +
           GoalText(definition, answer) + ".";
  }
  return where + " va a " + GoalText(definition, answer) + ".";
}

// The key is the action's code plus one: '1' for code 0 up to '7' for code 6. The goal tells
// whether the choice completes the answer, as accepting and rejecting do, or a state has still to
// be asked for.
std::vector<PracticeChoice> ActionChoices() {
  std::vector<PracticeChoice> choices;
  for (int action = 0; action < kActionCount; ++action) {
    const auto code = static_cast<std::uint8_t>(action);
    StepGoal goal = StepGoal::kState;
    if (code == static_cast<std::uint8_t>(AutomatonAction::ActAccept)) {
      goal = StepGoal::kAccepts;
    } else if (code == static_cast<std::uint8_t>(AutomatonAction::ActReject)) {
      goal = StepGoal::kRejects;
    }
    choices.push_back({static_cast<char>('1' + action),
                       StepPanelActionCell(code), code, goal});
  }
  return choices;
}

// Has to hold before GoalChoices is used for a question, since that gives no key to states past
// the limit.
bool PracticeNamesEveryState(const AutomatonDefinition& definition) {
  return definition.states.size() <= kMaxPracticeStates;
}

std::string PracticeTooManyStatesText(const AutomatonDefinition& definition) {
  // The literal is split after \xA0, the code page 437 "á", because the "c" that follows is a
  // hexadecimal digit and would be read as part of the escape.
  return "La pr\xA0"
         "ctica nombra cada estado con una tecla y tiene " +
         std::to_string(kMaxPracticeStates) + "; con " +
         std::to_string(definition.states.size()) +
         " estados, se muestran los pasos sin preguntar.";
}

// Each state's choice carries its index in the definition. The ends carry 0, which is also the
// first state's index, so the goal must be looked at before the number.
std::vector<PracticeChoice> GoalChoices(const AutomatonDefinition& definition) {
  std::vector<PracticeChoice> choices;
  for (std::size_t s = 0; s < definition.states.size() && s < kStateKeys.size();
       ++s) {
    const char key = kStateKeys[s];
    choices.push_back({key, definition.states[s].name,
                       static_cast<std::uint32_t>(s), StepGoal::kState});
  }
  // The integer automaton goes without these two, since accepting and rejecting are already among
  // its actions.
  if (!AsksForAction(definition)) {
    choices.push_back({kAcceptsKey, std::string(landmarks::kAcceptsLabel), 0,
                       StepGoal::kAccepts});
    choices.push_back({kRejectsKey, "rechaza", 0, StepGoal::kRejects});
  }
  return choices;
}

// The key is put in capitals first, so a small 'n' finds 'N'. A key that belongs to no choice
// gives none.
std::optional<PracticeChoice> ChoiceForKey(
    const std::vector<PracticeChoice>& choices, std::uint8_t key) {
  const std::string upper = Upper(key);
  for (const PracticeChoice& choice : choices) {
    if (choice.key == upper.front()) {
      return choice;
    }
  }
  return std::nullopt;
}

// `name_width` limits each of the two names, not the whole text, which is why the panel tries
// smaller widths until the row fits. The words for the ends are never shortened.
std::string PredictionText(const AutomatonDefinition& definition, StateId state,
                           const StepPrediction& prediction,
                           std::size_t name_width) {
  std::string text = FittedName(definition, state, name_width);
  if (prediction.action) {
    text += std::string(" ── "_cp437) + AutomatonActionName(*prediction.action);
  }
  const std::string goal =
      prediction.goal == StepGoal::kState
          ? FittedName(definition, prediction.state, name_width)
          : GoalText(definition, prediction);
  return text + std::string(" ──"_cp437) + static_cast<char>(16) + " " + goal;
}

std::string StateNameIn(const AutomatonDefinition& definition, StateId state,
                        std::size_t width) {
  return FittedName(definition, state, width);
}

std::string CharacterText(std::uint8_t character, ClassId char_class,
                          const AutomatonDefinition& definition) {
  // The class is tested before the character, so whatever code stands at the line's end is not
  // shown as if it had been read.
  if (char_class == definition.EndClass()) {
    return "La marca de fin";
  }
  if (character == ' ') {
    return "Un blanco";
  }
  return std::string("El carácter «"_cp437) + static_cast<char>(character) +
         std::string("»"_cp437);
}

// Only a rejection without the integer layer takes its words from StepReason, through a
// StepDescription filled in for that purpose. At the line's end those words stand alone as a
// sentence; elsewhere they follow the character and its class. The integer automaton's rejection
// leaves the switch and gets the last sentence.
std::string ReasonText(const AutomatonDefinition& definition, StateId state,
                       std::uint8_t character, ClassId char_class,
                       const StepPrediction& prediction) {
  const std::string name(StateName(definition, state));
  const bool at_end = char_class == definition.EndClass();
  // A rejection without an error number has the words every face gives it.
  StepDescription rejection;
  rejection.verdict = StepVerdict::kRejected;
  rejection.from = ToIndex(state);
  rejection.end_marker = at_end;
  const std::string words = StepReason(definition, rejection);
  const bool worded =
      !AsksForAction(definition) && prediction.goal == StepGoal::kRejects;
  if (worded && at_end) {
    return Sentence(words);
  }
  const std::string read = CharacterText(character, char_class, definition) +
                           " es de la clase " +
                           definition.class_names[ToIndex(char_class)];
  switch (prediction.goal) {
    case StepGoal::kState:
      return read + "; en " + name + " la tabla lleva a " +
             GoalText(definition, prediction) + ".";
    case StepGoal::kAccepts:
      if (!AsksForAction(definition)) {
        return read + "; " + name +
               std::string(" es final: la línea se acepta."_cp437);
      }
      return read + "; en " + name +
             std::string(" la tabla acepta la línea."_cp437);
    case StepGoal::kRejects:
      if (worded) {
        return read + ": " + words + ".";
      }
      break;
  }
  return read + "; en " + name +
         std::string(" la tabla rechaza la línea."_cp437);
}

// Takes the magnitude that RangeBreak or RangeBreakOf gives: 32768 reads "Acumular da 32768 >
// 32767" and then the consequence.
std::string RangeReasonText(std::int32_t magnitude) {
  return "Acumular da " + std::to_string(magnitude) + " > " +
         std::to_string(kLargestMagnitude) +
         std::string(": la línea se rechaza aquí, con el error 201."_cp437);
}

// Keeps the figures and the error number but drops the clause about the line, which leaves room
// for other words in the same rows.
std::string ShortRangeReasonText(std::int32_t magnitude) {
  return "Acumular da " + std::to_string(magnitude) + " > " +
         std::to_string(kLargestMagnitude) + ": error 201.";
}

// Fills each row with as many words as fit. At width 10, "la tabla acepta" becomes "la tabla" and
// "acepta", since 8 + 1 + 6 = 15 is too wide. Empty text gives no rows.
std::vector<std::string> WrapWords(std::string_view text, std::size_t width,
                                   std::size_t rows) {
  std::vector<std::string> wrapped;
  if (width == 0 || rows == 0) {
    return wrapped;
  }
  std::string row;
  bool dropped = false;
  while (!text.empty()) {
    const std::size_t blank = text.find(' ');
    std::string_view word = text.substr(0, blank);
    text.remove_prefix(blank == std::string_view::npos ? text.size()
                                                       : blank + 1);
    const std::size_t needed =
        row.empty() ? word.size() : row.size() + 1 + word.size();
    if (needed <= width) {
      row += (row.empty() ? "" : " ") + std::string(word);
      continue;
    }
    if (!row.empty()) {
      wrapped.push_back(row);
      row.clear();
    }
    // A word wider than a row goes on in the next.
    while (word.size() > width && wrapped.size() < rows) {
      // A word of 50 characters in rows of 39 fills one row and leaves 11 to begin the next.
      wrapped.emplace_back(word.substr(0, width));
      word.remove_prefix(width);
    }
    // No row is left for this word. `row` is already empty here, so nothing more is added after
    // the loop.
    if (wrapped.size() >= rows) {
      dropped = true;
      break;
    }
    row = std::string(word);
  }
  if (!row.empty()) {
    if (wrapped.size() < rows) {
      wrapped.push_back(row);
    } else {
      dropped = true;
    }
  }
  // Text is dropped only once every row is taken, and there is at least one row after the check at
  // the top, so back() is valid.
  if (dropped || !text.empty()) {
    std::string& last = wrapped.back();
    // At width 39 a last row of up to 36 characters keeps all its words; one of 37 is cut to 36,
    // so that the dots end at 39.
    if (last.size() + kMore.size() > width) {
      last.resize(width > kMore.size() ? width - kMore.size() : 0);
    }
    last += kMore;
  }
  return wrapped;
}

std::vector<std::string> ChoiceRows(const std::vector<PracticeChoice>& choices,
                                    std::size_t width, std::size_t rows) {
  return ChoiceRows(choices, std::vector<std::size_t>(rows, width));
}

// Tries labels from their full length downwards, first with two blanks between items and, only if
// no length fits, again with one. Shorter labels set well apart therefore win over longer ones set
// close. The rows keep the order of `choices` and may be fewer than `widths`; the result is empty
// if not even the keys fit.
std::vector<std::string> ChoiceRows(const std::vector<PracticeChoice>& choices,
                                    const std::vector<std::size_t>& widths) {
  // The states' names are shortened; "acepta" and "rechaza" stay whole.
  std::size_t longest = 0;
  std::vector<std::string> names;
  for (const PracticeChoice& choice : choices) {
    if (choice.goal == StepGoal::kState) {
      longest = std::max(longest, choice.label.size());
      names.push_back(choice.label);
    }
  }
  // Puts the shortened labels back among the ends' whole ones. It needs exactly one label for each
  // kState choice, in the same order, because `next` moves on only at those.
  const auto with_ends = [&](const std::vector<std::string>& state_labels) {
    std::vector<std::string> labels;
    std::size_t next = 0;
    for (const PracticeChoice& choice : choices) {
      labels.push_back(choice.goal == StepGoal::kState ? state_labels[next++]
                                                       : choice.label);
    }
    return labels;
  };
  // Rows of items, each row as wide as its width allows; none when the
  // items need more rows than there are.
  const auto lay_out = [&](std::size_t gap,
                           const std::vector<std::string>& labels)
      -> std::optional<std::vector<std::string>> {
    std::vector<std::string> laid_out(1);
    for (std::size_t c = 0; c < choices.size(); ++c) {
      const std::string item = std::string(1, choices[c].key) +
                               (labels.empty() ? "" : " " + labels[c]);
      std::string& last = laid_out.back();
      // A row is added only while there are fewer rows than widths, so this index stays in range.
      const std::size_t room = widths[laid_out.size() - 1];
      if (last.empty() && item.size() <= room) {
        last = item;
      } else if (!last.empty() && last.size() + gap + item.size() <= room) {
        last += std::string(gap, ' ') + item;
      } else if (laid_out.size() < widths.size()) {
        laid_out.push_back(item);
      } else {
        return std::nullopt;
      }
    }
    return laid_out;
  };
  // lay_out starts with one row and reads its width at once, so it must not be called without
  // widths.
  if (widths.empty()) {
    return {};
  }
  for (const std::size_t gap : {kChoiceGap.size(), std::size_t{1}}) {
    // `cut` is unsigned; the lower limit of 2 ends the loop before a decrement could wrap round
    // from zero.
    for (std::size_t cut = longest; cut >= kShortestLabel; --cut) {
      const std::optional<std::vector<std::string>> labels =
          ShortDistinctLabels(names, cut);
      if (!labels) {
        continue;
      }
      if (std::optional<std::vector<std::string>> laid_out =
              lay_out(gap, with_ends(*labels))) {
        return *laid_out;
      }
    }
  }
  // Too many to name: the keys alone, in the table's order.
  std::optional<std::vector<std::string>> keys = lay_out(1, {});
  // With one blank between them, 20 keys fill a row of 39 columns: 20 keys and 19 blanks.
  return keys ? *keys : std::vector<std::string>{};
}

}  // namespace zorvelan
