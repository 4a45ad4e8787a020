// SPDX-License-Identifier: GPL-3.0-or-later
// The page's automaton files read, and their faults said as the page says
// them.
#include "web/page_automaton.hpp"

#include <new>

#include "app/printing/visible_text.hpp"
#include "automaton/files/automaton_file_size.hpp"
#include "automaton/files/definition_table.hpp"
#include "automaton/files/jflap_page_form.hpp"
#include "automaton/files/nfa_table.hpp"
#include "constructions/subset_construction.hpp"
#include "platform/utf8.hpp"

namespace zorvelan {

namespace {

// Called from the bad_alloc handlers, after unwinding has released what the reader held in its own
// objects; it builds only a short line.
std::string NoRoomText(const PageAutomatonFile& file) {
  return Utf8Replacing(file.name) +
         ": no cabe en la memoria de la página; el programa sigue como "
         "estaba";
}

// What is wrong with `file`, where the reader says.
std::string FaultText(const PageAutomatonFile& file,
                      const DefinitionError& error);

}  // namespace

PageAutomatonRead ReadPageAutomaton(const PageAutomatonFile& file) {
  // The mark stands where the parser's findings would be, so it has to be tested before
  // ReadByForm, which would take `text` for the file's contents.
  if (file.form == kTooLargeForm) {
    return TooLargeFileText(Utf8Replacing(file.name));
  }
  // Declared outside the try so that the result outlives it; only the reading itself is guarded
  // against running out of memory.
  DefinitionRead read;
  try {
    // The callback serves the XML case and pairs the bytes with `file.form`, what the browser's
    // parser made of them.
    read = ReadByForm(file.text, [&file](std::string_view xml) {
      return ReadJflapPageForm(xml, file.form);
    });
  } catch (const std::bad_alloc&) {
    return NoRoomText(file);
  }
  if (const auto* definition = std::get_if<AutomatonDefinition>(&read)) {
    return *definition;
  }
  return FaultText(file, std::get<DefinitionError>(read));
}

PageAnyAutomatonRead ReadPageAnyAutomaton(const PageAutomatonFile& file) {
  if (file.form == kTooLargeForm) {
    return TooLargeFileText(Utf8Replacing(file.name));
  }
  // Same order as ReadPageAutomaton, but the result may also be an Nfa, and both kinds are moved
  // out rather than copied.
  AutomatonRead read;
  try {
    // Filled by the JFLAP reader and dropped at the end of the try: whatever it is given does not
    // reach the caller.
    std::string notice;
    read = ReadByForm(
        file.text,
        [&file, &notice](std::string_view xml) {
          return ReadJflapPageFormAutomaton(xml, file.form, notice);
        },
        [](std::string_view table) -> AutomatonRead {
          // An empty optional alone passes the table on to the deterministic reader. Any value is
          // final, so the same text is not read a second time once ReadNfaTable has answered for
          // it.
          if (std::optional<NfaRead> nfa = ReadNfaTable(table)) {
            return AsAutomatonRead(std::move(*nfa));
          }
          return AsAutomatonRead(ReadDefinitionTable(table));
        });
  } catch (const std::bad_alloc&) {
    return NoRoomText(file);
  }
  if (auto* definition = std::get_if<AutomatonDefinition>(&read)) {
    return std::move(*definition);
  }
  if (auto* nfa = std::get_if<Nfa>(&read)) {
    return std::move(*nfa);
  }
  return FaultText(file, std::get<DefinitionError>(read));
}

namespace {

std::string FaultText(const PageAutomatonFile& file,
                      const DefinitionError& error) {
  // The name goes in raw, unlike in the other refusals, because VisibleText is applied once to the
  // whole line at the end.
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

}  // namespace

PageRunningRead ReadPageRunning(const PageAutomatonFile& file,
                                bool nondeterministic) {
  // Without the flag the narrower reader decides, and `nondeterministic` stays empty, which is how
  // callers tell that there is no NFA to draw or follow.
  if (!nondeterministic) {
    PageAutomatonRead read = ReadPageAutomaton(file);
    if (auto* refusal = std::get_if<std::string>(&read)) {
      return std::move(*refusal);
    }
    return PageRunning{std::move(std::get<AutomatonDefinition>(read)), {}};
  }
  PageAnyAutomatonRead read = ReadPageAnyAutomaton(file);
  if (auto* refusal = std::get_if<std::string>(&read)) {
    return std::move(*refusal);
  }
  // The flag permits an NFA but does not demand one: a deterministic file gives the same result as
  // without it.
  if (auto* definition = std::get_if<AutomatonDefinition>(&read)) {
    return PageRunning{std::move(*definition), {}};
  }
  // The Nfa is moved into the construction, so `read` must not be used for it afterwards.
  NfaRunningMade made = MakeNfaRunning(std::move(std::get<Nfa>(read)));
  // Past the cap the line quotes the cap itself, kMaxSubsetStates; any other fault is worded with
  // the number of states reached, `subset_states`.
  if (!made.running) {
    return Utf8Replacing(file.name) +
           (made.fault == NfaRunningFault::kPastSubsetCap
                ? ": su construcción de subconjuntos pasa de " +
                      std::to_string(kMaxSubsetStates) +
                      " estados, el límite que protege la memoria"
                : ": su autómata determinista tiene " +
                      std::to_string(made.subset_states) +
                      " estados, más de los que numera una definición");
  }
  // Copied before `made.running` is moved from. The subset automaton's definition is wanted twice:
  // as the one the program runs, and inside the NfaRunning that goes with it.
  AutomatonDefinition definition = made.running->definition;
  return PageRunning{std::move(definition), std::move(made.running)};
}

std::string PageShownName(std::string_view name) { return VisibleText(name); }

std::string NoPageAutomatonText(std::string_view name) {
  // Both candidates share this stem: for "suma" the line names automatas/suma.jff and
  // automatas/suma.txt.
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
