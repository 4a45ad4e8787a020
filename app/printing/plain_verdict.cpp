// SPDX-License-Identifier: GPL-3.0-or-later
// A plain automaton's rejection: where, and why in words.
#include "app/printing/plain_verdict.hpp"

#include <algorithm>

#include "platform/cp437.hpp"

namespace zorvelan {

PlainRejection PlainRejectionOf(std::string_view line,
                                std::uint16_t error_index, std::uint8_t state) {
  PlainRejection rejection;
  rejection.state = state;
  const std::size_t before =
      std::min<std::size_t>(error_index > 0 ? error_index - 1 : 0, line.size());
  rejection.at_end = before == line.size();
  // A plain automaton may stop on a blank, which the integer one never
  // does: only the blanks before it are left out of the count.
  const auto blanks = std::count(line.begin(), line.begin() + before, ' ');
  rejection.position = static_cast<std::uint16_t>(error_index - blanks);
  return rejection;
}

std::string PlainRejectionReason(const AutomatonDefinition& definition,
                                 const PlainRejection& rejection) {
  const std::string name =
      Utf8FromCp437(definition.states[rejection.state].name);
  if (rejection.at_end) {
    return "la línea termina en el estado " + name + ", que no es final";
  }
  return "carácter no esperado en el estado " + name;
}

}  // namespace zorvelan
