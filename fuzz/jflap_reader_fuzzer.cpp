// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal's JFLAP reader on any bytes: a definition or a located
// error, and a definition that holds fuzz/definition_checks.hpp; its
// notice, when it gives one, only with a definition.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "automaton/files/jflap_reader.hpp"
#include "fuzz/definition_checks.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string notice;
  const zorvelan::DefinitionRead read = zorvelan::ReadJflap(text, notice);
  ZORVELAN_FUZZ_CHECK(
      notice.empty() ||
      std::holds_alternative<zorvelan::AutomatonDefinition>(read));
  zorvelan::fuzz::CheckDefinitionRead(read, text);
  return 0;
}
