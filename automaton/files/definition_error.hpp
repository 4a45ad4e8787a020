// SPDX-License-Identifier: GPL-3.0-or-later
// What a reader of an automaton file gives: the definition, or where the
// file is wrong and why.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "automaton/automaton_core_definition.hpp"

namespace zorvelan {

struct DefinitionError {
  // 1-based; the column counts characters, and is 0 where only the line is
  // known.
  int line = 1;
  int column = 0;
  // Spanish, UTF-8, for the terminal's error output after the file's name.
  std::string message;

  friend bool operator==(const DefinitionError&,
                         const DefinitionError&) = default;
};

using DefinitionRead = std::variant<AutomatonDefinition, DefinitionError>;

// What a reader gives, checked at its door: a definition that is not well
// formed (IsWellFormed), which would be a fault of the reader, is refused
// as an error of the file's first line rather than run by a face that
// relies on it. Every reader's answer passes here.
[[nodiscard]] DefinitionRead CheckedRead(DefinitionRead read);
inline constexpr std::string_view kIllFormedReadMessage =
    "error interno del lector: el autómata leído no es coherente";

struct TextPosition {
  int line = 1;
  int column = 1;
};

// The line and the column (in UTF-8 characters) of the byte at `offset` in
// `text`; past the end, the position just after the last character.
[[nodiscard]] TextPosition PositionAt(std::string_view text,
                                      std::size_t offset);
// PositionAt of each of `offsets`, which go up, in one pass over the text
// (a file's thousand transitions each at its place).
[[nodiscard]] std::vector<TextPosition> PositionsAt(
    std::string_view text, std::span<const std::size_t> offsets);

}  // namespace zorvelan
