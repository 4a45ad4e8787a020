// SPDX-License-Identifier: GPL-3.0-or-later
// Echoed names shown so that what a terminal would obey is seen instead.
#include "app/printing/visible_text.hpp"

#include <array>
#include <cstdint>
#include <cstdio>

#include "platform/cp437.hpp"
#include "platform/utf8.hpp"

namespace zorvelan {
namespace {

constexpr char32_t kFirstPrintable = 0x20;
constexpr char32_t kDelete = 0x7F;

// U+009B is read as CSI by many terminals; the bidirectional controls turn
// the text that follows them around.
constexpr bool ShownByItsCode(char32_t code_point) {
  return (code_point >= 0x80 && code_point <= 0x9F) ||
         (code_point >= 0x202A && code_point <= 0x202E) ||
         (code_point >= 0x2066 && code_point <= 0x2069);
}

void AppendCode(std::string& out, char32_t code_point) {
  std::array<char, 16> code{};
  const int length = std::snprintf(code.data(), code.size(), "<U+%04X>",
                                   static_cast<unsigned>(code_point));
  out.append(code.data(), static_cast<std::size_t>(length));
}

}  // namespace

std::string VisibleText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::string_view rest = text; !rest.empty();) {
    const Utf8Step step = DecodeUtf8(rest);
    if (step.result != Utf8Result::kCharacter) {
      AppendUtf8(out, kReplacementCharacter);
    } else if (step.code_point < kFirstPrintable ||
               step.code_point == kDelete) {
      AppendUtf8(out, UnicodeGlyph(static_cast<std::uint8_t>(step.code_point)));
    } else if (ShownByItsCode(step.code_point)) {
      AppendCode(out, step.code_point);
    } else {
      out += rest.substr(0, step.length);
    }
    rest.remove_prefix(step.length);
  }
  return out;
}

}  // namespace zorvelan
