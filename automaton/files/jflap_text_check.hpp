// SPDX-License-Identifier: GPL-3.0-or-later
// What a JFLAP file may hold before either XML parser reads it: the
// terminal's (pugixml) and the page's (the browser's) differ where the XML
// standard leaves room or asks for work no automaton needs, so both readers
// refuse the same files first, with the same words, at the same place:
// - text that is not UTF-8 (a file saved as Latin-1, say);
// - a control character, as a byte or as a character reference ("&#x1b;"),
//   but the tab, the line feed and the carriage return;
// - a document type declaration (<!DOCTYPE ...>), which JFLAP never
//   writes, and with it every entity a file could declare and expand;
// - elements nested more than kMaxJflapDepth deep (JFLAP's are four).
// Blanks before the XML declaration are taken by both.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "automaton/files/definition_error.hpp"

namespace zorvelan {

inline constexpr std::size_t kMaxJflapDepth = 100;

// The first of those faults in `text`, the whole file, or none.
[[nodiscard]] std::optional<DefinitionError> JflapTextProblem(
    std::string_view text);

}  // namespace zorvelan
