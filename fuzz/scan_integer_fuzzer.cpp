// SPDX-License-Identifier: GPL-3.0-or-later
// The automaton's scan of any line the field could hold, held against the
// second recognizer written from the grammar: the same value, error code,
// error position and blank count, and never an internal error.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "automaton/automaton_core.hpp"
#include "fuzz/fuzz_input.hpp"
#include "tests/support/reference_integer_recognizer.hpp"

namespace {

// The recognizer's reach; the scan rejects longer lines on its own.
constexpr std::size_t kLongestLine = 254;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  std::string_view line(reinterpret_cast<const char*>(data), size);
  if (line.size() > kLongestLine) {
    line = line.substr(0, kLongestLine);
  }
  const zorvelan::ScanOutcome core = zorvelan::ScanInteger(line);
  const zorvelan::testing::ReferenceOutcome reference =
      zorvelan::testing::RecognizeInteger(line);
  ZORVELAN_FUZZ_CHECK(!core.internal_error);
  ZORVELAN_FUZZ_CHECK(core.value == reference.value);
  ZORVELAN_FUZZ_CHECK(core.error_code == reference.error_code);
  ZORVELAN_FUZZ_CHECK(core.error_index == reference.error_index);
  ZORVELAN_FUZZ_CHECK(core.blank_count == reference.blank_count);
  return 0;
}
