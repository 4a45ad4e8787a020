// SPDX-License-Identifier: GPL-3.0-or-later
// The characters shown by their codes, as one table of ranges.
#include "app/printing/visible_text.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/utf8.hpp"

namespace zorvelan {
namespace {

struct CodeRange {
  char32_t first;
  char32_t last;
};

// In order, none overlapping. The default ignorable code points are
// Unicode's DerivedCoreProperties list; the blanks, its White_Space list
// but the space and the line ends C0 already holds.
// clang-format off
constexpr std::array<CodeRange, 24> kShownByCode = {{
    {0x0000, 0x001F},    // C0
    {0x007F, 0x009F},    // DEL and C1
    {0x00A0, 0x00A0},    // no-break space
    {0x00AD, 0x00AD},    // soft hyphen: shows only where a line breaks
    {0x034F, 0x034F},    // combining grapheme joiner
    {0x061C, 0x061C},    // Arabic letter mark
    {0x115F, 0x1160},    // Hangul fillers
    {0x1680, 0x1680},    // Ogham space mark
    {0x17B4, 0x17B5},    // Khmer inherent vowels
    {0x180B, 0x180F},    // Mongolian selectors and vowel separator
    {0x2000, 0x200F},    // spaces; zero width space, joiners; LRM, RLM
    {0x2028, 0x202F},    // line and paragraph separators; embeddings and
                         // overrides; narrow no-break space
    {0x205F, 0x206F},    // medium space; word joiner, invisible operators,
                         // isolates, deprecated format characters
    {0x3000, 0x3000},    // ideographic space
    {0x3164, 0x3164},    // Hangul filler
    {0xFDD0, 0xFDEF},    // noncharacters
    {0xFE00, 0xFE0F},    // variation selectors
    {0xFEFF, 0xFEFF},    // zero width no-break space, the byte order mark
    {0xFFA0, 0xFFA0},    // halfwidth Hangul filler
    {0xFFF0, 0xFFFB},    // unassigned ignorables; interlinear annotation
    {0xFFFE, 0xFFFF},    // noncharacters
    {0x1BCA0, 0x1BCA3},  // shorthand format controls
    {0x1D173, 0x1D17A},  // musical symbol format controls
    {0xE0000, 0xE0FFF},  // tags, variation selectors supplement
}};
// clang-format on

constexpr bool InOrder() {
  for (std::size_t i = 0; i < kShownByCode.size(); ++i) {
    if (kShownByCode[i].first > kShownByCode[i].last ||
        (i > 0 && kShownByCode[i - 1].last >= kShownByCode[i].first)) {
      return false;
    }
  }
  return true;
}
static_assert(InOrder(), "the ranges are searched in order");

// The last two code points of every plane are noncharacters.
constexpr char32_t kPlaneMask = 0xFFFF;

constexpr std::string_view kOpenQuote = "«";
constexpr std::string_view kCloseQuote = "»";
constexpr std::string_view kCut = "…";

}  // namespace

bool IsShownByItsCode(char32_t code_point) {
  if ((code_point & kPlaneMask) >= 0xFFFE) {
    return true;
  }
  const auto after = std::upper_bound(
      kShownByCode.begin(), kShownByCode.end(), code_point,
      [](char32_t c, const CodeRange& range) { return c < range.first; });
  return after != kShownByCode.begin() && code_point <= std::prev(after)->last;
}

std::size_t AppendCharacterCode(std::string& out, char32_t code_point) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  const std::size_t start = out.size();
  out += "<U+";
  int shift = code_point > 0xFFFFF ? 20 : code_point > 0xFFFF ? 16 : 12;
  for (; shift >= 0; shift -= 4) {
    out += kHex[(code_point >> shift) & 0xF];
  }
  out += '>';
  return out.size() - start;
}

std::size_t AppendVisibleCharacter(std::string& out, bool well_formed,
                                   char32_t code_point,
                                   std::string_view bytes) {
  if (!well_formed) {
    AppendUtf8(out, kReplacementCharacter);
    return 1;
  }
  if (IsShownByItsCode(code_point)) {
    return AppendCharacterCode(out, code_point);
  }
  out += bytes;
  return 1;
}

std::string VisibleText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::string_view rest = text; !rest.empty();) {
    const Utf8Step step = DecodeUtf8(rest);
    AppendVisibleCharacter(out, step.result == Utf8Result::kCharacter,
                           step.code_point, rest.substr(0, step.length));
    rest.remove_prefix(step.length);
  }
  return out;
}

std::string BoundedQuotes(std::string_view message) {
  std::string out;
  while (!message.empty()) {
    const std::size_t open = message.find(kOpenQuote);
    if (open == std::string_view::npos) {
      out += message;
      break;
    }
    out += message.substr(0, open + kOpenQuote.size());
    message.remove_prefix(open + kOpenQuote.size());
    const std::size_t close =
        std::min(message.find(kCloseQuote), message.size());
    std::string_view quoted = message.substr(0, close);
    message.remove_prefix(close);
    std::size_t characters = 0;
    std::size_t kept = 0;
    while (kept < quoted.size() && characters < kQuotedCharacters) {
      kept += DecodeUtf8(quoted.substr(kept)).length;
      ++characters;
    }
    out += quoted.substr(0, kept);
    if (kept < quoted.size()) {
      out += kCut;
    }
    if (!message.empty()) {
      out += kCloseQuote;
      message.remove_prefix(kCloseQuote.size());
    }
  }
  return out;
}

}  // namespace zorvelan
