// SPDX-License-Identifier: GPL-3.0-or-later
// The input field's rules applied to a line given as UTF-8.
#include "app/printing/field_line.hpp"

#include <algorithm>
#include <optional>

#include "platform/cp437.hpp"
#include "platform/utf8.hpp"

namespace zorvelan {
namespace {

constexpr char32_t kLastControl = 0x1F;
constexpr char32_t kDelete = 0x7F;

// The byte the keyboard gives for `code_point`. Control characters (Tab,
// Ctrl-letters, Ctrl-Backspace's 127) are keys of their own there, not the
// pictures code page 437 shows for their codes.
std::optional<std::uint8_t> KeyFor(char32_t code_point) {
  if (code_point <= kLastControl || code_point == kDelete) {
    return static_cast<std::uint8_t>(code_point);
  }
  return Cp437FromCodePoint(code_point);
}

// Printable ASCII but the help key: every character is its own code page
// 437 byte and types itself, so the line needs no decoding (--lote reads
// millions of such lines).
constexpr bool IsPrintableAsciiByte(char c) {
  const auto byte = static_cast<std::uint8_t>(c);
  return byte > kLastControl && byte < kDelete;
}

bool TypesAsItIs(std::string_view utf8, LineTaking taking) {
  // One pass: IsPrintableAscii and then a look for the help key would read
  // the line twice.
  for (const char c : utf8) {
    if (!IsPrintableAsciiByte(c) ||
        (taking == LineTaking::kAsTheField &&
         !TypedFromKeyboard(static_cast<std::uint8_t>(c)))) {
      return false;
    }
  }
  return true;
}

// Whether the line can hold `key`: the field, the keys it types; a loaded
// automaton, every byte but the end marker, which it reads after the line.
bool Takes(LineTaking taking, std::uint8_t key) {
  return taking == LineTaking::kWhole
             ? key != static_cast<std::uint8_t>(kEndMarker)
             : TypedFromKeyboard(key);
}

}  // namespace

bool IsPrintableAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), IsPrintableAsciiByte);
}

FieldLine FieldLineFromUtf8(std::string_view utf8, LineTaking taking) {
  FieldLine result;
  std::string line;
  std::size_t count = 0;
  std::string_view rest = utf8;
  if (TypesAsItIs(utf8, taking)) {
    line.assign(utf8);
    rest = {};
  }
  while (!rest.empty()) {
    // A sequence cut short at the end is as ill-formed as any other.
    const Utf8Step step = DecodeUtf8(rest);
    ++count;
    if (step.result != Utf8Result::kCharacter) {
      result.status = FieldLineStatus::kNotUtf8;
      result.position = count;
      return result;
    }
    result.character = std::string(rest.substr(0, step.length));
    rest.remove_prefix(step.length);
    const auto key = KeyFor(step.code_point);
    if (!key) {
      result.status = FieldLineStatus::kNoCp437Code;
      result.position = count;
      return result;
    }
    if (!Takes(taking, *key)) {
      result.status = FieldLineStatus::kNotTyped;
      result.position = count;
      result.key = *key;
      return result;
    }
    line.push_back(static_cast<char>(*key));
  }
  result.character.clear();
  // The field holds ten characters whatever they are: an eleventh, even a
  // blank that Enter would drop, could not be typed.
  if (line.size() > LongestLine(taking)) {
    result.status = FieldLineStatus::kTooLong;
    result.length = line.size();
    return result;
  }
  if (taking == LineTaking::kWhole) {
    result.line = line;
    return result;
  }
  while (!line.empty() && line.back() == ' ') {
    line.pop_back();
  }
  if (line.empty()) {
    result.status = FieldLineStatus::kEmpty;
    return result;
  }
  result.line = line;
  return result;
}

}  // namespace zorvelan
