// SPDX-License-Identifier: GPL-3.0-or-later
// The JFLAP reader: pugixml's tree walked into the document that
// DefinitionFromJflap checks and makes the definition of.
#include "automaton/files/jflap_reader.hpp"

#include <algorithm>
#include <cstddef>
#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

#include "automaton/files/jflap_document.hpp"
#include "automaton/files/jflap_nfa.hpp"
#include "automaton/files/jflap_text_check.hpp"

namespace zorvelan {
namespace {

// The words for a pugixml status, which ReadJflap puts after "el fichero no es XML bien formado:
// ". Statuses about reading or memory share one message, as no place in the XML is to blame for
// them.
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
    // ReadJflap asks only after a failed parse, so this case is here to complete the switch, which
    // has no default; it leads to the general message below.
    case pugi::status_ok:
      break;
  }
  return "XML mal formado";
}

// The document's elements, each with the offset of its "<", placed once
// all are known, in one pass over the text.
class DocumentFromTree {
 public:
  explicit DocumentFromTree(std::string_view text) : text_(text) {}

  // Works in two steps: the elements are copied into document_ while Mark notes where each place
  // is to be written, and Place then fills all of them. The return must come after Place, since
  // until then the places are empty.
  JflapDocument Make(const pugi::xml_document& tree) {
    const pugi::xml_node root = tree.document_element();
    document_.root = root.name();
    Mark(root, document_.root_place);
    // With any other root element only its name and place are filled in; the type stays empty and
    // there are no states or transitions.
    if (document_.root == "structure") {
      if (const pugi::xml_node type = root.child("type")) {
        document_.type = type.text().get();
        Mark(type, document_.type_place);
      }
      // Files of older versions hold the states in <structure> itself.
      pugi::xml_node automaton = root.child("automaton");
      // The root is then marked twice, once as root and once as automaton, and both places get the
      // same position.
      if (!automaton) {
        automaton = root;
      }
      Mark(automaton, document_.automaton_place);
      ReadElements(automaton);
    }
    Place();
    return document_;
  }

 private:
  // Only direct children of `automaton` are read, in the order of the file.
  void ReadElements(const pugi::xml_node& automaton) {
    for (const pugi::xml_node state : automaton.children("state")) {
      JflapState& read = document_.states.emplace_back();
      // The id stays unset when the attribute is missing, so that it differs from id="", which
      // sets an empty string.
      if (const pugi::xml_attribute id = state.attribute("id")) {
        read.id = id.value();
      }
      read.name = state.attribute("name").value();
      // The element's presence is what counts; anything inside <initial> or <final> is ignored.
      read.initial = bool(state.child("initial"));
      read.final = bool(state.child("final"));
    }
    // Marked once the vector no longer grows.
    std::size_t s = 0;
    // Mark keeps a pointer into the vector, and growth would leave it dangling. This second walk
    // uses the same filter as the first, so the state number s is the one stored at index s.
    for (const pugi::xml_node state : automaton.children("state")) {
      Mark(state, document_.states[s++].place);
    }
    for (const pugi::xml_node transition : automaton.children("transition")) {
      // A missing child reads as an empty string, so <read/> and no <read> at all come out alike.
      document_.transitions.push_back({transition.child("from").text().get(),
                                       transition.child("to").text().get(),
                                       transition.child("read").text().get(),
                                       {}});
    }
    std::size_t t = 0;
    for (const pugi::xml_node transition : automaton.children("transition")) {
      Mark(transition, document_.transitions[t++].place);
    }
  }

  // For an element pugixml gives the offset of its name, one past the "<": in <a><b/></a> the name
  // b is at 4 and its tag opens at 3. An offset that is unknown (-1) becomes 0, the start of the
  // text.
  void Mark(const pugi::xml_node& node, JflapPlace& place) {
    const std::ptrdiff_t name = node.offset_debug();
    marks_.push_back(
        {name > 0 ? static_cast<std::size_t>(name - 1) : 0, &place});
  }

  // Marks are made by kind (root, type, automaton, states, transitions), which need not be the
  // order of the text, so they are sorted by offset first. Each pointer travels with its offset,
  // so positions[m] still reaches the element it belongs to.
  void Place() {
    std::sort(marks_.begin(), marks_.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::size_t> offsets;
    for (const auto& mark : marks_) {
      offsets.push_back(mark.first);
    }
    const std::vector<TextPosition> positions = PositionsAt(text_, offsets);
    for (std::size_t m = 0; m < marks_.size(); ++m) {
      *marks_[m].second = {positions[m].line, positions[m].column};
    }
  }

  std::string_view text_;
  JflapDocument document_;
  // Offset of the "<" and the place to fill. The pointers lead into document_ of this same object,
  // so it must not be copied or moved, nor its vectors grown, between Mark and Place.
  std::vector<std::pair<std::size_t, JflapPlace*>> marks_;
};

}  // namespace

DefinitionRead ReadJflap(std::string_view text) {
  std::string unused;
  return ReadJflap(text, unused);
}

DefinitionRead ReadJflap(std::string_view text, std::string& notice) {
  notice.clear();
  // The text check comes before pugixml sees the file, so its refusals, such as a DOCTYPE or too
  // deep a nesting, are reported ahead of any XML error.
  if (const std::optional<DefinitionError> problem = JflapTextProblem(text)) {
    return *problem;
  }
  pugi::xml_document tree;
  // load_buffer parses a copy of its own, so `text` stays unchanged and the offsets pugixml
  // reports can be looked up in it.
  const pugi::xml_parse_result parsed = tree.load_buffer(
      text.data(), text.size(),
      // Blanks kept, so that a transition can read a blank.
      pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
  if (!parsed) {
    const TextPosition position =
        PositionAt(text, static_cast<std::size_t>(parsed.offset));
    return DefinitionError{
        position.line, position.column,
        "el fichero no es XML bien formado: " + ParseProblem(parsed.status)};
  }
  return DefinitionFromJflap(DocumentFromTree(text).Make(tree), notice);
}

AutomatonRead ReadJflapAutomaton(std::string_view text) {
  std::string unused;
  return ReadJflapAutomaton(text, unused);
}

AutomatonRead ReadJflapAutomaton(std::string_view text, std::string& notice) {
  notice.clear();
  // The same text check as a deterministic file's, before any parser.
  if (const std::optional<DefinitionError> problem = JflapTextProblem(text)) {
    return *problem;
  }
  pugi::xml_document tree;
  const pugi::xml_parse_result parsed = tree.load_buffer(
      text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata,
      pugi::encoding_utf8);
  if (!parsed) {
    // ReadJflap parses the text again and fails in the same way, so the error's wording and place
    // are made in one spot only.
    return AsAutomatonRead(ReadJflap(text, notice));
  }
  const pugi::xml_node root = tree.document_element();
  const pugi::xml_node type = root.child("type");
  const std::string_view blanks = " \t\r\n";
  std::string_view kind = type.text().get();
  // For a text of blanks only, find_first_not_of gives npos, and min turns that into the whole
  // length, as remove_prefix may not go past the end. In the next line npos + 1 is 0, which gives
  // an empty view. "\n re \n" loses 2 characters in front, then 2 behind, and leaves "re".
  kind.remove_prefix(std::min(kind.find_first_not_of(blanks), kind.size()));
  kind = kind.substr(0, kind.find_last_not_of(blanks) + 1);
  if (std::string_view(root.name()) == "structure" && kind == "re") {
    const pugi::xml_node expression = root.child("expression");
    // Where the error is placed if there is no <expression>: at <type>, which exists here because
    // its text was "re".
    const pugi::xml_node node = expression ? expression : type;
    std::string_view formula = expression.text().get();
    // The expression's text where the file holds it, less the line breaks
    // and indentation around it.
    std::ptrdiff_t at = expression.first_child()
                            ? expression.first_child().offset_debug()
                            : node.offset_debug() - 1;
    // The blanks cut from the front are added to the offset, so the place is that of the formula's
    // first character: with the text at 100 and "\n  a+b", lead is 3 and the place is that of
    // offset 103.
    const std::size_t lead =
        std::min(formula.find_first_not_of(blanks), formula.size());
    formula.remove_prefix(lead);
    formula = formula.substr(0, formula.find_last_not_of(blanks) + 1);
    // An unknown offset is negative, and cast to an unsigned type it would become huge; max brings
    // it to 0 first.
    const TextPosition position = PositionAt(
        text, static_cast<std::size_t>(std::max<std::ptrdiff_t>(at, 0)) + lead);
    if (!expression) {
      return DefinitionError{
          position.line, position.column,
          "falta la expresión: <expression>...</expression>"};
    }
    // `formula` is a view into `tree`, which therefore has to outlive this call. The notice stays
    // empty on this path.
    return AsAutomatonRead(
        NfaFromJflapExpression(formula, {position.line, position.column}));
  }
  const JflapDocument document = DocumentFromTree(text).Make(tree);
  // A deterministic file ends in the same DefinitionFromJflap call as in ReadJflap, so both
  // readers give the same definition and notice for it.
  if (JflapNeedsNfa(document)) {
    return AsAutomatonRead(NfaFromJflap(document));
  }
  return AsAutomatonRead(DefinitionFromJflap(document, notice));
}

}  // namespace zorvelan
