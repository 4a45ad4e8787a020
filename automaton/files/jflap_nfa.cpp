// SPDX-License-Identifier: GPL-3.0-or-later
// A JFLAP document's NFA: its states checked and named, its transitions
// checked and added on their whole text.
#include "automaton/files/jflap_nfa.hpp"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <variant>

#include "automaton/files/plain_definition.hpp"
#include "constructions/regular_expression.hpp"
#include "platform/cp437.hpp"
#include "platform/utf8.hpp"

namespace zorvelan {
namespace {

std::string JflapNfaTrimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) {
    return "";
  }
  return std::string(
      text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

// Errors here are returned, not thrown, so each check has to return the result itself to end the
// reading.
DefinitionError ErrorAt(JflapPlace place, std::string message) {
  return {place.line, place.line == 0 ? 0 : place.column, std::move(message)};
}

}  // namespace

// Looks at the transitions alone; whether their states exist is left to the reading that follows.
bool JflapNeedsNfa(const JflapDocument& document) {
  std::map<std::pair<std::string, std::string>, std::string> next;
  for (const JflapTransition& transition : document.transitions) {
    const Utf8Step step = DecodeUtf8(transition.read);
    // The length is that of the first character in bytes, so anything beyond one character answers
    // yes.
    if (transition.read.empty() || step.length != transition.read.size()) {
      return true;
    }
    // An existing key keeps its first target and `made` comes back false. From state 0 on "a",
    // targets 1 and 1 are a harmless repeat, while 1 and 2 call for an NFA.
    const auto [at, made] =
        next.try_emplace({JflapNfaTrimmed(transition.from), transition.read},
                         JflapNfaTrimmed(transition.to));
    if (!made && at->second != JflapNfaTrimmed(transition.to)) {
      return true;
    }
  }
  return false;
}

// Checks the states before the transitions, which refer to them by id, and returns at the first
// error. Nothing is added to the NFA's transitions until every one has been checked.
NfaRead NfaFromJflap(const JflapDocument& document) {
  if (document.root != "structure") {
    return ErrorAt(document.root_place,
                   "no es un fichero de JFLAP: falta el elemento <structure>");
  }
  if (!document.type || JflapNfaTrimmed(*document.type) != "fa") {
    return ErrorAt(document.type_place,
                   "el autómata ha de ser de tipo «fa» (o «re», una "
                   "expresión regular)");
  }
  Nfa nfa;
  std::map<std::string, NfaStateId> ids;
  std::vector<std::string> id_of;
  std::optional<NfaStateId> start;
  for (const JflapState& state : document.states) {
    if (!state.id) {
      return ErrorAt(state.place, "un estado sin el atributo id");
    }
    if (ids.contains(*state.id)) {
      return ErrorAt(state.place, "dos estados con el id «" + *state.id + "»");
    }
    if (state.initial) {
      if (start) {
        return ErrorAt(state.place,
                       "hay más de un estado inicial; un autómata tiene uno");
      }
      // Taken before the push_back below, so the size is this state's own index; `ids` relies on
      // the same.
      start = nfa.states.size();
    }
    ids[*state.id] = nfa.states.size();
    id_of.push_back(*state.id);
    nfa.states.push_back({state.name, state.final});
  }
  if (nfa.states.empty()) {
    return ErrorAt(document.automaton_place,
                   "el autómata no tiene ningún estado");
  }
  if (!start) {
    return ErrorAt(document.automaton_place,
                   "ningún estado es inicial (<initial/>)");
  }
  nfa.start = *start;
  // Counted over all states before any is renamed, since a name may be repeated by a later state.
  // The counts are not lowered afterwards, so each holder of a repeated name loses it: two states
  // "a" with ids 0 and 1 become "q0" and "q1".
  std::map<std::string, int> uses;
  for (NfaState& state : nfa.states) {
    const std::optional<std::string> name = Cp437FromUtf8(state.name);
    // A name that cannot be kept becomes empty, which the next loop takes as the sign to build one
    // from the id.
    state.name = name && IsValidName(state.name) ? *name : "";
    ++uses[state.name];
  }
  for (std::size_t s = 0; s < nfa.states.size(); ++s) {
    if (nfa.states[s].name.empty() || uses[nfa.states[s].name] > 1) {
      nfa.states[s].name = "q" + id_of[s];
    }
  }
  // Read first, added after: a string's intermediate states come after the
  // declared ones and take no name a declared state has.
  std::vector<std::pair<std::pair<NfaStateId, NfaStateId>, std::string>> reads;
  for (const JflapTransition& transition : document.transitions) {
    // Index 0 is the state left and index 1 the state reached.
    NfaStateId ends[2] = {0, 0};
    for (int end = 0; end < 2; ++end) {
      const std::string id =
          JflapNfaTrimmed(end == 0 ? transition.from : transition.to);
      const auto found = ids.find(id);
      if (found == ids.end()) {
        return ErrorAt(transition.place,
                       "la transición " +
                           std::string(end == 0 ? "sale de" : "llega a") +
                           " un estado no declarado: «" + id + "»");
      }
      ends[end] = found->second;
    }
    // Tested ahead of the conversion so that malformed text gets its own message instead of the
    // one about the code page.
    if (!IsUtf8(transition.read)) {
      return ErrorAt(transition.place,
                     "la transición lee algo que no es texto UTF-8");
    }
    const std::optional<std::string> bytes = Cp437FromUtf8(transition.read);
    // Byte 0 is refused even if the conversion succeeds. An empty text is not refused here: it
    // goes on as an empty string, the λ transition.
    if (!bytes || bytes->find('\0') != std::string::npos) {
      return ErrorAt(transition.place,
                     "la transición lee «" + Utf8Replacing(transition.read) +
                         "», con un carácter que no está en la página de "
                         "códigos 437");
    }
    reads.push_back({{ends[0], ends[1]}, *bytes});
  }
  // Filled once the declared states have their final names, because these are the names that
  // intermediate states must avoid.
  std::unordered_set<std::string> names;
  for (const NfaState& state : nfa.states) {
    names.insert(state.name);
  }
  for (const auto& [ends, bytes] : reads) {
    AddNfaTransition(nfa, ends.first, ends.second, bytes, names);
  }
  return nfa;
}

NfaRead NfaFromJflapExpression(std::string_view expression, JflapPlace first) {
  auto parsed = ParseRegex(expression);
  if (const auto* error = std::get_if<RegexError>(&parsed)) {
    // Both columns count from 1, hence the - 1: an expression starting at column 20 with an error
    // at its column 3 is reported at 22. The line stays that of the expression's first character,
    // and an unknown line keeps column 0.
    return DefinitionError{
        first.line,
        first.line == 0 ? 0
                        : first.column + static_cast<int>(error->column) - 1,
        "la expresión regular: " + error->message};
  }
  return NfaFromRegex(std::get<Regex>(parsed));
}

}  // namespace zorvelan
