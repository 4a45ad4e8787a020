// SPDX-License-Identifier: GPL-3.0-or-later
// The page's automaton files read, and their faults said as the page says
// them.
#include "web/page_automaton.hpp"

#include <new>

#include "app/printing/visible_text.hpp"
#include "automaton/files/automaton_file_size.hpp"
#include "automaton/files/jflap_page_form.hpp"
#include "platform/utf8.hpp"

namespace zorvelan {

PageAutomatonRead ReadPageAutomaton(const PageAutomatonFile& file) {
  if (file.form == kTooLargeForm) {
    return TooLargeFileText(Utf8Replacing(file.name));
  }
  DefinitionRead read;
  try {
    read = ReadByForm(file.text, [&file](std::string_view xml) {
      return ReadJflapPageForm(xml, file.form);
    });
  } catch (const std::bad_alloc&) {
    return Utf8Replacing(file.name) +
           ": no cabe en la memoria de la página; el programa sigue como "
           "estaba";
  }
  if (const auto* definition = std::get_if<AutomatonDefinition>(&read)) {
    return *definition;
  }
  const DefinitionError& error = std::get<DefinitionError>(read);
  std::string where = file.name;
  if (error.line == 0) {
    where += ", línea desconocida";
  } else {
    where += ", línea " + std::to_string(error.line);
    if (error.column > 0) {
      where += ", columna " + std::to_string(error.column);
    }
  }
  // The name and the words quoted from the file are the student's: shown
  // as the terminal's error lines show them.
  return VisibleText(BoundedQuotes(where + ": " + error.message));
}

std::string PageShownName(std::string_view name) { return VisibleText(name); }

std::string NoPageAutomatonText(std::string_view name) {
  const std::string file = "automatas/" + std::string(name);
  return "No se encontró el autómata «" + std::string(name) + "»: ni " + file +
         ".jff ni " + file + ".txt junto a la página.";
}

std::string UnreadablePageAutomatonText(std::string_view name) {
  const std::string file = "automatas/" + std::string(name);
  return "El navegador no deja que una página abierta desde el disco lea " +
         file + ".jff ni " + file +
         ".txt: sirva la carpeta de la página o cargue el fichero con "
         "«Cargar un autómata…».";
}

}  // namespace zorvelan
