// SPDX-License-Identifier: GPL-3.0-or-later
// The page's options read from the query string, by the option table.
#include "web/page_options.hpp"

#include <algorithm>
#include <cassert>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/option_table.hpp"
#include "platform/utf8.hpp"

namespace zorvelan {
namespace {

constexpr char kSeparator = '&';
// ?automata=NOMBRE, an option of the page with a value: the name of a
// file beside the page, where the command line's --automata takes any
// file. Taken before the option table's rows, so that a row that names it
// for the page leaves it as it is.
constexpr std::string_view kAutomatonPageName = "automata";
constexpr std::string_view kAutomatonValuePrefix = "automata=";
constexpr std::string_view kAutomatonShown = "automata=NOMBRE";
// ?ejercicio=NOMBRE, the reference of an exercise, named as ?automata=.
constexpr std::string_view kExercisePageName = "ejercicio";
constexpr std::string_view kExerciseValuePrefix = "ejercicio=";
constexpr std::string_view kExerciseShown = "ejercicio=NOMBRE";
// ?tabla=TEXTO, the automaton's table form itself, percent-encoded.
constexpr std::string_view kTablePageName = "tabla";
constexpr std::string_view kTableValuePrefix = "tabla=";
constexpr std::string_view kTableShown = "tabla=TEXTO";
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
    if (text[i] == kEscape && i + kEscapeLength <= text.size()) {
      const auto high = HexDigit(text[i + 1]);
      const auto low = HexDigit(text[i + 2]);
      if (high && low) {
        decoded += static_cast<char>(*high * kHexBase + *low);
        i += kEscapeLength - 1;
        continue;
      }
    }
    decoded += text[i];
  }
  return decoded;
}

// A control character of the address (%00, %0A) shown as it was typed
// there: the page's line would end at a NUL, and drop a line break.
std::string Shown(std::string_view part) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  constexpr unsigned char kFirstPrintable = 0x20;
  constexpr unsigned char kDelete = 0x7F;
  std::string shown;
  for (const char c : part) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < kFirstPrintable || byte == kDelete) {
      shown += kEscape;
      shown += kHexDigits[byte / kHexBase];
      shown += kHexDigits[byte % kHexBase];
    } else {
      shown += c;
    }
  }
  return Utf8Replacing(shown);
}

const OptionEntry* PageOption(std::string_view name) {
  for (const OptionEntry& option : kOptions) {
    if (NamesHold(option.page_names, name)) {
      return &option;
    }
  }
  return nullptr;
}

bool IsAutomatonName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

std::string Unknown(std::string_view part);

std::optional<std::string> TakeAutomaton(std::string_view name,
                                         PageOptions& options) {
  if (!IsAutomatonName(name)) {
    return "El nombre de autómata «" + Shown(name) +
           "» no vale: la página solo toma letras sin tilde, dígitos, «_» "
           "y «-», como en automata=identificadores.";
  }
  options.automaton_name = name;
  return std::nullopt;
}

std::optional<std::string> TakeExercise(std::string_view name,
                                        PageOptions& options) {
  if (!IsAutomatonName(name)) {
    return "El nombre de ejercicio «" + Shown(name) +
           "» no vale: la página solo toma letras sin tilde, dígitos, «_» "
           "y «-», como en ejercicio=termina_en_abb.";
  }
  options.exercise_name = name;
  return std::nullopt;
}

std::optional<std::string> TakeTable(std::string_view text,
                                     PageOptions& options) {
  if (text.size() > kMaxPageTableBytes) {
    return "La tabla de la dirección tiene " + std::to_string(text.size()) +
           " bytes; la página toma hasta " +
           std::to_string(kMaxPageTableBytes) +
           ": cargue el autómata como fichero.";
  }
  options.table_text = text;
  return std::nullopt;
}

// The option of the address's part `part`, taken; the refusal's line when
// the page does not know it or its value does not do.
std::optional<std::string> Take(std::string_view part, PageOptions& options) {
  if (part.starts_with(kAutomatonValuePrefix)) {
    return TakeAutomaton(part.substr(kAutomatonValuePrefix.size()), options);
  }
  if (part.starts_with(kTableValuePrefix)) {
    return TakeTable(part.substr(kTableValuePrefix.size()), options);
  }
  if (part.starts_with(kExerciseValuePrefix)) {
    return TakeExercise(part.substr(kExerciseValuePrefix.size()), options);
  }
  if (part == kAutomatonPageName || part == kTablePageName ||
      part == kExercisePageName) {
    const std::string_view shown = part == kTablePageName ? kTableShown
                                   : part == kAutomatonPageName
                                       ? kAutomatonShown
                                       : kExerciseShown;
    return "La opción «" + std::string(part) + "» lleva un valor: «" +
           std::string(shown) + "».";
  }
  const OptionEntry* option = PageOption(part);
  if (option == nullptr) {
    return Unknown(part);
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
    case OptionId::kNondeterministic:
      options.nondeterministic = true;
      break;
    default:
      // A row that gives the page a name must be taken here.
      assert(false);
      return Unknown(part);
  }
  return std::nullopt;
}

// The names the page knows, each by its first spelling, in alphabetical
// order: "automata=NOMBRE, pasos, rapido, silencio y tabla=TEXTO".
std::string KnownNames() {
  std::vector<std::string_view> names = {kAutomatonShown, kTableShown,
                                         kExerciseShown};
  for (const OptionEntry& option : kOptions) {
    const std::string_view name =
        option.page_names.substr(0, option.page_names.find(','));
    if (!name.empty() && name != kAutomatonPageName && name != kTablePageName &&
        name != kExercisePageName) {
      names.push_back(name);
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

std::string Unknown(std::string_view part) {
  return "La página no conoce la opción «" + Shown(part) + "»; conoce " +
         KnownNames() + ".";
}

}  // namespace

PageOptions PageOptionsFromQuery(std::string_view query) {
  PageOptions options;
  if (query.starts_with('?')) {
    query.remove_prefix(1);
  }
  while (!query.empty()) {
    const std::size_t end = query.find(kSeparator);
    const std::string name = PercentDecoded(query.substr(0, end));
    query.remove_prefix(end == std::string_view::npos ? query.size() : end + 1);
    if (name.empty()) {
      continue;
    }
    if (std::optional<std::string> refusal = Take(name, options)) {
      options.refusal = std::move(*refusal);
      return options;
    }
  }
  if (!options.automaton_name.empty() && !options.table_text.empty()) {
    options.refusal = "Las opciones «" + std::string(kAutomatonShown) +
                      "» y «" + std::string(kTableShown) +
                      "» no van juntas: cada una da el autómata.";
  } else if (!options.exercise_name.empty() &&
             (!options.automaton_name.empty() || !options.table_text.empty())) {
    // The automaton an exercise runs is the student's.
    options.refusal =
        "Las opciones «" + std::string(kExerciseShown) + "» y «" +
        std::string(options.table_text.empty() ? kAutomatonShown
                                               : kTableShown) +
        "» no van juntas: en un ejercicio, el autómata es el del alumno.";
  }
  return options;
}

}  // namespace zorvelan
