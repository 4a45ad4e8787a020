#include "automaton/run_screen_field.hpp"

#include <string>
#include <utility>

#include "input/edit_line.hpp"

namespace zorvelan {

FieldEntry ReadInputField(Toolkit& tk, const InputField& field) {
  std::string line;
  const EditEnd end = EditLine(tk, field.column, field.row, field.foreground,
                               field.background, line, field.length, false);
  if (end == EditEnd::kHelp) {
    return {FieldRequest::kHelp, {}};
  }
  // Esc gives the empty line; so does Enter on an untouched field, all
  // blanks.
  if (line.empty()) {
    return {FieldRequest::kLeave, {}};
  }
  return {FieldRequest::kRun, std::move(line)};
}

}  // namespace zorvelan
