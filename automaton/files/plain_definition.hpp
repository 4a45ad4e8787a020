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

// A state's or class's name as a file writes it plainly: no blanks, no
// "#", "=" or ":", which the table form uses, and not "-", an empty cell.
[[nodiscard]] bool IsValidName(std::string_view name);

// Any other name is written between double quotes, with a backslash before
// a quote or a backslash in it: "x y", "-", "dice \"hola\"". A name that
// starts with a double quote is quoted too, so that it reads back as
// itself. The quote marks and the backslash are the same byte in UTF-8 and
// code page 437, so these work on either.
inline constexpr char kNameQuote = '"';
[[nodiscard]] std::string WrittenName(std::string_view name);
// The length of the quoted name that starts at `at` in `text`, the quotes
// included; 0 where none starts there or it is not closed.
[[nodiscard]] std::size_t QuotedNameLength(std::string_view text,
                                           std::size_t at);
// The name `word` stands for: the quoted one without its quotes and
// backslashes, or `word` itself.
[[nodiscard]] std::string NameInWord(std::string_view word);
// Whether `word` is a quoted name, whole.
[[nodiscard]] bool IsQuotedName(std::string_view word);

}  // namespace zorvelan
