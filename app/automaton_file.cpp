// SPDX-License-Identifier: GPL-3.0-or-later
// An automaton file read whole through the platform's file streams, then
// handed to the reader of its form.
#include "app/automaton_file.hpp"

#include <istream>
#include <variant>

#include "automaton/files/nfa_table.hpp"
#include "platform/fd_streams.hpp"
#include "platform/input_file.hpp"
#include "platform/system_error_text.hpp"
#if !defined(__EMSCRIPTEN__)
#include "automaton/files/jflap_reader.hpp"
#endif

namespace zorvelan {
namespace {

constexpr std::size_t kReadBytes = std::size_t{1} << 16;

// "FICHERO:LÍNEA:COLUMNA: ", the column left out where it is not known.
std::string Place(const std::string& name, const DefinitionError& error) {
  std::string place = name + ":" + std::to_string(error.line);
  if (error.column > 0) {
    place += ":" + std::to_string(error.column);
  }
  return place + ": ";
}

}  // namespace

DefinitionRead ReadAutomatonText(std::string_view text) {
  std::string unused;
  return ReadAutomatonText(text, unused);
}

DefinitionRead ReadAutomatonText(std::string_view text, std::string& notice) {
  notice.clear();
  return ReadByForm(text, [&notice](std::string_view xml) -> DefinitionRead {
#if defined(__EMSCRIPTEN__)
    // The browser's build has no XML library; the page reads these files
    // with the browser's own parser.
    (void)xml;
    (void)notice;
    return DefinitionError{
        .line = 1,
        .column = 0,
        .message = "esta versión del programa no lee ficheros de JFLAP"};
#else
    return ReadJflap(xml, notice);
#endif
  });
}

AutomatonRead ReadAnyAutomatonText(std::string_view text) {
  std::string unused;
  return ReadAnyAutomatonText(text, unused);
}

AutomatonRead ReadAnyAutomatonText(std::string_view text, std::string& notice) {
  notice.clear();
  return ReadByForm(
      text,
      [&notice](std::string_view xml) -> AutomatonRead {
#if defined(__EMSCRIPTEN__)
        return AsAutomatonRead(ReadAutomatonText(xml, notice));
#else
        return ReadJflapAutomaton(xml, notice);
#endif
      },
      [](std::string_view table) -> AutomatonRead {
        if (std::optional<NfaRead> nfa = ReadNfaTable(table)) {
          return AsAutomatonRead(std::move(*nfa));
        }
        return AsAutomatonRead(ReadDefinitionTable(table));
      });
}

AutomatonFile ReadAutomatonFile(const std::string& name, NfaReading reading) {
  AutomatonFile file;
  if (name.empty()) {
    file.error = "el nombre del FICHERO está vacío";
    return file;
  }
  InputFile input = OpenInputFile(name);
  if (!input.stream) {
    file.error = name + ": " + SystemErrorText(input.error);
    return file;
  }
  std::string text;
  std::string block(kReadBytes, '\0');
  while (*input.stream) {
    input.stream->read(block.data(), static_cast<std::streamsize>(kReadBytes));
    text.append(block.data(), static_cast<std::size_t>(input.stream->gcount()));
    if (text.size() > kMaxAutomatonFileBytes) {
      file.error = TooLargeFileText(name);
      return file;
    }
  }
  if (input.stream->bad()) {
    file.error = name + ": error de lectura: " + StreamErrorText(*input.stream);
    return file;
  }
  std::string notice;
  AutomatonRead read = reading == NfaReading::kTaken
                           ? ReadAnyAutomatonText(text, notice)
                           : AsAutomatonRead(ReadAutomatonText(text, notice));
  if (auto* error = std::get_if<DefinitionError>(&read)) {
    file.error = Place(name, *error) + error->message;
  } else if (auto* nfa = std::get_if<Nfa>(&read)) {
    file.nfa = std::move(*nfa);
  } else {
    file.definition = std::move(std::get<AutomatonDefinition>(read));
  }
  if (!notice.empty()) {
    file.notice = name + ": aviso: " + notice;
  }
  return file;
}

}  // namespace zorvelan
