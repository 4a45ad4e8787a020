// SPDX-License-Identifier: GPL-3.0-or-later
// The transition table as text, read from the automaton's definition: the
// entries the program runs, with the definition's names and meanings.
#include "app/printing/automaton_table_text.hpp"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "app/printing/automaton_names.hpp"
#include "app/printing/text_columns.hpp"
#include "platform/cp437.hpp"

namespace zorvelan {
namespace {

constexpr std::size_t kGap = 2;
// The leading space sets the mark off from the state's name it is appended to. The note under the
// table explains the "*", so the two change together.
constexpr std::string_view kAcceptingMark = " *";

// clang-format off
constexpr std::array<std::string_view, kCharClassCount> kClassMembers = {
    "espacio", "+", "-", "0 a 9", "código 0", "los demás"};

// Indexed by the numeric value of CharClass, as kClassMembers is: both lists must keep the order
// of the enumerators.
constexpr std::array<std::string_view, kCharClassCount> kClassMeanings = {
    "el espacio", "\"+\"", "\"-\"", "\"0\" a \"9\"",
    "la marca de fin (código 0), añadida tras la línea",
    "cualquier otro carácter"};
// Indexed by action code, 0 to 6. The fourth text's limit in numbers: 3276 followed by 7 gives
// 32767 and fits, followed by 8 it gives 32768 and is error 201.
constexpr std::array<std::string_view, 7> kActionMeanings = {
    "pasa el carácter por alto; el estado no cambia",
    "signo +1",
    "signo -1",
    "valor × 10 + dígito; si pasa de 32767, error 201",
    "fin de los dígitos",
    "acepta la línea y aplica el signo al valor",
    "rechaza la línea con el error 106"};
// clang-format on

std::string NextStateText(const AutomatonDefinition& definition,
                          const Transition& transition) {
  // next_state means something only when the run goes on, so `end` is tested before the state is
  // looked up.
  if (transition.end == StepEnd::kNone) {
    return "→ " + std::string(StateName(definition, transition.next_state));
  }
  return "→ " + std::string(EndName(transition.end));
}

// Two heading rows, then three rows per state: an empty one, the actions, and where each action
// leads. With four states that makes 14 rows; the filled ones have seven cells, the state's and
// one per class.
std::string Cells(const AutomatonDefinition& definition) {
  std::vector<std::vector<std::string>> rows;
  // The empty first cell stands over the column of state names and keeps each class above its own
  // entries.
  std::vector<std::string> names = {""};
  std::vector<std::string> members = {""};
  for (const CharClass char_class : kAllClasses) {
    names.emplace_back(ClassName(definition, ToClassId(char_class)));
    members.emplace_back(kClassMembers[static_cast<std::size_t>(char_class)]);
  }
  rows.push_back(names);
  rows.push_back(members);
  for (const AutomatonState built_in_state : kAllStates) {
    const StateId state = ToStateId(built_in_state);
    std::string state_name(StateName(definition, state));
    if (IsAccepting(definition, state)) {
      state_name += kAcceptingMark;
    }
    std::vector<std::string> actions = {state_name};
    // Empty under the state's name, so that each next state falls right below its action.
    std::vector<std::string> next_states = {""};
    for (const CharClass char_class : kAllClasses) {
      const Transition transition =
          EntryTransition(definition, state, ToClassId(char_class));
      actions.push_back(ActionName(transition.action));
      next_states.push_back(NextStateText(definition, transition));
    }
    // A row without cells parts this state from the headings or from the state before.
    rows.emplace_back();
    rows.push_back(actions);
    rows.push_back(next_states);
  }
  return FormatColumns(rows, {}, kGap);
}

std::string Legend(const AutomatonDefinition& definition) {
  std::vector<std::vector<std::string>> rows = {
      {"Nombre", "En el programa", "Qué es"}};
  // The state's value is also its index in definition.states, so the definition needs an entry
  // there for each built-in state. The meaning is converted because it is held in code page 437,
  // while the literals here are already UTF-8.
  for (const AutomatonState state : kAllStates) {
    rows.push_back(
        {std::string(StateName(definition, ToStateId(state))),
         std::string(StateIdentifier(state)),
         Utf8FromCp437(
             definition.states[static_cast<std::size_t>(state)].meaning)});
  }
  for (const CharClass char_class : kAllClasses) {
    rows.push_back(
        {std::string(ClassName(definition, ToClassId(char_class))),
         std::string(ClassIdentifier(char_class)),
         std::string(kClassMeanings[static_cast<std::size_t>(char_class)])});
  }
  // Running over the meanings keeps the code within 0..6, where ActionName has a real name to
  // give.
  for (std::size_t code = 0; code < kActionMeanings.size(); ++code) {
    const auto action = static_cast<AutomatonAction>(code);
    rows.push_back({ActionName(static_cast<std::uint8_t>(code)),
                    std::string(ActionIdentifier(action)),
                    std::string(kActionMeanings[code])});
  }
  return FormatColumns(rows, {}, kGap);
}

}  // namespace

std::string TransitionTableText(const AutomatonDefinition& definition) {
  std::string text =
      "Tabla de transiciones del autómata: una fila por estado y una columna\n"
      "por clase de carácter. Cada celda da la acción y, debajo, el estado\n"
      "siguiente, o cómo termina la ejecución (ACEPTA o RECHAZA).\n"
      "\n";
  text += Cells(definition);
  // "Inicio" is fixed text here, not read from the definition as the names in the table are.
  text +=
      "\n"
      "*  estado de aceptación. La ejecución empieza en Inicio; tras la línea\n"
      "   va la marca de fin, así que siempre termina en ACEPTA o RECHAZA.\n"
      "\n";
  text += Legend(definition);
  return text;
}

}  // namespace zorvelan
