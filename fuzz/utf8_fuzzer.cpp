// SPDX-License-Identifier: GPL-3.0-or-later
// The UTF-8 decoder on any bytes, held against the standard's definition
// written out a second way: every character it takes is the shortest
// encoding of a scalar value (no surrogate, nothing past U+10FFFF), every
// bad stretch is given up as one replacement, and text is valid exactly
// when no step was ill-formed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.hpp"
#include "platform/utf8.hpp"

namespace {

constexpr char32_t kLastScalar = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr std::size_t kLongestCharacter = 4;

// The length of the shortest encoding of `code_point`.
std::size_t EncodedLength(char32_t code_point) {
  if (code_point < 0x80) {
    return 1;
  }
  if (code_point < 0x800) {
    return 2;
  }
  return code_point < 0x10000 ? 3 : 4;
}

// Reads a character the plain way, from the lead byte's count of bits, with
// no regard to overlong forms or the scalar range.
char32_t LooseCodePoint(std::string_view bytes) {
  const auto lead = static_cast<std::uint8_t>(bytes[0]);
  const std::size_t length = bytes.size();
  char32_t code_point = length == 1 ? lead : lead & (0xFFu >> (length + 1));
  for (std::size_t i = 1; i < length; ++i) {
    code_point =
        (code_point << 6) | (static_cast<std::uint8_t>(bytes[i]) & 0x3F);
  }
  return code_point;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  using zorvelan::DecodeUtf8;
  using zorvelan::Utf8Result;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  bool all_well_formed = true;
  std::string expected_replacing;
  std::string_view rest = text;
  while (!rest.empty()) {
    const zorvelan::Utf8Step step = DecodeUtf8(rest);
    ZORVELAN_FUZZ_CHECK(step.length >= 1 && step.length <= rest.size());
    ZORVELAN_FUZZ_CHECK(step.length <= kLongestCharacter);
    const std::string_view taken = rest.substr(0, step.length);
    if (step.result == Utf8Result::kCharacter) {
      ZORVELAN_FUZZ_CHECK(step.code_point <= kLastScalar);
      ZORVELAN_FUZZ_CHECK(step.code_point < kFirstSurrogate ||
                          step.code_point > kLastSurrogate);
      ZORVELAN_FUZZ_CHECK(EncodedLength(step.code_point) == step.length);
      ZORVELAN_FUZZ_CHECK(LooseCodePoint(taken) == step.code_point);
      std::string again;
      zorvelan::AppendUtf8(again, step.code_point);
      ZORVELAN_FUZZ_CHECK(again == taken);
      expected_replacing += taken;
    } else {
      // A cut-short start only ever stands at the very end.
      ZORVELAN_FUZZ_CHECK(step.result == Utf8Result::kIllFormed ||
                          step.length == rest.size());
      all_well_formed = false;
      zorvelan::AppendUtf8(expected_replacing, zorvelan::kReplacementCharacter);
    }
    rest.remove_prefix(step.length);
  }

  ZORVELAN_FUZZ_CHECK(zorvelan::IsUtf8(text) == all_well_formed);
  // Each bad stretch becomes one replacement, and nothing else changes.
  ZORVELAN_FUZZ_CHECK(zorvelan::Utf8Replacing(text) == expected_replacing);
  return 0;
}
