// SPDX-License-Identifier: GPL-3.0-or-later
// The run screen's input field: what the user left it with, a line for the
// automaton, the help key or the way out, as one value for the main loop to
// act on.
#pragma once

#include <cstdint>
#include <string>

#include "automaton/automaton_core.hpp"
#include "input/line_editor.hpp"
#include "toolkit/toolkit.hpp"

namespace zorvelan {

struct InputField {
  std::int16_t column;
  std::int16_t row;
  std::uint8_t foreground;
  std::uint8_t background;
  std::int16_t length;
  // A loaded automaton reads the blanks typed last as it reads any other.
  TrailingBlanks trailing = TrailingBlanks::kDropped;
};

enum class FieldRequest : std::uint8_t {
  kRun,    // Enter on a line with more than blanks in it
  kHelp,   // F1 or ";"
  kLeave,  // Esc, or Enter on an empty line: the program ends
};

struct FieldEntry {
  FieldRequest request = FieldRequest::kLeave;
  // For kRun, the line, trailing blanks dropped unless the field keeps
  // them; empty otherwise.
  std::string line;
};

// Edits a field that starts blank and says what it was left with. Draws
// nothing but the field.
[[nodiscard]] FieldEntry ReadInputField(Toolkit& tk, const InputField& field);

// The field's own rules hold for a loaded automaton too: ";" opens the help
// and ten characters fill it, while --traza and --lote give the automaton
// any line. When `definition` would read such a line (a ";" in a state it
// can reach, an eleventh character), the line the main window shows under
// the field to say so, in code page 437; empty otherwise, and always for
// the program's own automaton.
[[nodiscard]] std::string FieldNotice(const AutomatonDefinition& definition);

}  // namespace zorvelan
