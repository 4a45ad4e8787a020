// SPDX-License-Identifier: GPL-3.0-or-later
// The table form's reader on any text: it gives a definition or a located
// error, never fails, and what it gives holds fuzz/definition_checks.hpp.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "automaton/files/definition_table.hpp"
#include "fuzz/definition_checks.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  zorvelan::fuzz::CheckDefinitionRead(zorvelan::ReadDefinitionTable(text),
                                      text);
  return 0;
}
