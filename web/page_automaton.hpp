// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's automaton on the page: the file the page fetched (from its
// ?automata=NOMBRE) or the student chose or dropped, read by its content
// (a JFLAP file through the page's form of what the browser's XML parser
// found, jflap_page_form.hpp; otherwise the table form), and what the page
// says, in Spanish, when it cannot be used.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "automaton/automaton_core_definition.hpp"
#include "automaton/files/automaton_text_form.hpp"
#include "constructions/nfa.hpp"
#include "constructions/nfa_running.hpp"

namespace zorvelan {

struct PageAutomatonFile {
  std::string name;  // the file's name, UTF-8, as the page shows it
  std::string text;  // its bytes
  std::string form;  // for an XML file, what the page's parser found
};

// The form of a file past the cap (automaton_file_size.hpp),
// which the page hands over without reading its bytes.
inline constexpr std::string_view kTooLargeForm = "grande";

// The definition, or the line the page shows: the file's name, the line
// (and column) where the reader gave them, and what is wrong, in UTF-8. A
// file too large, or one whose reading the page's memory cannot hold, is
// refused too: no file ends the program.
using PageAutomatonRead = std::variant<AutomatonDefinition, std::string>;

[[nodiscard]] PageAutomatonRead ReadPageAutomaton(
    const PageAutomatonFile& file);

// The same with a nondeterministic automaton taken too, as with ?afn: a
// JFLAP file with several transitions on a character, λ or strings, or a
// table with sets or a λ column.
using PageAnyAutomatonRead =
    std::variant<AutomatonDefinition, Nfa, std::string>;
[[nodiscard]] PageAnyAutomatonRead ReadPageAnyAutomaton(
    const PageAutomatonFile& file);

// The automaton the program runs from a file: its definition, and for a
// nondeterministic one (with ?afn) the NFA with the sets its subset
// automaton's states stand for; or the page's line where it cannot be
// used, the subset construction's cap included.
struct PageRunning {
  AutomatonDefinition definition;
  std::optional<NfaRunning> nondeterministic;
};
using PageRunningRead = std::variant<PageRunning, std::string>;
[[nodiscard]] PageRunningRead ReadPageRunning(const PageAutomatonFile& file,
                                              bool nondeterministic);

// A file's name as the page's line shows it when the automaton loads: by
// the rule the terminal's error lines follow (VisibleText), so that a name
// holding a direction mark or a C1 code is seen, not obeyed.
[[nodiscard]] std::string PageShownName(std::string_view name);

// The page's line when ?automata=NOMBRE finds neither file beside it.
[[nodiscard]] std::string NoPageAutomatonText(std::string_view name);
// The page's line when the browser would not read them: a page opened
// from the disk may read no file beside it.
[[nodiscard]] std::string UnreadablePageAutomatonText(std::string_view name);

}  // namespace zorvelan
