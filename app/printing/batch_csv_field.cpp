// SPDX-License-Identifier: GPL-3.0-or-later
// The field is made in place, at the end of the row being built: a row
// that needs neither quotes nor the guard is left as it was appended.
#include "app/printing/batch_csv_field.hpp"

#include <iterator>

namespace zorvelan {
namespace {

constexpr bool IsBlank(char c) { return c == ' '; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool LooksLikeFormula(std::string_view field) {
  std::size_t i = 0;
  while (i < field.size() && IsBlank(field[i])) {
    ++i;
  }
  if (i == field.size()) {
    return false;
  }
  const char first = field[i];
  if (first == '=' || first == '@' || first == '\t' || first == '\r') {
    return true;
  }
  if (first != '+' && first != '-') {
    return false;
  }
  for (++i; i < field.size(); ++i) {
    if (!IsDigit(field[i]) && !IsBlank(field[i])) {
      return true;
    }
  }
  return false;
}

void FinishCsvField(std::string& out, std::size_t start, char separator,
                    bool quote) {
  const std::string_view field = std::string_view(out).substr(start);
  const bool formula = LooksLikeFormula(field);
  const char specials[] = {separator, '"', '\r', '\n'};
  quote = quote || formula ||
          field.find_first_of(std::string_view(
              specials, std::size(specials))) != std::string_view::npos ||
          (!field.empty() && (IsBlank(field.front()) || IsBlank(field.back())));
  if (!quote) {
    return;
  }
  std::string quoted = formula ? "\"'" : "\"";
  for (const char c : field) {
    if (c == '"') {
      quoted += '"';
    }
    quoted += c;
  }
  quoted += '"';
  out.replace(start, std::string::npos, quoted);
}

}  // namespace zorvelan
