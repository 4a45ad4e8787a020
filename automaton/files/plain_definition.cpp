// SPDX-License-Identifier: GPL-3.0-or-later
// The plain definition that both readers build.
#include "automaton/files/plain_definition.hpp"

namespace zorvelan {

// Builds the definition of a plain automaton from what a reader gathered, and writes and reads the
// names such files hold. The end marker's class is appended last, so its number is the count of
// the other classes. WrittenName and NameInWord undo each other, with QuotedNameLength finding
// where a quoted name closes.
AutomatonDefinition MakePlainDefinition(const PlainAutomaton& automaton) {
  AutomatonDefinition definition;
  definition.kind = AutomatonKind::kPlain;
  definition.states = automaton.states;
  definition.start_state = automaton.start_state;
  definition.class_names = automaton.class_names;
  definition.class_names.emplace_back(kEndClassName);
  const ClassId end_class = ClassAt(definition.class_names.size() - 1);
  definition.class_of = automaton.class_of;
  definition.class_of[static_cast<std::uint8_t>(kEndMarker)] = end_class;
  const std::size_t classes = automaton.class_names.size();
  // Each state's entries are its moves in class order, then its end entry. Two states and three
  // classes turn six next states into eight entries, the last being state 1's end entry.
  for (std::size_t s = 0; s < automaton.states.size(); ++s) {
    for (std::size_t c = 0; c < classes; ++c) {
      const std::optional<StateId> next =
          automaton.next_states[s * classes + c];
      definition.entries.push_back(next ? std::optional<DefinitionEntry>(
                                              {AutomatonAction::ActSkip, *next})
                                        : std::nullopt);
    }
    definition.entries.push_back(
        automaton.states[s].accepting
            ? std::optional<DefinitionEntry>(
                  {AutomatonAction::ActAccept, StateAt(s)})
            : std::nullopt);
  }
  return definition;
}

bool IsValidName(std::string_view name) {
  return !name.empty() && name != "-" &&
         name.find_first_of(" \t#=:") == std::string_view::npos;
}

std::string WrittenName(std::string_view name) {
  // A quote further in needs no quoting: a"b stays as it is.
  if (IsValidName(name) && name.front() != kNameQuote) {
    return std::string(name);
  }
  std::string quoted(1, kNameQuote);
  for (const char c : name) {
    if (c == kNameQuote || c == '\\') {
      quoted += '\\';
    }
    quoted += c;
  }
  return quoted + kNameQuote;
}

std::size_t QuotedNameLength(std::string_view text, std::size_t at) {
  if (at >= text.size() || text[at] != kNameQuote) {
    return 0;
  }
  for (std::size_t i = at + 1; i < text.size(); ++i) {
    if (text[i] == '\\') {
      // Skips the escaped byte, so \" doesn't close the name: "a\"b" has length 6.
      ++i;
    } else if (text[i] == kNameQuote) {
      return i + 1 - at;
    }
  }
  return 0;
}

bool IsQuotedName(std::string_view word) {
  // The closing quote must be the last byte: "a"b measures 3 of its 4 bytes and is no quoted name.
  return !word.empty() && QuotedNameLength(word, 0) == word.size();
}

std::string NameInWord(std::string_view word) {
  if (!IsQuotedName(word)) {
    return std::string(word);
  }
  std::string name;
  for (std::size_t i = 1; i + 1 < word.size(); ++i) {
    if (word[i] == '\\') {
      // A byte always follows, since IsQuotedName found the closing quote unescaped.
      ++i;
    }
    name += word[i];
  }
  return name;
}

}  // namespace zorvelan
