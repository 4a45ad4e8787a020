// SPDX-License-Identifier: GPL-3.0-or-later
// The page's JFLAP reader on any file and any form the page could hand
// over: the input's first four bytes say where the file's text ends and
// the form begins. A definition or a located error, and a definition that
// holds fuzz/definition_checks.hpp.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "automaton/files/jflap_page_form.hpp"
#include "fuzz/definition_checks.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  zorvelan::fuzz::FuzzInput input(data, size);
  const std::uint32_t split = input.Number();
  const std::string_view rest = input.Rest();
  const std::size_t at = rest.empty() ? 0 : split % (rest.size() + 1);
  const std::string_view text = rest.substr(0, at);
  const std::string_view form = rest.substr(at);
  zorvelan::fuzz::CheckDefinitionRead(zorvelan::ReadJflapPageForm(text, form),
                                      text);
  return 0;
}
