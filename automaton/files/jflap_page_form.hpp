// SPDX-License-Identifier: GPL-3.0-or-later
// A JFLAP file as the page hands it over: the browser's XML parser has read
// it (web/page.js), and the page writes what it found in a plain form of
// lines, one element each, tab-separated, every field with "\" written
// "\\", a tab "\t", a line break "\n" and a carriage return "\r":
//
//   raiz        ORDINAL  NAME                  the document element
//   tipo        ORDINAL  TEXT                  <type>, if there is one
//   automata    ORDINAL                        what holds the states
//   estado      ORDINAL  HAS_ID ID NAME INITIAL FINAL   (flags 0 or 1)
//   transicion  ORDINAL  FROM TO READ
//   malformado  LINE COLUMN TEXT               the parser's error instead
//
// The browser's parser tells no element's place, so the page names each
// by its ordinal: its place among all the document's elements in document
// order, the document element 0. That is the order of their start tags in
// the text, which ElementOffsets finds; an ordinal past them (an element
// an entity of the file's own DTD made) has no place, line 0.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "automaton/files/automaton_read.hpp"
#include "automaton/files/definition_error.hpp"
#include "automaton/files/jflap_document.hpp"

namespace zorvelan {

// Where each element's start tag opens in well-formed XML `text`, in
// order: the "<" of every tag that is not an end tag, past comments, CDATA
// sections, processing instructions and the document type declaration.
[[nodiscard]] std::vector<std::size_t> ElementOffsets(std::string_view text);

// The document the page's `form` of the file `text` describes; or, for a
// file the parser refused, the error at the parser's place ("el fichero no
// es XML bien formado" and the parser's own words), line 0 where the
// browser gave none.
[[nodiscard]] std::variant<JflapDocument, DefinitionError> JflapFromPageForm(
    std::string_view text, std::string_view form);

// JflapFromPageForm, then DefinitionFromJflap, with its notice.
[[nodiscard]] DefinitionRead ReadJflapPageForm(std::string_view text,
                                               std::string_view form,
                                               std::string& notice);
[[nodiscard]] DefinitionRead ReadJflapPageForm(std::string_view text,
                                               std::string_view form);

// The same with a nondeterministic automaton read too, as the terminal's
// reader reads one with --afn (ReadJflapAutomaton); a file of type "re" is
// not, as the page hands over no expression.
[[nodiscard]] AutomatonRead ReadJflapPageFormAutomaton(std::string_view text,
                                                       std::string_view form,
                                                       std::string& notice);

}  // namespace zorvelan
