// SPDX-License-Identifier: GPL-3.0-or-later
// The conversions, column by column.
#include "constructions/definition_conversion.hpp"

#include <bitset>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "automaton/automaton_core_character_runs.hpp"
#include "automaton/automaton_core_definition.hpp"

namespace zorvelan {
namespace {

constexpr std::string_view kEndClass = "fin";
constexpr std::string_view kRestClass = "otro";

}  // namespace

std::string CharacterClassName(const std::bitset<256>& bytes) {
  std::bitset<256> named = bytes;
  named[0] = false;  // the code 0 is no character of a line
  std::string name;
  for (const CharacterRun& run : CharacterRuns(named)) {
    if (!name.empty()) {
      name += ',';
    }
    name += ClassNameGlyph(run.first);
    if (run.last != run.first) {
      name += "-" + ClassNameGlyph(run.last);
    }
  }
  // Alone, the hyphen would look like the sign that joins the ends of a run, so it gets a word.
  if (name == "-") {
    return "guion";
  }
  // The added "'" keeps a class of characters apart from the two names DefinitionFromDfa gives to
  // the rest and to the end marker.
  if (name == kEndClass || name == kRestClass) {
    return name + "'";
  }
  return name;
}

Nfa NfaFromDefinition(const AutomatonDefinition& definition) {
  Nfa nfa;
  // States are copied in order, so a state's number in the definition is also its number here and
  // next_state needs no translation.
  for (const auto& state : definition.states) {
    nfa.states.push_back({state.name, state.accepting});
  }
  nfa.start = ToIndex(definition.start_state);
  const auto end_class = definition.EndClass();
  for (std::size_t s = 0; s < definition.states.size(); ++s) {
    for (std::size_t byte = 1; byte < 256; ++byte) {
      const auto char_class = definition.class_of[byte];
      // The end marker's column tells what happens when the line is over, not a move on a
      // character. Acceptance is taken from the state's own flag instead.
      if (char_class == end_class) {
        continue;
      }
      const auto& entry = definition.Entry(s, ToIndex(char_class));
      if (entry) {
        // A byte joins the alphabet only when some state has an entry for it; one that every state
        // rejects stays out. A class of ten digits with an entry in three states gives thirty
        // transitions.
        nfa.alphabet[byte] = true;
        nfa.transitions.push_back(
            {s, ToIndex(entry->next_state), static_cast<std::uint8_t>(byte)});
      }
    }
  }
  return nfa;
}

std::optional<AutomatonDefinition> DefinitionFromDfa(const Dfa& dfa) {
  using StateNumber = decltype(DefinitionEntry{}.next_state);
  using ClassNumber =
      std::remove_cvref_t<decltype(AutomatonDefinition{}.class_of[0])>;
  const std::size_t states = dfa.states.size();
  // Letters with the same column make one class, in the order of their
  // first bytes.
  std::map<std::vector<std::size_t>, std::size_t> by_column;
  std::vector<std::bitset<256>> classes;
  std::vector<std::vector<std::size_t>> columns;
  for (std::size_t l = 0; l < dfa.letters.size(); ++l) {
    // A missing move stays in the column as kNoDfaState, so letters must also be rejected in the
    // same states to share a class.
    std::vector<std::size_t> column;
    for (std::size_t s = 0; s < states; ++s) {
      column.push_back(dfa.Next(s, l));
    }
    // classes.size() is the next free class number, kept only when the column is new. With columns
    // (1,1), (0,1), (1,1) for three letters, the first and third fall in class 0 and the second in
    // class 1.
    const auto [at, made] = by_column.try_emplace(column, classes.size());
    if (made) {
      classes.emplace_back();
      columns.push_back(column);
    }
    classes[at->second] |= dfa.letters[l];
  }
  std::bitset<256> named;
  for (const std::bitset<256>& bytes : classes) {
    named |= bytes;
  }
  // Byte 0 goes to the end class, so it is counted as named here; otherwise all() would fail even
  // when the letters cover every other byte, and an empty rest class would be made.
  named[0] = true;
  const bool rest = !named.all();
  const std::size_t class_count = classes.size() + (rest ? 1 : 0) + 1;
  // The definition numbers its states and classes in ids of their own.
  using StateBits = std::underlying_type_t<StateNumber>;
  using ClassBits = std::underlying_type_t<ClassNumber>;
  // Zero states are tested first because states - 1 would wrap around. The highest number is
  // compared, not the count: an 8-bit id takes 256 states, numbered 0 to 255. Once this passes,
  // the casts below cannot cut a number short.
  if (states == 0 || states - 1 > std::numeric_limits<StateBits>::max() ||
      class_count - 1 > std::numeric_limits<ClassBits>::max()) {
    return std::nullopt;
  }
  AutomatonDefinition definition;
  definition.kind = AutomatonKind::kPlain;
  definition.start_state = static_cast<StateNumber>(dfa.start);
  for (const NfaState& state : dfa.states) {
    definition.states.push_back({state.name, "", state.accepting});
  }
  for (std::size_t c = 0; c < classes.size(); ++c) {
    definition.class_names.push_back(CharacterClassName(classes[c]));
    for (std::size_t byte = 1; byte < 256; ++byte) {
      if (classes[c][byte]) {
        definition.class_of[byte] = static_cast<ClassNumber>(c);
      }
    }
  }
  if (rest) {
    definition.class_names.emplace_back(kRestClass);
    for (std::size_t byte = 1; byte < 256; ++byte) {
      if (!named[byte]) {
        // The rest class was the last name added, so its number is size() - 1. "fin" must be added
        // after this loop for that to hold.
        definition.class_of[byte] =
            static_cast<ClassNumber>(definition.class_names.size() - 1);
      }
    }
  }
  definition.class_names.emplace_back(kEndClass);
  definition.class_of[0] =
      static_cast<ClassNumber>(definition.class_names.size() - 1);
  // Each state's entries follow the order of class_names: the letter classes, the rest if there is
  // one, then the end. Two letter classes and a rest make four entries per state; a change in one
  // order needs the same change in the other.
  for (std::size_t s = 0; s < states; ++s) {
    for (std::size_t c = 0; c < classes.size(); ++c) {
      // The columns are indexed by class and then by state, the other way round from the entries
      // being written.
      const std::size_t to = columns[c][s];
      definition.entries.push_back(
          to == kNoDfaState
              ? std::nullopt
              : std::optional<DefinitionEntry>(
                    {AutomatonAction::ActSkip, static_cast<StateNumber>(to)}));
    }
    if (rest) {
      definition.entries.push_back(std::nullopt);
    }
    // The accepting entry names its own state as the next one; at the end of the line a state that
    // does not accept has no entry.
    definition.entries.push_back(
        dfa.states[s].accepting
            ? std::optional<DefinitionEntry>(
                  {AutomatonAction::ActAccept, static_cast<StateNumber>(s)})
            : std::nullopt);
  }
  return definition;
}

}  // namespace zorvelan
