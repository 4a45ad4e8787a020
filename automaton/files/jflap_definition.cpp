// SPDX-License-Identifier: GPL-3.0-or-later
// A JFLAP document's definition: its states checked and named, its
// transitions checked and grouped into classes by the columns they make.
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "automaton/files/jflap_document.hpp"
#include "automaton/files/plain_definition.hpp"
#include "constructions/definition_conversion.hpp"
#include "platform/cp437.hpp"
#include "platform/utf8.hpp"

namespace zorvelan {
namespace {

// Thrown inside the reading only, and caught at its door: the first error
// found ends it.
struct Stop {
  DefinitionError error;
};

[[noreturn]] void Fail(JflapPlace place, std::string message) {
  throw Stop{
      {place.line, place.line == 0 ? 0 : place.column, std::move(message)}};
}

// An element's text less the blanks around it, which a file written by
// hand may have; a transition's character is read untrimmed.
std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) {
    // Text made only of blanks leaves `first` at npos, a start that substr rejects with an
    // exception, so that case ends here.
    return "";
  }
  // Both positions are inclusive, hence the + 1: for " 12 " the first is 1 and the last is 2,
  // which gives a length of 2.
  return std::string(
      text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

// Reads one document, once: the steps of Make fill the fields in turn and lean on what earlier
// steps left. A second Make on the same object would find the ids already in `ids_` and report
// duplicates. The document is held by reference, so it must outlive the object.
class JflapDefinition {
 public:
  explicit JflapDefinition(const JflapDocument& document)
      : document_(document) {}

  // What the reading says besides the definition: the states renamed.
  [[nodiscard]] const std::string& notice() const { return notice_; }

  // The order matters: ReadTransitions looks states up in `ids_` and quotes their final names, so
  // ReadStates goes first. Classes compares whole columns, so it needs `next_` and `read_`
  // complete.
  DefinitionRead Make() {
    try {
      CheckType();
      ReadStates();
      ReadTransitions();
      return MakePlainDefinition(Classes());
    } catch (const Stop& stop) {
      return stop.error;
    }
  }

 private:
  void CheckType() const {
    if (document_.root != "structure") {
      Fail(document_.root_place,
           "no es un fichero de JFLAP: falta el elemento <structure>");
    }
    // With no type element there is no place of its own to report, so the error points at the root
    // element.
    if (!document_.type) {
      Fail(document_.root_place, "falta el tipo del autómata: <type>fa</type>");
    }
    const std::string type = Trimmed(*document_.type);
    if (type != "fa") {
      Fail(document_.type_place,
           "el autómata es de tipo «" + type +
               "»; se leen autómatas finitos, de tipo «fa»");
    }
  }

  void ReadStates() {
    bool initial = false;
    for (const JflapState& state : document_.states) {
      if (!state.id) {
        Fail(state.place, "un estado sin el atributo id");
      }
      if (ids_.contains(*state.id)) {
        Fail(state.place, "dos estados con el id «" + *state.id + "»");
      }
      if (state.initial) {
        if (initial) {
          Fail(state.place,
               "hay más de un estado inicial; un autómata "
               "determinista tiene uno");
        }
        initial = true;
        // The state is not in the list yet, so the list's size is the index it is about to get: 2
        // for the third state. The entry in `ids_` below relies on the same thing, and both must
        // stay ahead of the push_back.
        start_ = StateAt(states_.size());
      }
      ids_[*state.id] = StateAt(states_.size());
      // The name goes in as the document's UTF-8 text; NameStates replaces it with its code page
      // 437 form.
      states_.push_back({state.name, "", state.final});
      state_ids_.push_back(*state.id);
    }
    if (states_.empty()) {
      Fail(document_.automaton_place, "el autómata no tiene ningún estado");
    }
    if (!initial) {
      Fail(document_.automaton_place, "ningún estado es inicial (<initial/>)");
    }
    // Runs after the loop because a made-up name must also avoid the names kept by states further
    // down.
    NameStates();
  }

  // The teacher's names are kept as written wherever the screens can show
  // them (the table form quotes what it cannot write plainly). A state with
  // no name, one outside code page 437 or with control characters, or the
  // name of a state before it, is named "q" and its id (or its number,
  // where the id would not make a plain name), with "_2", "_3"... until no
  // other state has it; the notice says which, once.
  void NameStates() {
    // The first pass settles which names are kept, the second makes up the others. With ids "0"
    // and "1" named "" and "q0", the first pass keeps "q0" for the second state, so the first
    // state finds "q0" taken and becomes "q0_2". A single pass would have given it "q0" and forced
    // the other to change.
    std::map<std::string, std::size_t> kept;  // name: the state that has it
    std::vector<std::string> reasons(states_.size());
    for (std::size_t s = 0; s < states_.size(); ++s) {
      // A reference to the name that the last branch overwrites, so it has to be used before that
      // assignment.
      const std::string& written = states_[s].name;
      const std::optional<std::string> name = Cp437FromUtf8(written);
      if (written.empty()) {
        reasons[s] = "sin nombre";
      } else if (!name) {
        reasons[s] = "«" + Utf8Replacing(written) +
                     "» no está en la página de códigos 437";
      } else if (HasControl(written)) {
        reasons[s] = "su nombre lleva caracteres de control";
      } else if (kept.contains(*name)) {
        reasons[s] = "«" + written + "», como el de id «" +
                     Utf8Replacing(state_ids_[kept.at(*name)]) + "»";
      } else {
        kept[*name] = s;
        states_[s].name = *name;
      }
    }
    std::vector<std::string> renamed;
    for (std::size_t s = 0; s < states_.size(); ++s) {
      if (reasons[s].empty()) {
        continue;
      }
      const std::optional<std::string> id = Cp437FromUtf8(state_ids_[s]);
      // The number used in place of an unsuitable id is the state's position counted from 0.
      const std::string base =
          "q" + (id && IsValidName(*id) && !HasControl(state_ids_[s])
                     ? *id
                     : std::to_string(s));
      std::string name = base;
      // The bare base is tried first, then "_2", "_3" and so on. `kept` holds finitely many names,
      // so a free one turns up.
      for (int n = 2; kept.contains(name); ++n) {
        name = base + "_" + std::to_string(n);
      }
      // Recorded at once, so that a state renamed later in this pass cannot receive the same name.
      kept[name] = s;
      states_[s].name = name;
      renamed.push_back("id «" + Utf8Replacing(state_ids_[s]) + "», " +
                        reasons[s] + ", pasa a «" + Utf8FromCp437(name) + "»");
    }
    if (renamed.empty()) {
      return;
    }
    notice_ = std::to_string(renamed.size()) +
              (renamed.size() == 1 ? " estado toma" : " estados toman") +
              " otro nombre:";
    // Bounds the length of the notice, while its opening count still covers all of them: with 7
    // renamed, it lists five and ends in "; y 2 más".
    constexpr std::size_t kNamedInNotice = 5;
    for (std::size_t r = 0; r < renamed.size() && r < kNamedInNotice; ++r) {
      notice_ += (r == 0 ? " " : "; ") + renamed[r];
    }
    if (renamed.size() > kNamedInNotice) {
      notice_ +=
          "; y " + std::to_string(renamed.size() - kNamedInNotice) + " más";
    }
  }

  // A control character, C0, DEL or C1, which no screen shows as itself.
  static bool HasControl(std::string_view utf8) {
    // Progress depends on DecodeUtf8 giving a length above zero for malformed bytes too; those are
    // stepped over, not counted as controls.
    while (!utf8.empty()) {
      const Utf8Step step = DecodeUtf8(utf8);
      const char32_t c = step.code_point;
      // The second range takes in DEL and C1 together. An "é", U+00E9, lies above it and passes.
      if (step.result == Utf8Result::kCharacter &&
          (c < 0x20 || (c >= 0x7F && c <= 0x9F))) {
        return true;
      }
      utf8.remove_prefix(step.length);
    }
    return false;
  }

  // `from` only chooses the wording of the error; the caller passes the matching end's text. An id
  // absent from `ids_` ends the reading.
  StateId StateOf(const JflapTransition& transition,
                  const std::string& end_text, bool from) const {
    const std::string id = Trimmed(end_text);
    const auto found = ids_.find(id);
    if (found == ids_.end()) {
      Fail(transition.place, "la transición " +
                                 std::string(from ? "sale de" : "llega a") +
                                 " un estado no declarado: «" + id + "»");
    }
    return found->second;
  }

  void ReadTransitions() {
    for (const JflapTransition& transition : document_.transitions) {
      const StateId from = StateOf(transition, transition.from, true);
      const StateId to = StateOf(transition, transition.to, false);
      const std::string& read = transition.read;
      if (read.empty()) {
        Fail(transition.place,
             "una transición con la cadena vacía; un autómata "
             "determinista lee un carácter en cada paso");
      }
      const Utf8Step step = DecodeUtf8(read);
      if (step.result != Utf8Result::kCharacter) {
        Fail(transition.place, "la transición lee algo que no es texto UTF-8");
      }
      // Lengths are in bytes, so a single "é" passes with 2 of 2, while "ab" stops here with 1 of
      // 2.
      if (step.length != read.size()) {
        Fail(transition.place,
             "la transición lee «" + read +
                 "», más de un carácter; se lee uno en cada paso");
      }
      if (step.code_point < 0x20 || step.code_point == 0x7F) {
        // A tab, say, which the screens show as a picture and no line
        // holds as itself.
        Fail(
            transition.place,
            "la transición lee un carácter de control (" +
                std::string(step.code_point == '\t'
                                ? "un tabulador"
                                : "código " + std::to_string(step.code_point)) +
                "); se leen caracteres que se ven");
      }
      const std::optional<std::uint8_t> byte =
          Cp437FromCodePoint(step.code_point);
      if (!byte) {
        Fail(transition.place, "el carácter «" + Utf8Replacing(read) +
                                   "» no está en la página de códigos 437");
      }
      // Indexing creates an empty entry the first time this state and character meet. A repeated
      // transition to the same state is accepted as a duplicate; only a different target breaks
      // determinism.
      auto& next = next_[{from, *byte}];
      if (next && *next != to) {
        Fail(transition.place, "no es determinista: desde «" +
                                   Utf8FromCp437(states_[ToIndex(from)].name) +
                                   "» hay dos transiciones con «" + read + "»");
      }
      next = to;
      read_[*byte] = true;
    }
  }

  // Each character's column: its next state in every state.
  std::vector<std::optional<StateId>> Column(std::uint8_t byte) const {
    // Indexed by state, with an empty entry where the character has no transition. Two characters
    // belong to one class exactly when these vectors are equal.
    std::vector<std::optional<StateId>> column;
    for (std::size_t s = 0; s < states_.size(); ++s) {
      const auto found = next_.find({StateAt(s), byte});
      column.push_back(found == next_.end() ? std::nullopt : found->second);
    }
    return column;
  }

  // If "0" and "1" both lead from state 0 to 1 and from 1 to 1, both have the column {1, 1} and
  // share a class.
  PlainAutomaton Classes() const {
    PlainAutomaton automaton;
    automaton.states = states_;
    automaton.start_state = start_;
    std::map<std::vector<std::optional<StateId>>, std::bitset<256>> by_column;
    // The map sorts by column contents, so this list keeps the order of first appearance: classes
    // are numbered by their lowest character code.
    std::vector<std::vector<std::optional<StateId>>> order;
    // Code 0 is left out of every class made here, so its entry in `class_of` keeps the value
    // PlainAutomaton gives it.
    for (std::size_t code = 1; code < 256; ++code) {
      if (!read_[code]) {
        continue;
      }
      const auto column = Column(static_cast<std::uint8_t>(code));
      // Must be asked before the indexing below, which would itself create the entry and leave the
      // column out of `order`.
      if (!by_column.contains(column)) {
        order.push_back(column);
      }
      by_column[column][code] = true;
    }
    // Codes 1 to 255 make 255 characters; if all were read, no class is needed for the others.
    const bool rest = read_.count() < 255;
    for (const auto& column : order) {
      const std::bitset<256>& bytes = by_column.at(column);
      automaton.class_names.push_back(CharacterClassName(bytes));
      for (std::size_t code = 1; code < 256; ++code) {
        if (bytes[code]) {
          automaton.class_of[code] = ClassAt(automaton.class_names.size() - 1);
        }
      }
      automaton.next_states.insert(automaton.next_states.end(), column.begin(),
                                   column.end());
    }
    // next_states went in class by class; the definition wants them state
    // by state.
    const std::size_t named = automaton.class_names.size();
    // This class goes last, at index `named`. It adds nothing to `next_states`, which therefore
    // still holds just the named columns when it is rearranged below.
    if (rest) {
      automaton.class_names.emplace_back(kRestClassName);
      for (std::size_t code = 1; code < 256; ++code) {
        if (!read_[code]) {
          automaton.class_of[code] = ClassAt(named);
        }
      }
    }
    const std::size_t classes_now = automaton.class_names.size();
    // Entries start empty, and those of the rest class stay so, which is how it rejects.
    std::vector<std::optional<StateId>> next(states_.size() * classes_now);
    for (std::size_t c = 0; c < named; ++c) {
      for (std::size_t s = 0; s < states_.size(); ++s) {
        // With 2 states, one named class and the rest class, the column {A, B} at 0 and 1 moves to
        // 0 and 2, leaving 1 and 3 empty for the rest.
        next[s * classes_now + c] =
            automaton.next_states[c * states_.size() + s];
      }
    }
    automaton.next_states = next;
    return automaton;
  }

  const JflapDocument& document_;
  std::vector<DefinitionState> states_;
  // Runs parallel to `states_`, keeping the ids for made-up names and messages.
  std::vector<std::string> state_ids_;
  std::string notice_;
  std::map<std::string, StateId> ids_;
  StateId start_{};
  // A missing key means no transition.
  std::map<std::pair<StateId, std::uint8_t>, std::optional<StateId>> next_;
  std::bitset<256> read_;
};

}  // namespace

DefinitionRead DefinitionFromJflap(const JflapDocument& document,
                                   std::string& notice) {
  JflapDefinition reading(document);
  DefinitionRead read = CheckedRead(reading.Make());
  // Set on both outcomes, so a refusal, even one from CheckedRead, leaves no text from an earlier
  // call.
  notice = std::holds_alternative<AutomatonDefinition>(read) ? reading.notice()
                                                             : std::string();
  return read;
}

DefinitionRead DefinitionFromJflap(const JflapDocument& document) {
  std::string unused;
  return DefinitionFromJflap(document, unused);
}

}  // namespace zorvelan
