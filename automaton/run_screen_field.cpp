// SPDX-License-Identifier: GPL-3.0-or-later
// The field read for the main loop, and what it says of the lines a loaded
// automaton reads that it cannot take.
#include "automaton/run_screen_field.hpp"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "automaton/automaton_core_step.hpp"
#include "input/edit_line.hpp"
#include "input/field_rules.hpp"
#include "platform/cp437.hpp"

namespace zorvelan {
namespace {

// The states a run can be in after 0, 1, ... `steps` characters, none of
// them rejected: from the start state, along every entry but the end
// marker's.
std::vector<std::vector<bool>> ReachedBySteps(
    const AutomatonDefinition& definition, std::size_t steps) {
  std::vector<std::vector<bool>> reached(
      1, std::vector<bool>(definition.states.size(), false));
  reached[0][ToIndex(definition.start_state)] = true;
  for (std::size_t step = 0; step < steps; ++step) {
    const std::vector<bool>& now = reached.back();
    std::vector<bool> next(now.size(), false);
    for (std::size_t s = 0; s < now.size(); ++s) {
      for (std::size_t c = 0; now[s] && c < definition.ClassCount(); ++c) {
        const auto& entry = definition.Entry(s, c);
        if (c != ToIndex(definition.EndClass()) && entry) {
          next[ToIndex(entry->next_state)] = true;
        }
      }
    }
    reached.push_back(std::move(next));
  }
  return reached;
}

// Some state in `states` has an entry on a class `takes`.
template <typename Takes>
bool ReadsFrom(const AutomatonDefinition& definition,
               const std::vector<bool>& states, Takes takes) {
  for (std::size_t s = 0; s < states.size(); ++s) {
    for (std::size_t c = 0; states[s] && c < definition.ClassCount(); ++c) {
      if (c != ToIndex(definition.EndClass()) && takes(c) &&
          definition.Entry(s, c)) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

FieldEntry ReadInputField(Toolkit& tk, const InputField& field) {
  std::string line;
  const EditEnd end =
      EditLine(tk, field.column, field.row, field.foreground, field.background,
               line, field.length, false, field.trailing);
  if (end == EditEnd::kHelp) {
    return {FieldRequest::kHelp, {}};
  }
  // Esc gives the empty line; so does Enter on an untouched field, all
  // blanks (when the field drops them).
  if (line.empty()) {
    return {FieldRequest::kLeave, {}};
  }
  return {FieldRequest::kRun, std::move(line)};
}

std::string FieldNotice(const AutomatonDefinition& definition) {
  if (HasIntegerLayer(definition)) {
    return {};
  }
  // ";" matters wherever the run can meet it in the field's ten
  // characters, an eleventh character wherever the run is after ten.
  const std::vector<std::vector<bool>> reached =
      ReachedBySteps(definition, kFieldLength);
  const std::size_t help_class = ToIndex(
      definition.class_of[static_cast<std::uint8_t>(pc_key::kSemicolon)]);
  bool reads_help_key = false;
  for (std::size_t step = 0; step < kFieldLength; ++step) {
    reads_help_key = reads_help_key ||
                     ReadsFrom(definition, reached[step],
                               [&](std::size_t c) { return c == help_class; });
  }
  const bool reads_more = ReadsFrom(definition, reached[kFieldLength],
                                    [](std::size_t) { return true; });
  const std::string most = std::to_string(kFieldLength);
  if (reads_help_key && reads_more) {
    return std::string("El campo no toma «;» (es la ayuda) ni más de "_cp437) +
           most + " caracteres.";
  }
  if (reads_help_key) {
    return std::string("El campo no toma «;», que es la ayuda."_cp437);
  }
  if (reads_more) {
    return std::string("El campo no toma más de "_cp437) + most +
           " caracteres.";
  }
  return {};
}

}  // namespace zorvelan
