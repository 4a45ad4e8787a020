// SPDX-License-Identifier: GPL-3.0-or-later
// The constructions as the command line asks for them.
#include "app/construction_command.hpp"

#include <string>
#include <variant>

#include "app/automaton_file.hpp"
#include "app/command_line.hpp"
#include "constructions/definition_conversion.hpp"
#include "constructions/minimisation.hpp"
#include "constructions/regular_expression.hpp"
#include "constructions/subset_construction.hpp"
#include "platform/cp437.hpp"

namespace zorvelan {
namespace {

// Quotes both bounds because the callers here see only that no automaton came back, not which
// bound was passed.
std::string CapMessage() {
  return "la construcción de subconjuntos pasa de " +
         std::to_string(kMaxSubsetStates) + " estados (o de " +
         std::to_string(kMaxSubsetEntries) +
         " casillas de su tabla), el límite que protege la memoria "
         "(kMaxSubsetStates, kMaxSubsetEntries)";
}

// State names are held in code page 437 and the notes are UTF-8, so each is converted as it is
// joined: "A" and "B" give "A, B", and an empty list gives an empty string.
std::string Names(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) {
    joined += (joined.empty() ? "" : ", ") + Utf8FromCp437(name);
  }
  return joined;
}

// Only 1 takes the singular; 0 reads "0 estados".
std::string StateCount(std::size_t states) {
  return std::to_string(states) + (states == 1 ? " estado" : " estados");
}

// A deterministic automaton to build on: a plain one as it is, the integer
// one by its moves alone, which only the constructions' faces run.
void TakeDefinition(AutomatonDefinition definition,
                    ConstructedAutomaton& made) {
  // Must come before the move below, which leaves `definition` unfit to read.
  made.nfa = NfaFromDefinition(definition);
  if (definition.kind == AutomatonKind::kPlain) {
    made.definition = std::move(definition);
    return;
  }
  // `made.definition` stays empty on this path, so the NFA is the only result and the note tells
  // the user what was left out.
  made.notes +=
      "# El autómata de los enteros por sus transiciones: el signo, el valor y "
      "el rango, que son de sus acciones, quedan fuera.\n";
}

}  // namespace

// An expression wins over a file, and a file over `own`, which is dereferenced unchecked and so
// must be set when the other two are null. Each failure writes its error line before returning
// none.
std::optional<ConstructedAutomaton> Construct(
    const ConstructionOptions& options, std::ostream& err) {
  ConstructedAutomaton made;
  if (options.expression != nullptr) {
    auto parsed = ParseRegex(*options.expression);
    if (const auto* error = std::get_if<RegexError>(&parsed)) {
      ErrorLine(err, "--expresion: columna " + std::to_string(error->column) +
                         " de la EXPR: " + error->message);
      return std::nullopt;
    }
    made.nfa = NfaFromRegex(std::get<Regex>(parsed));
  } else if (options.automaton_file != nullptr) {
    AutomatonFile file =
        ReadAutomatonFile(*options.automaton_file, NfaReading::kTaken);
    // A nondeterministic file has no definition, so the NFA is looked for first; only a file with
    // neither is an error.
    if (file.nfa) {
      made.nfa = std::move(*file.nfa);
    } else if (!file.definition) {
      ErrorLine(err, file.error);
      return std::nullopt;
    } else {
      TakeDefinition(std::move(*file.definition), made);
    }
  } else {
    TakeDefinition(*options.own, made);
  }
  // Nothing to build: an expression or a nondeterministic file leaves here with its NFA and no
  // definition.
  if (!options.determinise && !options.minimise) {
    return made;
  }
  std::optional<Dfa> dfa;
  // Minimisation works on a deterministic automaton, so --minimo alone still goes through the
  // subsets when the NFA needs it. With --determinista they are built even for an automaton that
  // is already deterministic.
  if (options.determinise || IsNondeterministic(made.nfa)) {
    const SubsetConstruction subsets = Determinise(made.nfa);
    if (!subsets.dfa) {
      ErrorLine(err, CapMessage());
      return std::nullopt;
    }
    dfa = *subsets.dfa;
    made.notes +=
        "# Construcción de subconjuntos: " + StateCount(dfa->states.size()) +
        ", cada uno el conjunto de estados que nombra.\n";
  } else {
    dfa = DfaFromNfa(made.nfa);
  }
  if (options.minimise) {
    const Minimisation minimal = Minimise(*dfa);
    if (!minimal.unreachable.empty()) {
      made.notes +=
          "# Estados inalcanzables quitados: " + Names(minimal.unreachable) +
          ".\n";
    }
    // The name is read from the last state of `whole`, so this relies on the dead state being
    // appended after the others.
    if (minimal.completed) {
      made.notes += "# Completado con el estado muerto «" +
                    Utf8FromCp437(minimal.whole.states.back().name) +
                    "», al que van las transiciones que faltaban.\n";
    }
    made.notes +=
        "# Autómata mínimo: " + StateCount(minimal.minimal.states.size()) +
        "; un estado entre llaves une los equivalentes.\n";
    dfa = minimal.minimal;
  }
  // Both forms are rebuilt from the same `dfa`, replacing what was loaded, so they can't disagree.
  // The definition may come back empty when the states outnumber its numbering; the NFA still
  // holds the result.
  made.nfa = NfaFromDfa(*dfa);
  made.definition = DefinitionFromDfa(*dfa);
  return made;
}

std::optional<AutomatonDefinition> DefinitionRunningNfa(const Nfa& nfa,
                                                        std::ostream& err) {
  const SubsetConstruction subsets = Determinise(nfa);
  if (!subsets.dfa) {
    ErrorLine(err, CapMessage());
    return std::nullopt;
  }
  std::optional<AutomatonDefinition> definition =
      DefinitionFromDfa(WithoutEmptySubset(subsets));
  // Falls through to the return below, which then hands back none with the error already written.
  if (!definition) {
    ErrorLine(err, "el autómata determinista de este tiene " +
                       StateCount(subsets.dfa->states.size()) +
                       ", más de los que numera una definición");
  }
  return definition;
}

// Takes the NFA by value so that it can be moved into the running form. The state count is
// reported only for the second fault; the first uses the same message as the other constructions.
std::optional<NfaRunning> NfaRunningOf(Nfa nfa, std::ostream& err) {
  NfaRunningMade made = MakeNfaRunning(std::move(nfa));
  if (made.fault == NfaRunningFault::kPastSubsetCap) {
    ErrorLine(err, CapMessage());
  } else if (made.fault == NfaRunningFault::kTooLarge) {
    ErrorLine(err, "el autómata determinista de este tiene " +
                       StateCount(made.subset_states) +
                       ", más de los que numera una definición");
  }
  // A member isn't moved implicitly on return, so without the explicit move it would be copied.
  return std::move(made.running);
}

}  // namespace zorvelan
