/*
 * Turns the query string of the page's address into the flags the interactive program starts with.
 * PageOptionsFromQuery cuts the string at each "&", decodes the piece and hands it to Take, which
 * finds its row through PageOption and sets a flag by the row's OptionId. A false from Take ends
 * the pass with a refusal that quotes the name and lists the table's own names, so the caller must
 * look at `refusal` before using the flags.
 */
#include "app/page_options.hpp"

#include <algorithm>
#include <cassert>
#include <optional>
#include <vector>

#include "app/option_table.hpp"
#include "platform/utf8.hpp"

namespace zorvelan {
namespace {

constexpr char kSeparator = '&';
constexpr char kEscape = '%';
constexpr std::size_t kEscapeLength = 3;  // %XX
constexpr unsigned kHexBase = 16;

std::optional<unsigned> HexDigit(char c) {
  if (c >= '0' && c <= '9') {
    return static_cast<unsigned>(c - '0');
  }
  if (c >= 'a' && c <= 'f') {
    return static_cast<unsigned>(c - 'a' + 10);
  }
  if (c >= 'A' && c <= 'F') {
    return static_cast<unsigned>(c - 'A' + 10);
  }
  return std::nullopt;
}

// A "%" not followed by two hexadecimal digits stays as it is.
std::string PercentDecoded(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The length test keeps text[i + 1] and text[i + 2] inside the text: a "%" or "%C" at the very
    // end falls through and is copied as it is.
    if (text[i] == kEscape && i + kEscapeLength <= text.size()) {
      const auto high = HexDigit(text[i + 1]);
      const auto low = HexDigit(text[i + 2]);
      if (high && low) {
        // "%C3" gives 12 * 16 + 3 = 195, one byte; "r%C3%A1pido" thus becomes the UTF-8 "rápido",
        // which the table lists as a spelling.
        decoded += static_cast<char>(*high * kHexBase + *low);
        // Skips two characters here and leaves the third to the loop's own ++i.
        i += kEscapeLength - 1;
        continue;
      }
    }
    decoded += text[i];
  }
  return decoded;
}

// The pointer must go into kOptions itself, since IdOf gets the id from the row's position in that
// array; a copy of the row would not do. A row with empty page_names matches no name.
const OptionEntry* PageOption(std::string_view name) {
  for (const OptionEntry& option : kOptions) {
    if (NamesHold(option.page_names, name)) {
      return &option;
    }
  }
  return nullptr;
}

// False for a name the page does not know.
bool Take(std::string_view name, PageOptions& options) {
  const OptionEntry* option = PageOption(name);
  if (option == nullptr) {
    return false;
  }
  switch (IdOf(*option)) {
    case OptionId::kSteps:
      options.program.step_by_step = true;
      break;
    case OptionId::kFast:
      options.program.fast = true;
      break;
    case OptionId::kPractice:
      options.program.practice = true;
      break;
    case OptionId::kSilence:
      options.silent = true;
      break;
    default:
      // A row that gives the page a name must be taken here.
      assert(false);
      return false;
  }
  return true;
}

// The names the page knows, each by its first spelling, in alphabetical
// order: "pasos, rapido y silencio".
std::string KnownNames() {
  std::vector<std::string_view> names;
  for (const OptionEntry& option : kOptions) {
    if (!option.page_names.empty()) {
      names.push_back(option.page_names.substr(0, option.page_names.find(',')));
    }
  }
  std::sort(names.begin(), names.end());
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) {
      text += i + 1 == names.size() ? " y " : ", ";
    }
    text += names[i];
  }
  return text;
}

}  // namespace

PageOptions PageOptionsFromQuery(std::string_view query) {
  PageOptions options;
  if (query.starts_with('?')) {
    query.remove_prefix(1);
  }
  while (!query.empty()) {
    const std::size_t end = query.find(kSeparator);
    // Cutting comes before decoding, so an "&" written as "%26" is part of a name and separates
    // nothing.
    const std::string name = PercentDecoded(query.substr(0, end));
    query.remove_prefix(end == std::string_view::npos ? query.size() : end + 1);
    if (!name.empty() && !Take(name, options)) {
      // Decoding can produce bytes that are not UTF-8, while the refusal is kept as UTF-8; hence
      // Utf8Replacing. Flags set by earlier names stay set.
      options.refusal = "La página no conoce la opción «" +
                        Utf8Replacing(name) + "»; conoce " + KnownNames() + ".";
      return options;
    }
  }
  return options;
}

}  // namespace zorvelan
