// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's options that make the practice one a teacher can mark
// a class on: who practises (--alumno), the teacher's lines (--ejercicios),
// no Esc (--sin-esc) and the report for a spreadsheet (--informe-hoja).
// Their checks and the reading of the list of lines; the messages, in
// Spanish, for the command line to print.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvelan {

// Why NOMBRE will not do as a student's name in a report: empty, too long,
// not UTF-8, or holding a control character; none when it will.
[[nodiscard]] std::optional<std::string> StudentNameRefusal(
    std::string_view name);

// The lines of a teacher's list as the interactive program's input field
// takes them (code page 437), whatever the automaton, in order, or the message
// that says which line will not do and why. Lines end in LF or CRLF, the last
// may have none, and a byte order mark at the start is skipped, as --lote reads
// them.
struct ExerciseList {
  std::vector<std::string> lines;
  std::string error;  // empty when the list was read
};
[[nodiscard]] ExerciseList ReadExerciseList(const std::string& path);

// The same from the list's text, `name` naming it in the messages.
[[nodiscard]] ExerciseList ExercisesFromText(std::string_view text,
                                             std::string_view name);

}  // namespace zorvelan
