// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one UTF-8 decoder and encoder. Decoding is strict, as the
// Unicode standard requires (its table of well-formed byte sequences): an
// overlong form, a surrogate (U+D800..U+DFFF), a code point past U+10FFFF, a
// stray continuation byte and a sequence cut short are all ill-formed, and
// an ill-formed sequence is taken one maximal subpart at a time, so that
// whatever follows the bad bytes decodes afresh. Pure and constexpr, so the
// compile-time text literals use it too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zorvelan {

enum class Utf8Result : std::uint8_t {
  kCharacter,   // one well-formed character
  kIllFormed,   // bytes that no well-formed sequence starts with
  kIncomplete,  // the well-formed start of a character the bytes end in
};

struct Utf8Step {
  Utf8Result result = Utf8Result::kIllFormed;
  char32_t code_point = 0;  // for kCharacter
  // Bytes taken: the character's, or the maximal subpart of an ill-formed
  // sequence (at least 1), or every byte for kIncomplete.
  std::size_t length = 0;
};

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the character at the start of `bytes`, which must not be empty.
// Text that is whole (an argument, a literal) takes kIncomplete as
// ill-formed: the sequence is truncated.
[[nodiscard]] constexpr Utf8Step DecodeUtf8(std::string_view bytes) {
  const auto byte = [&](std::size_t i) {
    return static_cast<std::uint8_t>(bytes[i]);
  };
  const std::uint8_t lead = byte(0);
  if (lead < 0x80) {
    return {Utf8Result::kCharacter, lead, 1};
  }
  std::size_t length = 0;
  char32_t code_point = 0;
  // The second byte's range is narrower after some leads: that is what
  // shuts out overlong forms (E0, F0), surrogates (ED) and code points past
  // U+10FFFF (F4). C0, C1 and F5..FF start nothing.
  std::uint8_t second_low = 0x80;
  std::uint8_t second_high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code_point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code_point = lead & 0x0F;
    second_low = lead == 0xE0 ? 0xA0 : 0x80;
    second_high = lead == 0xED ? 0x9F : 0xBF;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code_point = lead & 0x07;
    second_low = lead == 0xF0 ? 0x90 : 0x80;
    second_high = lead == 0xF4 ? 0x8F : 0xBF;
  } else {
    return {Utf8Result::kIllFormed, 0, 1};
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= bytes.size()) {
      return {Utf8Result::kIncomplete, 0, bytes.size()};
    }
    const std::uint8_t low = i == 1 ? second_low : 0x80;
    const std::uint8_t high = i == 1 ? second_high : 0xBF;
    if (byte(i) < low || byte(i) > high) {
      return {Utf8Result::kIllFormed, 0, i};
    }
    code_point = (code_point << 6) | (byte(i) & 0x3F);
  }
  return {Utf8Result::kCharacter, code_point, length};
}

// Calls `on_character(code_point)` for each character of `text` in order;
// false, having stopped there, at the first ill-formed or truncated one.
template <typename OnCharacter>
constexpr bool ForEachUtf8(std::string_view text, OnCharacter on_character) {
  while (!text.empty()) {
    const Utf8Step step = DecodeUtf8(text);
    if (step.result != Utf8Result::kCharacter) {
      return false;
    }
    on_character(step.code_point);
    text.remove_prefix(step.length);
  }
  return true;
}

[[nodiscard]] constexpr bool IsUtf8(std::string_view text) {
  return ForEachUtf8(text, [](char32_t) {});
}

// Appends `code_point` (a Unicode scalar value) as UTF-8.
void AppendUtf8(std::string& out, char32_t code_point);

// `text` with each maximal subpart of an ill-formed sequence replaced by
// U+FFFD, so that it can be shown wherever UTF-8 is expected.
[[nodiscard]] std::string Utf8Replacing(std::string_view text);

}  // namespace zorvelan
