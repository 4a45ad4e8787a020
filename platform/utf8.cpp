/*
 * Encodes one code point as one to four UTF-8 bytes, and uses that with DecodeUtf8 to rebuild a
 * text with its ill-formed sequences replaced.
 */
#include "platform/utf8.hpp"

#include <cassert>

namespace zorvelan {

void AppendUtf8(std::string& out, char32_t code_point) {
  assert(code_point <= 0x10FFFF &&
         (code_point < 0xD800 || code_point > 0xDFFF));
  const auto put = [&out](char32_t bits) {
    out.push_back(static_cast<char>(bits));
  };
  if (code_point < 0x80) {
    put(code_point);
  } else if (code_point < 0x800) {
    put(0xC0 | (code_point >> 6));
    put(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    // U+20AC gives 0xE0 | 2 = E2, then 0x80 | 0x02 = 82, then 0x80 | 0x2C = AC.
    put(0xE0 | (code_point >> 12));
    put(0x80 | ((code_point >> 6) & 0x3F));
    put(0x80 | (code_point & 0x3F));
  } else {
    put(0xF0 | (code_point >> 18));
    put(0x80 | ((code_point >> 12) & 0x3F));
    put(0x80 | ((code_point >> 6) & 0x3F));
    put(0x80 | (code_point & 0x3F));
  }
}

std::string Utf8Replacing(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    const Utf8Step step = DecodeUtf8(text);
    if (step.result == Utf8Result::kCharacter) {
      out.append(text.substr(0, step.length));
    } else {
      AppendUtf8(out, kReplacementCharacter);
    }
    // A step takes at least one byte of a non-empty text, so the loop ends; a cut-off tail goes in
    // one step and leaves one U+FFFD.
    text.remove_prefix(step.length);
  }
  return out;
}

}  // namespace zorvelan
