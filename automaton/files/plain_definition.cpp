// SPDX-License-Identifier: GPL-3.0-or-later
// The plain definition that both readers build.
#include "automaton/files/plain_definition.hpp"

namespace zorvelan {

AutomatonDefinition MakePlainDefinition(const PlainAutomaton& automaton) {
  AutomatonDefinition definition;
  definition.kind = AutomatonKind::kPlain;
  definition.states = automaton.states;
  definition.start_state = automaton.start_state;
  definition.class_names = automaton.class_names;
  definition.class_names.emplace_back(kEndClassName);
  const ClassId end_class = ClassAt(definition.class_names.size() - 1);
  definition.class_of = automaton.class_of;
  definition.class_of[static_cast<std::uint8_t>(kEndMarker)] = end_class;
  const std::size_t classes = automaton.class_names.size();
  for (std::size_t s = 0; s < automaton.states.size(); ++s) {
    for (std::size_t c = 0; c < classes; ++c) {
      const std::optional<StateId> next =
          automaton.next_states[s * classes + c];
      definition.entries.push_back(next ? std::optional<DefinitionEntry>(
                                              {AutomatonAction::ActSkip, *next})
                                        : std::nullopt);
    }
    definition.entries.push_back(
        automaton.states[s].accepting
            ? std::optional<DefinitionEntry>(
                  {AutomatonAction::ActAccept, StateAt(s)})
            : std::nullopt);
  }
  return definition;
}

bool IsValidName(std::string_view name) {
  return !name.empty() && name != "-" &&
         name.find_first_of(" \t#=:") == std::string_view::npos;
}

}  // namespace zorvelan
