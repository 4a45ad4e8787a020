// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's answers with the constructions' options: the
// automaton they make, and what only they answer (--a-expresion, --jff,
// the table with what they did, an NFA's trace and graph, the animation
// with --pasos); a deterministic result goes back to the command line's
// other answers as a loaded automaton.
#include "app/construction_answers.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "app/construction_command.hpp"
#include "app/printing/nfa_graph.hpp"
#include "app/printing/nfa_trace.hpp"
#include "automaton/files/definition_table.hpp"
#include "automaton/files/jflap_nfa_writer.hpp"
#include "automaton/files/nfa_table.hpp"
#include "constructions/regular_expression.hpp"
#include "constructions/state_elimination.hpp"
#include "constructions/subset_construction.hpp"
#include "platform/cp437.hpp"

namespace zorvelan {
namespace {

std::string Shown(OptionId id) { return std::string(Entry(id).shown_names); }

CommandLineDecision Finish(int exit_code) {
  CommandLineDecision decision;
  decision.exit_code = exit_code;
  return decision;
}

// The options of the constructions on finite automata.
bool IsConstruction(OptionId id) {
  return id >= OptionId::kNondeterministic && id <= OptionId::kJflap;
}

// --determinista or --minimo with --pasos: the construction animated on
// the screen, the automaton it starts from checked here, before the
// terminal is taken.
CommandLineDecision AnimateConstructions(const std::string* automaton_file,
                                         const std::string* expression,
                                         bool determinise, bool minimise,
                                         const AutomatonDefinition& own,
                                         std::ostream& err) {
  std::optional<ConstructedAutomaton> source =
      Construct({.automaton_file = automaton_file,
                 .expression = expression,
                 .determinise = false,
                 .minimise = false,
                 .own = &own},
                err);
  if (!source) {
    return Finish(kExitUsage);
  }
  const bool subsets =
      determinise || (minimise && IsNondeterministic(source->nfa));
  const std::size_t states =
      subsets ? (Determinise(source->nfa).dfa
                     ? Determinise(source->nfa).dfa->states.size()
                     : kMaxSubsetStates + 1)
              : source->nfa.states.size();
  if (states > kMaxAnimatedStates ||
      source->nfa.states.size() > kMaxAnimatedStates) {
    ErrorLine(err,
              "con " + Shown(OptionId::kSteps) +
                  ", las construcciones se animan con autómatas de hasta " +
                  std::to_string(kMaxAnimatedStates) + " estados");
    return Finish(kExitUsage);
  }
  CommandLineDecision decision;
  decision.run_interactive = true;
  decision.program.construction =
      ConstructionAnimation{.nfa = std::move(source->nfa),
                            .determinise = determinise,
                            .minimise = minimise};
  return decision;
}

}  // namespace

std::optional<CommandLineDecision> AnswerConstructions(
    ParsedArguments& parsed, const std::vector<OptionId>& given,
    const std::vector<OptionId>& answers, std::ostream& out, std::ostream& err,
    const AutomatonDefinition& own, const LineMessage& line_message,
    std::optional<AutomatonDefinition>& loaded,
    std::optional<NfaRunning>& nondeterministic) {
  const auto count = [&parsed](OptionId id) {
    return parsed.counts[static_cast<std::size_t>(id)];
  };
  const auto value = [&parsed](OptionId id) -> const std::string* {
    const OptionValues& values = parsed.values[static_cast<std::size_t>(id)];
    return values.empty() || !values.front() ? nullptr : &*values.front();
  };
  std::optional<OptionId> first;
  for (std::size_t i = 0; i < kOptionCount; ++i) {
    if (IsConstruction(static_cast<OptionId>(i)) && parsed.counts[i] > 0) {
      first = first ? first : static_cast<OptionId>(i);
    }
  }
  // --afn without a file to take: nothing changes.
  if (!first || (count(OptionId::kAutomaton) == 0 &&
                 count(OptionId::kNondeterministic) > 0 &&
                 std::count_if(parsed.counts.begin(), parsed.counts.end(),
                               [](std::size_t n) { return n > 0; }) == 1)) {
    return std::nullopt;
  }
  if (count(OptionId::kExpression) > 0 && count(OptionId::kAutomaton) > 0) {
    UsageError(err, Shown(OptionId::kAutomaton) + " y " +
                        Shown(OptionId::kExpression) +
                        " no se pueden usar juntas");
    return Finish(kExitUsage);
  }
  const bool transforms =
      count(OptionId::kDeterminise) > 0 || count(OptionId::kMinimise) > 0;
  if (answers.empty() && given.size() == 1 &&
      given.front() == OptionId::kSteps && transforms) {
    return AnimateConstructions(value(OptionId::kAutomaton),
                                value(OptionId::kExpression),
                                count(OptionId::kDeterminise) > 0,
                                count(OptionId::kMinimise) > 0, own, err);
  }
  // A file's automaton with --afn, or an expression's, and the interactive
  // modes: the program runs it as it is, nondeterministic or not.
  const bool source_alone =
      (count(OptionId::kAutomaton) > 0 || count(OptionId::kExpression) > 0) &&
      !transforms;
  if (answers.empty() && !given.empty() && !source_alone) {
    UsageError(err, Shown(*first) + " y " + Shown(given.front()) +
                        " no se pueden usar juntas");
    return Finish(kExitUsage);
  }
  const ConstructionOptions options{
      .automaton_file = value(OptionId::kAutomaton),
      .expression = value(OptionId::kExpression),
      .determinise = count(OptionId::kDeterminise) > 0,
      .minimise = count(OptionId::kMinimise) > 0,
      .own = &own};
  std::optional<ConstructedAutomaton> made = Construct(options, err);
  if (!made) {
    return Finish(kExitUsage);
  }
  if (answers.empty() && source_alone &&
      (options.automaton_file != nullptr || !given.empty())) {
    // --automata FICHERO --afn alone or with the interactive modes, or
    // --expresion EXPR with them: the interactive program, which runs a
    // nondeterministic automaton on its sets of states.
    if (!made->definition) {
      nondeterministic = NfaRunningOf(std::move(made->nfa), err);
      if (!nondeterministic) {
        return Finish(kExitUsage);
      }
      loaded = nondeterministic->definition;
      return std::nullopt;
    }
    loaded = std::move(made->definition);
    return std::nullopt;
  }
  if (count(OptionId::kToExpression) > 0) {
    const StateElimination eliminated = RegexFromNfa(made->nfa);
    if (!eliminated.regex) {
      ErrorLine(err, "la expresión pasaría de " +
                         std::to_string(kMaxRegexSize) + " símbolos o de " +
                         std::to_string(kMaxRegexDepth) +
                         " niveles, los límites que protegen la memoria "
                         "(kMaxRegexSize, kMaxRegexDepth)");
      return Finish(kExitUsage);
    }
    out << RegexText(*eliminated.regex) << "\n# Orden de eliminación:";
    for (const std::string& name : eliminated.order) {
      out << " " << Utf8FromCp437(name);
    }
    out << "\n" << made->notes;
    // The syntax has no way to write its own signs as characters.
    for (const char sign : std::string_view("+|*()!")) {
      if (made->nfa.alphabet[static_cast<std::uint8_t>(sign)]) {
        out << "# «" << sign
            << "» es un carácter del autómata, que la expresión no distingue "
               "de su signo\n";
      }
    }
    return Finish(kExitOk);
  }
  if (count(OptionId::kJflap) > 0) {
    out << WriteJflap(made->nfa);
    return Finish(kExitOk);
  }
  if (answers.empty() || count(OptionId::kTable) > 0) {
    out << made->notes;
    if (!made->definition) {
      out << WriteNfaTable(made->nfa);
      return Finish(kExitOk);
    }
  }
  if (made->definition) {
    loaded = std::move(made->definition);
    if (answers.empty()) {
      out << WriteDefinitionTable(*loaded);
      return Finish(kExitOk);
    }
    return std::nullopt;
  }
  if (count(OptionId::kTrace) > 0) {
    const FieldLine field =
        FieldLineFromUtf8(*value(OptionId::kTrace), LineTaking::kWhole);
    if (field.status != FieldLineStatus::kOk) {
      ErrorLine(err, line_message(field, OptionId::kTrace));
      return Finish(kExitUsage);
    }
    return Finish(static_cast<int>(TraceNfaLine(field.line, out, made->nfa)));
  }
  if (count(OptionId::kGraph) > 0) {
    const std::string* line = value(OptionId::kGraph);
    if (line == nullptr) {
      out << NfaGraphText(made->nfa);
      return Finish(kExitOk);
    }
    const FieldLine field = FieldLineFromUtf8(*line, LineTaking::kWhole);
    if (field.status != FieldLineStatus::kOk) {
      ErrorLine(err, line_message(field, OptionId::kGraph));
      return Finish(kExitUsage);
    }
    out << NfaPathGraphText(made->nfa, field.line);
    return Finish(kExitOk);
  }
  // --lote: the NFA's subset automaton, whose states are its sets.
  loaded = DefinitionRunningNfa(made->nfa, err);
  if (!loaded) {
    return Finish(kExitUsage);
  }
  return std::nullopt;
}

}  // namespace zorvelan
