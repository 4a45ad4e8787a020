// SPDX-License-Identifier: GPL-3.0-or-later
// Names of the automaton's parts for the command line, and where each of
// the definition's entries leads.
#include "app/printing/automaton_names.hpp"

#include <array>
#include <cstddef>

#include "platform/cp437.hpp"

namespace zorvelan {
namespace {

// The highest action code with a name. It sizes kActionIds and is the limit EntryTransition tests
// against, so an action added after ActReject has to raise it, or its entries are reported as
// internal errors.
constexpr std::uint8_t kLastActionCode =
    static_cast<std::uint8_t>(AutomatonAction::ActReject);

// clang-format off
constexpr std::array<std::string_view, kAutomatonStateCount> kStateIds = {
    "StateStart", "StateSigned", "StateDigits", "StateTrailing"};
// Indexed by the enumerator's value, like the tables around it, so the names must keep the order
// of the enum. A missing name would still compile and leave an empty string at the end.
constexpr std::array<std::string_view, kCharClassCount> kClassIds = {
    "ClassBlank", "ClassPlus", "ClassMinus", "ClassDigit", "ClassEnd",
    "ClassOther"};
constexpr std::array<std::string_view, kLastActionCode + 1> kActionIds = {
    "ActSkip", "ActPlus", "ActMinus", "ActDigit", "ActEndDigits",
    "ActAccept", "ActReject"};

// clang-format on

}  // namespace

// The definition holds its names in code page 437. The UTF-8 result is not escaped for DOT; the
// graph code does that itself.
std::string StateName(const AutomatonDefinition& definition, StateId state) {
  return Utf8FromCp437(definition.states[ToIndex(state)].name);
}

std::string ClassName(const AutomatonDefinition& definition,
                      ClassId char_class) {
  return Utf8FromCp437(definition.class_names[ToIndex(char_class)]);
}

std::string ActionName(std::uint8_t action) {
  return Utf8FromCp437(AutomatonActionName(action));
}

// Covers the four built-in states only, with no bounds check; the graph names a loaded automaton's
// states "q" and their number instead.
std::string_view StateIdentifier(AutomatonState state) {
  return kStateIds[static_cast<std::size_t>(state)];
}

std::string_view ClassIdentifier(CharClass char_class) {
  return kClassIds[static_cast<std::size_t>(char_class)];
}

std::string_view ActionIdentifier(AutomatonAction action) {
  return kActionIds[static_cast<std::size_t>(action)];
}

// Every ending gives back `state` itself as the next state, so only a kNone result names a move. A
// digit's range rejection depends on the value read, so it does not show here.
Transition EntryTransition(const AutomatonDefinition& definition, StateId state,
                           ClassId char_class) {
  const auto& entry = definition.Entry(state, char_class);
  if (!entry) {
    return {static_cast<std::uint8_t>(AutomatonAction::ActReject),
            StepEnd::kReject, state};
  }
  const auto action = static_cast<std::uint8_t>(entry->action);
  // Tested before the action is used, since the entry may hold a code outside the enum.
  if (action > kLastActionCode) {
    return {action, StepEnd::kInternalError, state};
  }
  if (entry->action == AutomatonAction::ActAccept) {
    return {action, StepEnd::kAccept, state};
  }
  return {action, StepEnd::kNone, entry->next_state};
}

std::vector<StateId> StatesOf(const AutomatonDefinition& definition) {
  std::vector<StateId> states;
  for (std::size_t s = 0; s < definition.states.size(); ++s) {
    states.push_back(StateAt(s));
  }
  return states;
}

std::vector<ClassId> ClassesOf(const AutomatonDefinition& definition) {
  std::vector<ClassId> classes;
  for (std::size_t c = 0; c < definition.ClassCount(); ++c) {
    classes.push_back(ClassAt(c));
  }
  return classes;
}

// Acceptance is derived from the entries: one class whose action is ActAccept is enough, and a
// state with no entries is not accepting.
bool IsAccepting(const AutomatonDefinition& definition, StateId state) {
  for (std::size_t c = 0; c < definition.ClassCount(); ++c) {
    const ClassId char_class = ClassAt(c);
    if (EntryTransition(definition, state, char_class).end ==
        StepEnd::kAccept) {
      return true;
    }
  }
  return false;
}

std::string_view EndName(StepEnd end) {
  switch (end) {
    case StepEnd::kNone:
      return "";
    case StepEnd::kAccept:
      return "ACEPTA";
    case StepEnd::kReject:
      return "RECHAZA";
    case StepEnd::kInternalError:
      return "ERROR";
  }
  return "";
}

}  // namespace zorvelan
