// SPDX-License-Identifier: GPL-3.0-or-later
// The check of a JFLAP file's text before its XML is parsed: one pass over
// its bytes, past comments, CDATA sections and processing instructions.
#include "automaton/files/jflap_text_check.hpp"

#include <charconv>
#include <cstdint>
#include <string>

#include "platform/utf8.hpp"

namespace zorvelan {
namespace {

// Thrown inside the check only, and caught at its door.
struct Refusal {
  std::size_t offset;
  std::string message;
};

// A character XML 1.0 does not allow, or a control character it allows
// but no automaton reads: every C0 code but the tab and the line ends.
bool IsRefusedCharacter(char32_t c) {
  if (c == '\t' || c == '\n' || c == '\r') {
    return false;
  }
  return c < 0x20 || (c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE ||
         c == 0xFFFF || c > 0x10FFFF;
}

std::string CodeText(char32_t c) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  do {
    hex.insert(hex.begin(), kDigits[c % 16]);
    c /= 16;
  } while (c > 0);
  while (hex.size() < 4) {
    hex.insert(hex.begin(), '0');
  }
  return "U+" + hex;
}

[[noreturn]] void RefuseControl(std::size_t offset, char32_t c) {
  throw Refusal{offset, "el fichero lleva un carácter de control (" +
                            CodeText(c) +
                            "), que un fichero de JFLAP no "
                            "lleva"};
}

class TextCheck {
 public:
  explicit TextCheck(std::string_view text) : text_(text) {}

  void Run() {
    CheckCharacters();
    std::size_t at = 0;
    while (at < text_.size()) {
      const std::size_t open = text_.find_first_of("<&", at);
      if (open == std::string_view::npos) {
        return;
      }
      at = text_[open] == '&' ? PastReference(open) : PastMarkup(open);
    }
  }

 private:
  void CheckCharacters() const {
    std::size_t at = 0;
    while (at < text_.size()) {
      const Utf8Step step = DecodeUtf8(text_.substr(at));
      if (step.result != Utf8Result::kCharacter) {
        throw Refusal{at,
                      "el fichero no es texto UTF-8 (¿está en Latin-1?): "
                      "guárdelo como UTF-8, como lo guarda JFLAP"};
      }
      if (IsRefusedCharacter(step.code_point)) {
        RefuseControl(at, step.code_point);
      }
      at += step.length;
    }
  }

  // Past "&#...;" at `at`, refused when it stands for a refused character;
  // any other reference is the parsers' to read.
  std::size_t PastReference(std::size_t at) const {
    // "&#x10FFFF;" is the longest reference to a character: the ";" is
    // looked for that far only, so that no text costs more than one pass.
    constexpr std::size_t kLongestReference = 10;
    const std::size_t end =
        text_.substr(0, at + kLongestReference + 1).find(';', at);
    if (end == std::string_view::npos || at + 2 >= end ||
        text_[at + 1] != '#') {
      return at + 1;
    }
    const bool hex = text_[at + 2] == 'x';
    const std::size_t first = at + (hex ? 3 : 2);
    std::uint64_t value = 0;
    const auto [stop, error] = std::from_chars(
        text_.data() + first, text_.data() + end, value, hex ? 16 : 10);
    if (error == std::errc::result_out_of_range ||
        (error == std::errc() && stop == text_.data() + end &&
         (value > 0x10FFFF ||
          IsRefusedCharacter(static_cast<char32_t>(value))))) {
      RefuseControl(at,
                    static_cast<char32_t>(value > 0x10FFFF ? 0x110000 : value));
    }
    return end + 1;
  }

  std::size_t After(std::size_t from, std::string_view end) const {
    const std::size_t found = text_.find(end, from);
    return found == std::string_view::npos ? text_.size() : found + end.size();
  }

  // Past the ">" of the tag at `from`, skipping quoted values; whether the
  // tag closes itself ("/>").
  std::size_t PastTag(std::size_t from, bool& empty) const {
    char quote = 0;
    for (std::size_t at = from + 1; at < text_.size(); ++at) {
      const char c = text_[at];
      if (quote != 0) {
        quote = c == quote ? 0 : quote;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '>') {
        empty = text_[at - 1] == '/';
        return at + 1;
      }
    }
    empty = false;
    return text_.size();
  }

  std::size_t PastMarkup(std::size_t at) {
    const std::string_view rest = text_.substr(at);
    if (rest.starts_with("<!--")) {
      return After(at + 4, "-->");
    }
    if (rest.starts_with("<![CDATA[")) {
      return After(at + 9, "]]>");
    }
    if (rest.starts_with("<?")) {
      return After(at + 2, "?>");
    }
    if (rest.starts_with("<!DOCTYPE")) {
      throw Refusal{at,
                    "el fichero declara un tipo de documento (<!DOCTYPE>), "
                    "que JFLAP no escribe; ni él ni sus entidades se leen"};
    }
    bool empty = false;
    const std::size_t past = PastTag(at, empty);
    // The references in its attributes' values.
    const std::string_view tag = text_.substr(0, past);
    for (std::size_t amp = tag.find('&', at); amp != std::string_view::npos;
         amp = tag.find('&', amp + 1)) {
      (void)PastReference(amp);
    }
    if (rest.starts_with("</")) {
      depth_ = depth_ > 0 ? depth_ - 1 : 0;
    } else if (!rest.starts_with("<!") && !empty) {
      if (++depth_ > kMaxJflapDepth) {
        throw Refusal{at, "el fichero anida más de " +
                              std::to_string(kMaxJflapDepth) +
                              " elementos unos dentro de otros; los de "
                              "JFLAP anidan cuatro"};
      }
    }
    return past;
  }

  std::string_view text_;
  std::size_t depth_ = 0;
};

}  // namespace

std::optional<DefinitionError> JflapTextProblem(std::string_view text) {
  try {
    TextCheck(text).Run();
  } catch (const Refusal& refusal) {
    const TextPosition position = PositionAt(text, refusal.offset);
    return DefinitionError{position.line, position.column, refusal.message};
  }
  return std::nullopt;
}

}  // namespace zorvelan
