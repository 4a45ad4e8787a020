// SPDX-License-Identifier: GPL-3.0-or-later
// The practice's questions: the table's answer for one step, the choices
// and their keys, and the words that mark an answer.
#include "automaton/practice_question.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "automaton/automaton_core_definition.hpp"
#include "automaton/step_panel.hpp"
#include "platform/cp437.hpp"

namespace zorvelan {
namespace {

// Turns an automaton's table into questions and answers. TablePrediction works out the right
// answer for a state and class, ActionChoices and GoalChoices list what can be answered, and
// ChoiceForKey leads from a key pressed back to a choice. The remaining functions word an answer
// and its reason and fit words or choices into a few rows. AsksForAction divides the two kinds of
// practice: a plain automaton gets one question, where the step leads, and the others are asked
// for an action too.
constexpr int kActionCount = 7;
constexpr std::size_t kDigitKeys = 9;  // "1" to "9", then letters
constexpr char kAcceptsKey = 'S';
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
    if (letter != kAcceptsKey && letter != kRejectsKey) {
      keys[at++] = letter;
    }
  }
  return keys;
}();
// Ties the table to its size: 9 digits and 24 letters fill 33 places. With a larger
// kMaxPracticeStates the last key would be zero, and with a smaller one the writes past the end
// would not compile.
static_assert(kStateKeys[kDigitKeys] == 'A' && kStateKeys.back() == 'Z');
constexpr std::string_view kChoiceGap = "  ";
// A label cut shorter than this names nothing; the keys alone are shown.
constexpr std::size_t kShortestLabel = 3;

std::string_view StateName(const AutomatonDefinition& definition,
                           StateId state) {
  return definition.states[ToIndex(state)].name;
}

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

std::string Upper(std::uint8_t key) {
  return std::string(
      1, static_cast<char>(key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key));
}

}  // namespace

bool AsksForAction(const AutomatonDefinition& definition) {
  return definition.kind != AutomatonKind::kPlain;
}

// A missing entry is an answer, a rejection, and not a failure. The action is filled in only where
// it is asked for, so PredictionText leaves it out for a plain automaton.
std::optional<StepPrediction> TablePrediction(
    const AutomatonDefinition& definition, StateId state, ClassId char_class) {
  const std::optional<DefinitionEntry>& entry =
      definition.Entry(state, char_class);
  const bool integer = AsksForAction(definition);
  StepPrediction prediction;
  if (!entry) {
    prediction.goal = StepGoal::kRejects;
    if (integer) {
      prediction.action = static_cast<std::uint8_t>(AutomatonAction::ActReject);
    }
    return prediction;
  }
  const auto action = static_cast<std::uint8_t>(entry->action);
  // Codes 0 to 6 are valid; a table entry with any other has no right answer, so callers must be
  // ready for an empty result.
  if (action >= kActionCount) {
    return std::nullopt;
  }
  if (integer) {
    prediction.action = action;
  }
  if (entry->action == AutomatonAction::ActAccept) {
    prediction.goal = StepGoal::kAccepts;
  } else {
    prediction.state = entry->next_state;
  }
  return prediction;
}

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
    // The key is the code plus one: code 0 is chosen with "1" and code 6 with "7".
    choices.push_back({static_cast<char>('1' + action),
                       StepPanelActionCell(code), code, goal});
  }
  return choices;
}

// To be asked before GoalChoices, which stops at the last key without a word: 33 states can all be
// named, but the 34th would be missing from the choices.
bool PracticeNamesEveryState(const AutomatonDefinition& definition) {
  return definition.states.size() <= kMaxPracticeStates;
}

std::string PracticeTooManyStatesText(const AutomatonDefinition& definition) {
  // The literal is split because a hexadecimal escape takes in every hex digit after it, and the
  // "c" that follows would be read as part of the number.
  return "La pr\xA0"
         "ctica nombra cada estado con una tecla y tiene " +
         std::to_string(kMaxPracticeStates) + "; con " +
         std::to_string(definition.states.size()) +
         " estados, se muestran los pasos sin preguntar.";
}

std::vector<PracticeChoice> GoalChoices(const AutomatonDefinition& definition) {
  std::vector<PracticeChoice> choices;
  for (std::size_t s = 0; s < definition.states.size() && s < kStateKeys.size();
       ++s) {
    const char key = kStateKeys[s];
    // The value is the state's index, and the key follows from it: index 0 has "1", index 9 has
    // "A", and index 22 has "O", as "N" is passed over.
    choices.push_back({key, definition.states[s].name,
                       static_cast<std::uint32_t>(s), StepGoal::kState});
  }
  if (!AsksForAction(definition)) {
    // With no action question, the two ends must be answers here. Their value of 0 names no state;
    // the goal tells them apart.
    choices.push_back({kAcceptsKey, "acepta", 0, StepGoal::kAccepts});
    choices.push_back({kRejectsKey, "rechaza", 0, StepGoal::kRejects});
  }
  return choices;
}

std::optional<PracticeChoice> ChoiceForKey(
    const std::vector<PracticeChoice>& choices, std::uint8_t key) {
  const std::string upper = Upper(key);
  for (const PracticeChoice& choice : choices) {
    // The keys on offer are digits and capitals, so raising the typed letter makes "a" and "A" the
    // same answer.
    if (choice.key == upper.front()) {
      return choice;
    }
  }
  return std::nullopt;
}

std::string PredictionText(const AutomatonDefinition& definition, StateId state,
                           const StepPrediction& prediction) {
  std::string text(StateName(definition, state));
  if (prediction.action) {
    text += std::string(" ── "_cp437) + AutomatonActionName(*prediction.action);
  }
  return text + std::string(" ──"_cp437) + static_cast<char>(16) + " " +
         GoalText(definition, prediction);
}

std::string CharacterText(std::uint8_t character, ClassId char_class,
                          const AutomatonDefinition& definition) {
  if (char_class == definition.EndClass()) {
    return "La marca de fin";
  }
  if (character == ' ') {
    return "Un blanco";
  }
  return std::string("El carácter «"_cp437) + static_cast<char>(character) +
         std::string("»"_cp437);
}

std::string ReasonText(const AutomatonDefinition& definition, StateId state,
                       std::uint8_t character, ClassId char_class,
                       const StepPrediction& prediction) {
  const std::string name(StateName(definition, state));
  const bool at_end = char_class == definition.EndClass();
  // A plain line rejected at its end has met no unexpected character; it stopped in a state that
  // is not final, so the reason names the state and not the class.
  if (!AsksForAction(definition) && prediction.goal == StepGoal::kRejects &&
      at_end) {
    return std::string("La línea termina en el estado "_cp437) + name +
           ", que no es final.";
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
      if (!AsksForAction(definition)) {
        return read +
               std::string(": carácter no esperado en el estado "_cp437) +
               name + ".";
      }
      break;
  }
  return read + "; en " + name +
         std::string(" la tabla rechaza la línea."_cp437);
}

// The magnitude is not compared with the limit here; the sentence is true only if the caller
// passes one above it.
std::string RangeReasonText(std::int32_t magnitude) {
  return "Acumular da " + std::to_string(magnitude) + ", que pasa de " +
         std::to_string(kLargestMagnitude) +
         std::string(": la línea se rechaza con el error 201."_cp437);
}

// Fills each row with as many words as fit: at width 10, "uno dos tres" gives "uno dos" (7) and
// "tres", since 7 + 1 + 4 is 12. Empty text gives no rows.
std::vector<std::string> WrapWords(std::string_view text, std::size_t width,
                                   std::size_t rows) {
  std::vector<std::string> wrapped;
  std::string row;
  while (!text.empty() && wrapped.size() < rows) {
    const std::size_t blank = text.find(' ');
    std::string_view word = text.substr(0, blank);
    // The last word has no blank after it. Adding one to npos would wrap to 0, remove nothing and
    // keep the loop going on the same word.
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
    // The word starts a new row; one wider than a whole row is cut to the width and its rest is
    // lost.
    row = std::string(word.substr(0, width));
  }
  if (!row.empty() && wrapped.size() < rows) {
    wrapped.push_back(row);
  }
  return wrapped;
}

// Shortening labels is tried before narrowing the gap. With a longest label of 6, the cuts 6, 5, 4
// and 3 are tried two blanks apart, then again from 6 with one blank, and the first layout within
// `rows` is taken.
std::vector<std::string> ChoiceRows(const std::vector<PracticeChoice>& choices,
                                    std::size_t width, std::size_t rows) {
  std::size_t longest = 0;
  for (const PracticeChoice& choice : choices) {
    longest = std::max(longest, choice.label.size());
  }
  const auto lay_out = [&](std::size_t gap, std::size_t cut) {
    std::vector<std::string> laid_out(1);
    for (const PracticeChoice& choice : choices) {
      const std::string item =
          std::string(1, choice.key) +
          (cut == 0 ? "" : " " + choice.label.substr(0, cut));
      std::string& last = laid_out.back();
      if (last.empty()) {
        // At width 40 and gap 2, six items of five characters fill a row exactly, 30 + 10, and the
        // seventh opens the next.
        last = item;
      } else if (last.size() + gap + item.size() <= width) {
        last += std::string(gap, ' ') + item;
      } else {
        laid_out.push_back(item);
      }
    }
    return laid_out;
  };
  for (const std::size_t gap : {kChoiceGap.size(), std::size_t{1}}) {
    for (std::size_t cut = longest; cut >= kShortestLabel && cut > 0; --cut) {
      std::vector<std::string> laid_out = lay_out(gap, cut);
      if (laid_out.size() <= rows) {
        return laid_out;
      }
    }
  }
  // Too many to name: the keys alone, in the table's order.
  std::vector<std::string> keys = lay_out(1, 0);
  // The smaller count keeps resize from adding empty rows. At width 40 a row holds 20 keys, so 33
  // states and the two ends fit in two rows and nothing is dropped.
  keys.resize(std::min(keys.size(), rows));
  return keys;
}

}  // namespace zorvelan
