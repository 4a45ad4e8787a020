// SPDX-License-Identifier: GPL-3.0-or-later
// What a JFLAP file (.jff) holds for the program, as an XML parser found
// it: the type, the states and the transitions, each with the place where
// its element opens. Two parsers fill it: pugixml on the terminal, the
// browser's own on the page. DefinitionFromJflap then makes the definition
// of it and finds every fault past the XML's, so that both say the same
// thing at the same place.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "automaton/files/definition_error.hpp"

namespace zorvelan {

// Where an element's "<" stands: 1-based line, and column in characters;
// line 0 where the parser could not say.
struct JflapPlace {
  int line = 0;
  int column = 0;

  friend bool operator==(const JflapPlace&, const JflapPlace&) = default;
};

struct JflapState {
  std::optional<std::string> id;  // none: the element has no id attribute
  std::string name;               // "" without a name attribute
  bool initial = false;           // an <initial/> inside it
  bool final = false;             // a <final/> inside it
  JflapPlace place;

  friend bool operator==(const JflapState&, const JflapState&) = default;
};

// The texts as the file holds them, blanks and all; "" for a missing
// element.
struct JflapTransition {
  std::string from;
  std::string to;
  std::string read;
  JflapPlace place;

  friend bool operator==(const JflapTransition&,
                         const JflapTransition&) = default;
};

struct JflapDocument {
  // The document element's name ("structure" in a JFLAP file) and place.
  std::string root;
  JflapPlace root_place;
  // <type>'s text; none without the element.
  std::optional<std::string> type;
  JflapPlace type_place;
  // The element the states and transitions are in: <automaton> inside
  // <structure>, or <structure> itself in older files.
  JflapPlace automaton_place;
  std::vector<JflapState> states;
  std::vector<JflapTransition> transitions;

  friend bool operator==(const JflapDocument&, const JflapDocument&) = default;
};

// The characters with the same next state in every state form one class,
// named by its characters ("0-9", "a-z", "_"); the characters no transition
// reads form "otro", which rejects. A state's name is kept as written
// where the screens can show it (code page 437, no control characters) and
// no state before it has it; otherwise the state is named "q" and its id,
// made unique, and `notice` says which states were renamed and why, in one
// Spanish sentence, UTF-8 (empty when every name was kept, or the file is
// refused). An error at a place of line 0 has line 0.
[[nodiscard]] DefinitionRead DefinitionFromJflap(const JflapDocument& document,
                                                 std::string& notice);
[[nodiscard]] DefinitionRead DefinitionFromJflap(const JflapDocument& document);

}  // namespace zorvelan
