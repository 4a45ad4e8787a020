// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/practice_options.hpp"

#include <istream>
#include <iterator>

#include "app/printing/field_line.hpp"
#include "app/printing/visible_text.hpp"
#include "platform/fd_streams.hpp"
#include "platform/input_file.hpp"
#include "platform/system_error_text.hpp"
#include "platform/utf8.hpp"

namespace zorvelan {
namespace {

// A report's column is no place for a paragraph.
constexpr std::size_t kLongestStudentName = 64;
// U+FEFF in UTF-8. Left in place, it would count as the first character of the first exercise.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// A list of lines is a short file; more is not a list of exercises.
constexpr std::size_t kLongestList = std::size_t{1} << 20;

std::string Shown(std::string_view text) {
  return "«" + VisibleText(text) + "»";
}

// Why the field would not take a line, in words.
std::string LineFault(const FieldLine& field) {
  // Each text goes on from the words "la línea " that ExercisesFromText puts before it, so a new
  // one must read well after them.
  switch (field.status) {
    case FieldLineStatus::kOk:
      break;
    case FieldLineStatus::kNotUtf8:
      return "no es UTF-8 válido";
    case FieldLineStatus::kNoCp437Code:
      return "el carácter " + std::to_string(field.position) + ", " +
             Shown(field.character) +
             ", no existe en la página de códigos 437 del programa";
    case FieldLineStatus::kNotTyped:
      return "el carácter " + std::to_string(field.position) +
             " no se escribe en el campo de entrada";
    case FieldLineStatus::kTooLong:
      return "tiene " + std::to_string(field.length) +
             " caracteres y el campo de entrada admite " +
             std::to_string(kFieldLength);
    case FieldLineStatus::kEmpty:
      return "está vacía o solo tiene blancos";
  }
  return "no vale";
}

}  // namespace

std::optional<std::string> StudentNameRefusal(std::string_view name) {
  if (name.empty()) {
    return "--alumno: el NOMBRE está vacío";
  }
  // Must come before the count below, which ignores what ForEachUtf8 returns.
  if (!IsUtf8(name)) {
    return "--alumno: el NOMBRE no es UTF-8 válido";
  }
  std::size_t characters = 0;
  bool control = false;
  (void)ForEachUtf8(name, [&](char32_t code_point) {
    // Code points are counted, not bytes: "Ñu" is 2 characters though it takes 3 bytes, so accents
    // do not shorten the name allowed.
    ++characters;
    // The control characters are those below 0x20, DEL, and the range 0x80 to 0x9F.
    control = control || code_point < 0x20 || code_point == 0x7F ||
              (code_point >= 0x80 && code_point < 0xA0);
  });
  if (control) {
    return "--alumno: el NOMBRE " + Shown(name) +
           " tiene caracteres de control";
  }
  // 64 characters pass and 65 do not.
  if (characters > kLongestStudentName) {
    return "--alumno: el NOMBRE tiene " + std::to_string(characters) +
           " caracteres; el informe admite " +
           std::to_string(kLongestStudentName);
  }
  return std::nullopt;
}

// Takes the text line by line and stops at the first one the field refuses. The result holds
// either lines or an error, not both, so callers can go by `error` alone.
ExerciseList ExercisesFromText(std::string_view text, std::string_view name) {
  ExerciseList list;
  if (text.starts_with(kByteOrderMark)) {
    text.remove_prefix(kByteOrderMark.size());
  }
  std::size_t number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Also drops the line end, so "a\nb\n" gives two lines and no empty third one, while "a\n\n"
    // does give an empty second line to be checked.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) {
      line.remove_suffix(1);
    }
    // Counted before the check, so that messages number the lines from 1.
    ++number;
    // As the interactive program's field takes a line, whatever the
    // automaton: the student would type it there.
    const FieldLine field = FieldLineFromUtf8(line, LineTaking::kAsTheField);
    if (field.status != FieldLineStatus::kOk) {
      list.error = "--ejercicios: " + VisibleText(name) + ":" +
                   std::to_string(number) + ": la línea " + LineFault(field);
      // The good lines before the bad one are dropped too: a list is taken whole or not at all.
      list.lines.clear();
      return list;
    }
    list.lines.push_back(field.line);
  }
  // Reached with no lines only when the text was empty, or held nothing but the byte order mark.
  if (list.lines.empty()) {
    list.error =
        "--ejercicios: " + VisibleText(name) + " no tiene ninguna línea";
  }
  return list;
}

ExerciseList ReadExerciseList(const std::string& path) {
  InputFile file = OpenInputFile(path);
  if (!file.stream) {
    return {
        {},
        "--ejercicios: " + Shown(path) + ": " + SystemErrorText(file.error)};
  }
  std::string text;
  char block[4096];
  // A read that comes up short fails yet still leaves bytes, hence the gcount() test. A file of
  // 5000 bytes gives 4096, then 904 with the stream failed, then 0, which ends the loop.
  while (file.stream->read(block, sizeof block) || file.stream->gcount() > 0) {
    text.append(block, static_cast<std::size_t>(file.stream->gcount()));
    // Checked after each block, so an endless input is given up soon after the limit instead of
    // filling memory. Exactly 1048576 bytes still pass.
    if (text.size() > kLongestList) {
      return {{}, "--ejercicios: " + Shown(path) + " es demasiado grande"};
    }
  }
  // The loop ends the same way at the end of the file and on a read error; only bad() tells them
  // apart. Without this test, a list cut short by an error would pass as complete.
  if (file.stream->bad()) {
    return {
        {},
        "--ejercicios: " + Shown(path) + ": " + StreamErrorText(*file.stream)};
  }
  return ExercisesFromText(text, path);
}

}  // namespace zorvelan
