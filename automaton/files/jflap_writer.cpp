// SPDX-License-Identifier: GPL-3.0-or-later
// The JFLAP file of a plain automaton, from its entries, character by
// character.
#include "automaton/files/jflap_writer.hpp"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/cp437.hpp"

namespace zorvelan {
namespace {

// Where JFLAP's editor draws the states: in a row, this far apart.
constexpr int kFirstX = 80;
constexpr int kStepX = 160;
constexpr int kRowY = 120;
// The first character JFLAP's files can hold: XML 1.0 allows no control
// codes but the blanks, and a line in the field holds none.
constexpr std::uint8_t kFirstWritten = 0x20;
constexpr std::uint8_t kDelete = 0x7F;

// `utf8` as XML text. A character that a reader could take for layout is
// written as a reference, so that it stays the transition's.
std::string Xml(std::string_view utf8) {
  std::string text;
  for (const char c : utf8) {
    switch (c) {
      case '&':
        text += "&amp;";
        break;
      case '<':
        text += "&lt;";
        break;
      case '>':
        text += "&gt;";
        break;
      case '"':
        text += "&quot;";
        break;
      case '\'':
        text += "&apos;";
        break;
      case ' ':
        text += "&#32;";
        break;
      default:
        text += c;
    }
  }
  return text;
}

}  // namespace

std::string WriteJflap(const AutomatonDefinition& definition) {
  assert(definition.kind == AutomatonKind::kPlain);
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
      "<!--Escrito por Zorvelan.-->\n"
      "<structure>\n"
      "\t<type>fa</type>\n"
      "\t<automaton>\n";
  for (std::size_t s = 0; s < definition.states.size(); ++s) {
    const DefinitionState& state = definition.states[s];
    out += "\t\t<state id=\"" + std::to_string(s) + "\" name=\"" +
           Xml(Utf8FromCp437(state.name)) + "\">\n";
    out += "\t\t\t<x>" +
           std::to_string(kFirstX + kStepX * static_cast<int>(s)) + ".0</x>\n";
    out += "\t\t\t<y>" + std::to_string(kRowY) + ".0</y>\n";
    if (s == ToIndex(definition.start_state)) {
      out += "\t\t\t<initial/>\n";
    }
    if (state.accepting) {
      out += "\t\t\t<final/>\n";
    }
    out += "\t\t</state>\n";
  }
  for (std::size_t s = 0; s < definition.states.size(); ++s) {
    for (unsigned code = kFirstWritten; code <= 0xFF; ++code) {
      const auto byte = static_cast<std::uint8_t>(code);
      if (byte == kDelete) {
        continue;
      }
      const std::optional<DefinitionEntry>& entry =
          definition.Entry(s, ToIndex(definition.class_of[byte]));
      if (!entry || entry->action == AutomatonAction::ActAccept) {
        continue;
      }
      std::string glyph;
      AppendUtf8(glyph, UnicodeGlyph(byte));
      out += "\t\t<transition>\n\t\t\t<from>" + std::to_string(s) +
             "</from>\n\t\t\t<to>" + std::to_string(ToIndex(entry->next_state)) +
             "</to>\n\t\t\t<read>" + Xml(glyph) +
             "</read>\n\t\t</transition>\n";
    }
  }
  out += "\t</automaton>\n</structure>\n";
  return out;
}

}  // namespace zorvelan
