// SPDX-License-Identifier: GPL-3.0-or-later
// The numbered messages of the error box: for every code the lines that fill
// the box, each at its own column and row, in code page 437.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zorvelan {

struct MessageLine {
  std::int16_t column;
  std::int16_t row;
  std::string_view text;
};

// The lines for `code`; a code the table does not list gets the single
// default line "Error Desconocido".
std::span<const MessageLine> ErrorMessageLines(std::int16_t code);

// The title of a standard entry as the box shows it, without its quotes and
// padding (for codes 106 and 201: "Formato Numérico Inválido", "Error En El
// Rango"); empty for free entries and unknown codes.
std::string_view ErrorMessageTitle(std::int16_t code);

}  // namespace zorvelan
