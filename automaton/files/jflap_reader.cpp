// SPDX-License-Identifier: GPL-3.0-or-later
// The JFLAP reader: the XML tree walked for its states and transitions, the
// transitions grouped into classes by the columns they make.
#include "automaton/files/jflap_reader.hpp"

#include <array>
#include <bitset>
#include <cstddef>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "automaton/files/character_runs.hpp"
#include "automaton/files/plain_definition.hpp"
#include "platform/cp437.hpp"
#include "platform/utf8.hpp"

namespace zorvelan {
namespace {

std::string ParseProblem(pugi::xml_parse_status status) {
  switch (status) {
    case pugi::status_file_not_found:
    case pugi::status_io_error:
    case pugi::status_out_of_memory:
    case pugi::status_internal_error:
      return "no se pudo leer el XML";
    case pugi::status_unrecognized_tag:
      return "etiqueta no válida";
    case pugi::status_bad_pi:
      return "instrucción de proceso (<?...?>) mal formada";
    case pugi::status_bad_comment:
      return "comentario mal formado";
    case pugi::status_bad_cdata:
      return "sección CDATA mal formada";
    case pugi::status_bad_doctype:
      return "declaración de tipo de documento mal formada";
    case pugi::status_bad_pcdata:
      return "texto mal formado";
    case pugi::status_bad_start_element:
      return "etiqueta de apertura mal formada";
    case pugi::status_bad_attribute:
      return "atributo mal formado";
    case pugi::status_bad_end_element:
      return "etiqueta de cierre mal formada";
    case pugi::status_end_element_mismatch:
      return "la etiqueta de cierre no corresponde a la abierta";
    case pugi::status_append_invalid_root:
    case pugi::status_no_document_element:
      return "no hay ningún elemento";
    case pugi::status_ok:
      break;
  }
  return "XML mal formado";
}

// Thrown inside the reader only, and caught at its door: the first error
// found ends the reading.
struct Stop {
  DefinitionError error;
};

class JflapReader {
 public:
  explicit JflapReader(std::string_view text) : text_(text) {}

  DefinitionRead Read() {
    try {
      return Walk();
    } catch (const Stop& stop) {
      return stop.error;
    }
  }

 private:
  [[noreturn]] void FailAtOffset(std::size_t offset,
                                 std::string message) const {
    const TextPosition position = PositionAt(text_, offset);
    throw Stop{{position.line, position.column, std::move(message)}};
  }
  // At the "<" that opens `node`.
  [[noreturn]] void Fail(const pugi::xml_node& node,
                         std::string message) const {
    const std::ptrdiff_t name = node.offset_debug();
    FailAtOffset(name > 0 ? static_cast<std::size_t>(name - 1) : 0,
                 std::move(message));
  }

  // An element's text less the blanks around it, which a file written by
  // hand may have; a transition's character is read untrimmed.
  static std::string Text(const pugi::xml_node& node, const char* child) {
    const std::string_view text = node.child(child).text().get();
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
      return "";
    }
    return std::string(
        text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
  }

  DefinitionRead Walk() {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(
        text_.data(), text_.size(),
        // Blanks kept, so that a transition can read a blank.
        pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
    if (!parsed) {
      FailAtOffset(
          static_cast<std::size_t>(parsed.offset),
          "el fichero no es XML bien formado: " + ParseProblem(parsed.status));
    }
    const pugi::xml_node structure = document.child("structure");
    if (!structure) {
      Fail(document.document_element(),
           "no es un fichero de JFLAP: falta el elemento <structure>");
    }
    const pugi::xml_node type = structure.child("type");
    const std::string type_name = Text(structure, "type");
    if (type_name != "fa") {
      Fail(type ? type : structure,
           type ? "el autómata es de tipo «" + type_name +
                      "»; se leen autómatas finitos, de tipo «fa»"
                : "falta el tipo del autómata: <type>fa</type>");
    }
    // Files of older versions hold the states in <structure> itself.
    pugi::xml_node automaton = structure.child("automaton");
    if (!automaton) {
      automaton = structure;
    }
    ReadStates(automaton);
    ReadTransitions(automaton);
    return MakePlainDefinition(Classes());
  }

  void ReadStates(const pugi::xml_node& automaton) {
    std::optional<pugi::xml_node> initial;
    for (const pugi::xml_node state : automaton.children("state")) {
      const pugi::xml_attribute id = state.attribute("id");
      if (!id) {
        Fail(state, "un estado sin el atributo id");
      }
      if (ids_.contains(id.value())) {
        Fail(state, "dos estados con el id «" + std::string(id.value()) + "»");
      }
      if (states_.size() == kMaxDefinitionStates) {
        Fail(state, "más de " + std::to_string(kMaxDefinitionStates) +
                        " estados: la pantalla no los puede mostrar");
      }
      if (state.child("initial")) {
        if (initial) {
          Fail(state,
               "hay más de un estado inicial; un autómata "
               "determinista tiene uno");
        }
        initial = state;
        start_ = static_cast<std::uint8_t>(states_.size());
      }
      ids_[id.value()] = static_cast<std::uint8_t>(states_.size());
      states_.push_back(
          {state.attribute("name").value(), "", bool(state.child("final"))});
      state_ids_.emplace_back(id.value());
    }
    if (states_.empty()) {
      Fail(automaton, "el autómata no tiene ningún estado");
    }
    if (!initial) {
      Fail(automaton, "ningún estado es inicial (<initial/>)");
    }
    // Names the table form can write and no two states share; "q" and the
    // id otherwise.
    std::map<std::string, int> uses;
    for (DefinitionState& state : states_) {
      const std::optional<std::string> name = Cp437FromUtf8(state.name);
      state.name = name && IsValidName(state.name) ? *name : "";
      ++uses[state.name];
    }
    for (std::size_t s = 0; s < states_.size(); ++s) {
      if (states_[s].name.empty() || uses[states_[s].name] > 1) {
        states_[s].name = "q" + state_ids_[s];
      }
    }
  }

  std::uint8_t StateOf(const pugi::xml_node& transition,
                       const char* end) const {
    const std::string id = Text(transition, end);
    const auto found = ids_.find(id);
    if (found == ids_.end()) {
      Fail(transition,
           "la transición " +
               std::string(end == std::string("from") ? "sale de" : "llega a") +
               " un estado no declarado: «" + id + "»");
    }
    return found->second;
  }

  void ReadTransitions(const pugi::xml_node& automaton) {
    for (const pugi::xml_node transition : automaton.children("transition")) {
      const std::uint8_t from = StateOf(transition, "from");
      const std::uint8_t to = StateOf(transition, "to");
      const std::string read = transition.child("read").text().get();
      if (read.empty()) {
        Fail(transition,
             "una transición con la cadena vacía; un autómata "
             "determinista lee un carácter en cada paso");
      }
      const Utf8Step step = DecodeUtf8(read);
      if (step.result != Utf8Result::kCharacter) {
        Fail(transition, "la transición lee algo que no es texto UTF-8");
      }
      if (step.length != read.size()) {
        Fail(transition, "la transición lee «" + read +
                             "», más de un carácter; se lee uno en cada paso");
      }
      const std::optional<std::uint8_t> byte =
          Cp437FromCodePoint(step.code_point);
      if (!byte) {
        Fail(transition, "el carácter «" + Utf8Replacing(read) +
                             "» no está en la página de códigos 437");
      }
      auto& next = next_[{from, *byte}];
      if (next && *next != to) {
        Fail(transition, "no es determinista: desde «" +
                             Utf8FromCp437(states_[from].name) +
                             "» hay dos transiciones con «" + read + "»");
      }
      next = to;
      if (!read_[*byte]) {
        first_reading_[*byte] = transition;
      }
      read_[*byte] = true;
    }
  }

  // Each character's column: its next state in every state.
  std::vector<std::optional<std::uint8_t>> Column(std::uint8_t byte) const {
    std::vector<std::optional<std::uint8_t>> column;
    for (std::size_t s = 0; s < states_.size(); ++s) {
      const auto found = next_.find({static_cast<std::uint8_t>(s), byte});
      column.push_back(found == next_.end() ? std::nullopt : found->second);
    }
    return column;
  }

  static std::string NameOf(const std::bitset<256>& bytes) {
    std::string name;
    const auto glyph = [](std::uint8_t byte) -> std::string {
      // Characters a name cannot hold, spelled out.
      switch (byte) {
        case ' ':
          return "espacio";
        case '#':
          return "almohadilla";
        case '=':
          return "igual";
        case ':':
          return "dos_puntos";
        default:
          return std::string(1, static_cast<char>(byte));
      }
    };
    for (const CharacterRun& run : CharacterRuns(bytes)) {
      if (!name.empty()) {
        name += ',';
      }
      name += glyph(run.first);
      if (run.last != run.first) {
        name += "-" + glyph(run.last);
      }
    }
    return name == "-" ? "guion" : name;
  }

  PlainAutomaton Classes() const {
    PlainAutomaton automaton;
    automaton.states = states_;
    automaton.start_state = start_;
    std::map<std::vector<std::optional<std::uint8_t>>, std::bitset<256>>
        by_column;
    std::vector<std::vector<std::optional<std::uint8_t>>> order;
    for (std::size_t code = 1; code < 256; ++code) {
      if (!read_[code]) {
        continue;
      }
      const auto column = Column(static_cast<std::uint8_t>(code));
      if (!by_column.contains(column)) {
        order.push_back(column);
      }
      by_column[column][code] = true;
    }
    const bool rest = read_.count() < 255;
    // The end marker's class and the rest's come on top of those read.
    const std::size_t room = kMaxDefinitionClasses - 1 - (rest ? 1 : 0);
    if (order.size() > room) {
      const std::bitset<256>& over = by_column.at(order[room]);
      std::size_t first = 1;
      while (!over[first]) {
        ++first;
      }
      Fail(first_reading_[first],
           "el autómata necesita " +
               std::to_string(order.size() + kMaxDefinitionClasses - room) +
               " clases de caracteres, «fin» y «otro» contadas, y la "
               "pantalla muestra " +
               std::to_string(kMaxDefinitionClasses) +
               " como mucho; esta transición lee la primera que no cabe");
    }
    for (const auto& column : order) {
      const std::bitset<256>& bytes = by_column.at(column);
      automaton.class_names.push_back(NameOf(bytes));
      for (std::size_t code = 1; code < 256; ++code) {
        if (bytes[code]) {
          automaton.class_of[code] =
              static_cast<std::uint8_t>(automaton.class_names.size() - 1);
        }
      }
      automaton.next_states.insert(automaton.next_states.end(), column.begin(),
                                   column.end());
    }
    // next_states went in class by class; the definition wants them state
    // by state.
    const std::size_t named = automaton.class_names.size();
    if (rest) {
      automaton.class_names.emplace_back(kRestClassName);
      for (std::size_t code = 1; code < 256; ++code) {
        if (!read_[code]) {
          automaton.class_of[code] = static_cast<std::uint8_t>(named);
        }
      }
    }
    const std::size_t classes_now = automaton.class_names.size();
    std::vector<std::optional<std::uint8_t>> next(states_.size() * classes_now);
    for (std::size_t c = 0; c < named; ++c) {
      for (std::size_t s = 0; s < states_.size(); ++s) {
        next[s * classes_now + c] =
            automaton.next_states[c * states_.size() + s];
      }
    }
    automaton.next_states = next;
    return automaton;
  }

  std::string_view text_;
  std::vector<DefinitionState> states_;
  std::vector<std::string> state_ids_;
  std::map<std::string, std::uint8_t> ids_;
  std::uint8_t start_ = 0;
  std::map<std::pair<std::uint8_t, std::uint8_t>, std::optional<std::uint8_t>>
      next_;
  std::bitset<256> read_;
  // The first transition that reads each character, for the errors.
  std::array<pugi::xml_node, 256> first_reading_;
};

}  // namespace

DefinitionRead ReadJflap(std::string_view text) {
  return JflapReader(text).Read();
}

}  // namespace zorvelan
