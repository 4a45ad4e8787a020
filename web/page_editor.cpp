// SPDX-License-Identifier: GPL-3.0-or-later
// The page's editor of an automaton («Escribir un autómata») asks the
// program, while the student types, what it makes of the text: the same
// reader and the same located message as a file of the table form gets,
// the graph of what it reads, and its JFLAP file to download. Called by
// the page's script between the program's own steps (the program is
// asleep in a wait); each answers through the page's calls.
#include <emscripten.h>

#include <string>
#include <string_view>
#include <variant>

#include "app/printing/automaton_graph.hpp"
#include "app/printing/nfa_graph.hpp"
#include "automaton/files/jflap_nfa_writer.hpp"
#include "automaton/files/jflap_writer.hpp"
#include "platform/browser/page_calls.hpp"
#include "web/page_automaton.hpp"

namespace {

// The name the page gives the editor's text, which its messages start with.
constexpr std::string_view kEditorFileName = "escrito.txt";

// The editor's text read as a file of the page is; with
// `nondeterministic` (the page's ?afn), an NFA too.
zorvelan::PageAnyAutomatonRead ReadEditorText(const char* text, int size,
                                              int nondeterministic) {
  const zorvelan::PageAutomatonFile file{
      std::string(kEditorFileName),
      std::string(text, static_cast<std::size_t>(size)), ""};
  if (nondeterministic != 0) {
    return zorvelan::ReadPageAnyAutomaton(file);
  }
  zorvelan::PageAutomatonRead read = zorvelan::ReadPageAutomaton(file);
  if (auto* refusal = std::get_if<std::string>(&read)) {
    return std::move(*refusal);
  }
  return std::move(std::get<zorvelan::AutomatonDefinition>(read));
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void zv_check_table(const char* text, int size,
                                         int nondeterministic) {
  const zorvelan::PageAnyAutomatonRead read =
      ReadEditorText(text, size, nondeterministic);
  if (const auto* refusal = std::get_if<std::string>(&read)) {
    zorvelan::page::TableChecked(*refusal, "");
    return;
  }
  if (const auto* nfa = std::get_if<zorvelan::Nfa>(&read)) {
    zorvelan::page::TableChecked("", zorvelan::NfaPageGraphText(*nfa));
    return;
  }
  zorvelan::page::TableChecked(
      "", zorvelan::AutomatonPageGraphText(
              std::get<zorvelan::AutomatonDefinition>(read)));
}

EMSCRIPTEN_KEEPALIVE void zv_table_as_jflap(const char* text, int size,
                                            int nondeterministic) {
  const zorvelan::PageAnyAutomatonRead read =
      ReadEditorText(text, size, nondeterministic);
  if (const auto* refusal = std::get_if<std::string>(&read)) {
    zorvelan::page::TableJflap(*refusal, "");
    return;
  }
  if (const auto* nfa = std::get_if<zorvelan::Nfa>(&read)) {
    zorvelan::page::TableJflap("", zorvelan::WriteJflap(*nfa));
    return;
  }
  const auto& definition = std::get<zorvelan::AutomatonDefinition>(read);
  if (definition.kind != zorvelan::AutomatonKind::kPlain) {
    zorvelan::page::TableJflap(
        "El autómata de los enteros no se guarda como JFLAP: sus acciones "
        "(el valor, el signo, el rango) no caben en él. Descárguelo como "
        ".txt.",
        "");
    return;
  }
  zorvelan::page::TableJflap("", zorvelan::WriteJflap(definition));
}

}  // extern "C"
