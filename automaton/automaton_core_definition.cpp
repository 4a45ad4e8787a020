// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own automaton as a definition, and the check of what every
// definition keeps.
#include "automaton/automaton_core_definition.hpp"

namespace zorvelan {
namespace {

// The names the screens show, in code page 437 (0xA0 is "á", 0xA1 "í", 0xA3
// "ú", 0x82 "é"); literals are split where a letter after an escape would
// read as one more hex digit.
// clang-format off
constexpr std::array<const char*, kAutomatonStateCount> kStateNames = {
    "Inicio", "Signo", "D\xA1gitos", "Cola"};
constexpr std::array<const char*, kAutomatonStateCount> kStateMeanings = {
    "solo blancos le\xA1" "dos hasta ahora",
    "le\xA1" "do un signo, a\xA3n ning\xA3n d\xA1gito",
    "al menos un d\xA1gito le\xA1" "do, sin blanco despu\x82s",
    "blancos despu\x82s de los d\xA1gitos"};
constexpr std::array<const char*, kCharClassCount> kClassNames = {
    "Blanco", "M\xA0s", "Menos", "D\xA1gito", "Fin", "Otro"};
// Indexed by action code, 0 to 6, so the order here has to follow AutomatonAction.
constexpr std::array<const char*, automaton_internal::kLastActionCode + 1>
    kActionNames = {"Saltar", "Positivo", "Negativo", "Acumular",
                    "FinD\xA1gitos", "Aceptar", "Rechazar"};
// clang-format on

}  // namespace

// Fills entries row by row, a state's classes side by side, so that state s and class c meet at s
// * kCharClassCount + c. The name arrays are read by the same numbers, and a new state or class
// needs its text in them too.
AutomatonDefinition DefinitionFromTable(const TransitionTableType& table) {
  AutomatonDefinition definition;
  // Decided by the table's contents, not by which object was passed: an equal copy counts as built
  // in. That kind sends ScanInteger down StepOnProgramTable, which never reads the entries filled
  // in below.
  definition.kind = table == TransitionTable ? AutomatonKind::kBuiltInInteger
                                             : AutomatonKind::kIntegerOnTable;
  definition.start_state = ToStateId(AutomatonState::StateStart);
  for (int code = 0; code < 256; ++code) {
    definition.class_of[static_cast<std::size_t>(code)] =
        ToClassId(automaton_internal::kCharClasses[code]);
  }
  for (const char* name : kClassNames) {
    definition.class_names.emplace_back(name);
  }
  for (int s = 0; s < kAutomatonStateCount; ++s) {
    const auto state = static_cast<AutomatonState>(s);
    for (int c = 0; c < kCharClassCount; ++c) {
      const std::uint8_t code = table[automaton_internal::TableIndex(
          state, static_cast<CharClass>(c))];
      const auto action = static_cast<AutomatonAction>(code);
      // Tested before BuiltInNextState, which would answer none for such a code and so turn a
      // damaged entry into a plain rejection. Kept, it makes StepOnDefinition report
      // internal_error instead.
      if (code > automaton_internal::kLastActionCode) {
        // Kept as it is, for the run to stop on.
        definition.entries.push_back(DefinitionEntry{action, ToStateId(state)});
        continue;
      }
      const std::optional<AutomatonState> next =
          automaton_internal::BuiltInNextState(action, state);
      // Only ActReject has no next state here, so a rejection is stored as an empty entry, which
      // StepOnDefinition reads back as ActReject.
      definition.entries.push_back(
          next ? std::optional<DefinitionEntry>({action, ToStateId(*next)})
               : std::nullopt);
    }
    // Looked up only once the inner loop has pushed the whole row. The accepting flag is derived
    // from the end marker's column rather than listed apart, so the two agree as IsWellFormed
    // demands.
    const auto& at_end = definition.entries[static_cast<std::size_t>(
        s * kCharClassCount + static_cast<int>(CharClass::ClassEnd))];
    definition.states.push_back(
        {kStateNames[static_cast<std::size_t>(s)],
         kStateMeanings[static_cast<std::size_t>(s)],
         at_end && at_end->action == AutomatonAction::ActAccept});
  }
  return definition;
}

AutomatonDefinition BuiltInDefinition() {
  return DefinitionFromTable(TransitionTable);
}

// Builds a whole definition, strings included, on each call; a loop over many lines does better to
// build it once and pass that.
ScanOutcome ScanInteger(std::string_view line,
                        const TransitionTableType& table) {
  return ScanInteger(line, DefinitionFromTable(table));
}

// Byte 0 also takes the default way and gives a string of length one holding that byte, not an
// empty string.
std::string ClassNameGlyph(std::uint8_t byte) {
  switch (byte) {
    case ' ':
      return "espacio";
    case '#':
      return "almohadilla";
    case '=':
      return "igual";
    case ':':
      return "dos_puntos";
    default:
      return std::string(1, static_cast<char>(byte));
  }
}

// Codes 0 to 6 are looked up; 7, the first past the table, gives the word for code followed by
// "7", so a damaged entry can still be printed.
std::string AutomatonActionName(std::uint8_t action) {
  if (action < kActionNames.size()) {
    return kActionNames[action];
  }
  // Appended rather than joined to a literal: GCC 12 at -O2 warns falsely of
  // an overlapping copy (-Wrestrict) on a literal joined to a string.
  std::string unknown =
      "c\xA2"
      "digo ";
  unknown += std::to_string(action);
  return unknown;
}

bool IsWellFormed(const AutomatonDefinition& definition) {
  const std::size_t states = definition.states.size();
  const std::size_t classes = definition.ClassCount();
  // The sizes come first, since the loops below index entries and states by these counts and would
  // run past the end if they disagreed.
  if (states == 0 || classes == 0 ||
      definition.entries.size() != states * classes ||
      ToIndex(definition.start_state) >= states) {
    return false;
  }
  const ClassId end_class = definition.EndClass();
  for (std::size_t code = 0; code < definition.class_of.size(); ++code) {
    // Byte 0 alone may fall in the end marker's class. StepReason leans on this when it takes the
    // class of byte 1 as one that is not the end marker's.
    const ClassId char_class = definition.class_of[code];
    if (ToIndex(char_class) >= classes ||
        (code != 0 && char_class == end_class)) {
      return false;
    }
  }
  const bool plain = definition.kind == AutomatonKind::kPlain;
  for (std::size_t s = 0; s < states; ++s) {
    for (std::size_t c = 0; c < classes; ++c) {
      const std::optional<DefinitionEntry>& entry = definition.Entry(s, c);
      if (!entry) {
        continue;
      }
      const bool accepts = entry->action == AutomatonAction::ActAccept;
      // A stored ActReject fails because a rejection is written as a missing entry, and an
      // accepting entry must stay in its own state. In a plain automaton, ActSkip under the end
      // marker fails too: accepts is false while c is the end class. On an integer table a code
      // past the last action passes, as the run itself stops on it.
      if (ToIndex(entry->next_state) >= states ||
          entry->action == AutomatonAction::ActReject ||
          (accepts && ToIndex(entry->next_state) != s) ||
          (plain && entry->action != AutomatonAction::ActSkip && !accepts) ||
          (plain && accepts != (c == ToIndex(end_class)))) {
        return false;
      }
    }
    const std::optional<DefinitionEntry>& at_end =
        definition.Entry(s, ToIndex(end_class));
    // A missing entry at the end marker counts as not accepting, so such a state must have its
    // flag off.
    const bool accepting =
        at_end && at_end->action == AutomatonAction::ActAccept;
    if (accepting != definition.states[s].accepting ||
        (plain && at_end && !accepting)) {
      return false;
    }
  }
  return true;
}

}  // namespace zorvelan
