// SPDX-License-Identifier: GPL-3.0-or-later
// What both file readers gather of a plain automaton, and the definition
// made of it: the end marker's class added last, its entries taken from the
// accepting states, and every other entry a move.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "automaton/automaton_core_definition.hpp"

namespace zorvelan {

// The name the readers give the end marker's class, and the one a file's
// class may not take.
inline constexpr std::string_view kEndClassName = "fin";
// The name of the class of the characters a file names nowhere.
inline constexpr std::string_view kRestClassName = "otro";

struct PlainAutomaton {
  std::vector<DefinitionState> states;  // `accepting` set, names code page 437
  StateId start_state{};
  // Every class but the end marker's.
  std::vector<std::string> class_names;
  // The class of bytes 1..255; byte 0 is left to the end marker.
  std::array<ClassId, 256> class_of{};
  // State x class count + class: the next state, or none (rejects).
  std::vector<std::optional<StateId>> next_states;
};

[[nodiscard]] AutomatonDefinition MakePlainDefinition(
    const PlainAutomaton& automaton);

// A state's or class's name as a file writes it: no blanks, no "#", "=" or
// ":", which the table form uses, and not "-", an empty cell.
[[nodiscard]] bool IsValidName(std::string_view name);

}  // namespace zorvelan
