// SPDX-License-Identifier: GPL-3.0-or-later
// The automaton as the command line describes it: Spanish names for its
// states, character classes and actions, and where each entry of its
// definition leads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "automaton/automaton_core.hpp"
#include "automaton/automaton_core_definition.hpp"

namespace zorvelan {

// The definition's names and the core's action names in UTF-8, short
// enough for an 80-column table.
std::string StateName(const AutomatonDefinition& definition, StateId state);
std::string ClassName(const AutomatonDefinition& definition,
                      ClassId char_class);
// An action code; one outside 0..6 (a damaged table) is "código N".
std::string ActionName(std::uint8_t action);

// The identifiers the program's source gives them, for the legends.
std::string_view StateIdentifier(AutomatonState state);
std::string_view ClassIdentifier(CharClass char_class);
std::string_view ActionIdentifier(AutomatonAction action);

// How a step can leave the automaton.
enum class StepEnd : std::uint8_t {
  kNone,           // the run goes on in `next_state`
  kAccept,         // the line is accepted
  kReject,         // the line is rejected
  kInternalError,  // the action code is not an action
};

struct Transition {
  std::uint8_t action;
  StepEnd end;
  StateId next_state;  // meaningful when `end` is kNone
};

// The entry of `definition` for `state` and `char_class` and where it
// leads: a missing entry rejects, the accepting one ends the run.
Transition EntryTransition(const AutomatonDefinition& definition, StateId state,
                           ClassId char_class);

// A state is accepting when some class accepts the line from it.
bool IsAccepting(const AutomatonDefinition& definition, StateId state);

// The definition's states and classes, in order.
std::vector<StateId> StatesOf(const AutomatonDefinition& definition);
std::vector<ClassId> ClassesOf(const AutomatonDefinition& definition);

// What ends a run: "ACEPTA", "RECHAZA", "ERROR"; empty for kNone.
std::string_view EndName(StepEnd end);

inline constexpr AutomatonState kAllStates[] = {
    AutomatonState::StateStart, AutomatonState::StateSigned,
    AutomatonState::StateDigits, AutomatonState::StateTrailing};
inline constexpr CharClass kAllClasses[] = {
    CharClass::ClassBlank, CharClass::ClassPlus, CharClass::ClassMinus,
    CharClass::ClassDigit, CharClass::ClassEnd,  CharClass::ClassOther};

}  // namespace zorvelan
