// SPDX-License-Identifier: GPL-3.0-or-later
// The table form as the program prints it: the same lines a teacher writes,
// with names and cells in aligned columns.
#include <algorithm>
#include <bitset>
#include <cstddef>
#include <string>
#include <vector>

#include "automaton/files/class_members_text.hpp"
#include "automaton/files/definition_table.hpp"
#include "automaton/files/plain_definition.hpp"
#include "platform/cp437.hpp"

namespace zorvelan {
namespace {

constexpr std::size_t kGap = 2;
// No class can list the control codes, whose bytes show pictures rather
// than stand for themselves, nor 127: the class of the first of them is the
// one written "resto".
constexpr std::uint8_t kFirstControl = 1;

// Padded to `width` code page 437 characters, then as UTF-8.
std::string Padded(const std::string& cp437, std::size_t width) {
  std::string text = Utf8FromCp437(cp437);
  text.append(width > cp437.size() ? width - cp437.size() : 0, ' ');
  return text;
}

std::string Members(const AutomatonDefinition& definition,
                    std::size_t char_class) {
  if (char_class == ToIndex(definition.class_of[kFirstControl])) {
    return "resto";
  }
  std::bitset<256> bytes;
  for (std::size_t code = 1; code < 256; ++code) {
    bytes[code] = ToIndex(definition.class_of[code]) == char_class;
  }
  return ClassMembersText(bytes);
}

std::string Names(const AutomatonDefinition& definition,
                  const std::vector<std::string>& written,
                  bool accepting_only) {
  std::string names;
  for (std::size_t s = 0; s < definition.states.size(); ++s) {
    if (!accepting_only || definition.states[s].accepting) {
      names += " " + Utf8FromCp437(written[s]);
    }
  }
  return names;
}

}  // namespace

std::string WriteDefinitionTable(const AutomatonDefinition& definition) {
  std::vector<std::size_t> classes;  // those a file writes: all but the end's
  for (std::size_t c = 0; c < definition.ClassCount(); ++c) {
    if (c != ToIndex(definition.EndClass())) {
      classes.push_back(c);
    }
  }
  // Every name as the file writes it: plain, or quoted where the plain
  // form cannot hold it.
  std::vector<std::string> state_names;
  for (const DefinitionState& state : definition.states) {
    state_names.push_back(WrittenName(state.name));
  }
  std::vector<std::string> class_names;
  for (const std::string& name : definition.class_names) {
    class_names.push_back(WrittenName(name));
  }
  std::string out;
  if (definition.kind == AutomatonKind::kBuiltInInteger) {
    out += "tipo: entero\n";
  }
  out += "estados:" + Names(definition, state_names, false) + "\n";
  out += "inicial: " +
         Utf8FromCp437(state_names[ToIndex(definition.start_state)]) + "\n";
  out += "finales:" + Names(definition, state_names, true) + "\n";

  std::size_t state_width = 0;
  for (const std::string& name : state_names) {
    state_width = std::max(state_width, name.size());
  }
  for (std::size_t s = 0; s < definition.states.size(); ++s) {
    if (!definition.states[s].meaning.empty()) {
      out += "estado " + Padded(state_names[s] + ":", state_width + 1) + " " +
             Utf8FromCp437(definition.states[s].meaning) + "\n";
    }
  }
  std::size_t class_width = 0;
  for (const std::size_t c : classes) {
    class_width = std::max(class_width, class_names[c].size());
  }
  for (const std::size_t c : classes) {
    out += "clase " + Padded(class_names[c], class_width) + " = " +
           Members(definition, c) + "\n";
  }

  out += "tabla:\n";
  // Each column as wide as its widest name, heading or cell.
  std::vector<std::size_t> widths;
  for (const std::size_t c : classes) {
    std::size_t width = class_names[c].size();
    for (std::size_t s = 0; s < definition.states.size(); ++s) {
      const auto& entry = definition.Entry(s, c);
      width =
          std::max(width, entry ? state_names[ToIndex(entry->next_state)].size()
                                : std::size_t{1});
    }
    widths.push_back(width);
  }
  const auto line = [&](const std::string& first,
                        const std::vector<std::string>& cells) {
    std::string text = Padded(first, state_width);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      text += std::string(kGap, ' ') + (i + 1 < cells.size()
                                            ? Padded(cells[i], widths[i])
                                            : Utf8FromCp437(cells[i]));
    }
    return text + "\n";
  };
  std::vector<std::string> heading;
  for (const std::size_t c : classes) {
    heading.push_back(class_names[c]);
  }
  out += line("", heading);
  for (std::size_t s = 0; s < definition.states.size(); ++s) {
    std::vector<std::string> cells;
    for (const std::size_t c : classes) {
      const auto& entry = definition.Entry(s, c);
      cells.push_back(entry ? state_names[ToIndex(entry->next_state)] : "-");
    }
    out += line(state_names[s], cells);
  }
  return out;
}

}  // namespace zorvelan
