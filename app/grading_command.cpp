// SPDX-License-Identifier: GPL-3.0-or-later
// The students are read and graded in the pipeline's parallel stage, each
// on its own; only the rows' writing is in order.
#include "app/grading_command.hpp"

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <variant>

#include "app/automaton_file.hpp"
#include "app/command_line.hpp"
#include "app/exit_codes.hpp"
#if !defined(__EMSCRIPTEN__)
#include "app/printing/grading_workbook.hpp"
#endif
#include "constructions/definition_conversion.hpp"
#include "constructions/regular_expression.hpp"
#include "constructions/subset_construction.hpp"
#include "grading/language_comparison.hpp"
#include "grading/language_product.hpp"
#include "grading/student_grade.hpp"
#include "platform/ordered_pipeline.hpp"

namespace zorvelan {
namespace {

// Files in flight for each thread: enough that no thread waits for the
// writer while a slow file is graded.
constexpr std::size_t kSlotsPerThread = 4;

// The control code that no file lists: the letter it is in holds the
// characters a file names nowhere.
constexpr std::uint8_t kUnlistedByte = 1;

constexpr std::string_view kNoChangeInNfa =
    "no es determinista: no se busca el cambio que la corregiría";

// The automaton a nondeterministic file is graded as: its subset
// construction without the empty set, so that it has the states a
// deterministic file of the same automaton would be drawn with; none past
// the construction's bounds, with why after the file's name.
struct DeterminisedFile {
  std::optional<Dfa> dfa;
  std::string error;
};

DeterminisedFile DeterminiseFile(const std::string& name, const Nfa& nfa) {
  const SubsetConstruction made = Determinise(nfa);
  if (!made.dfa) {
    return {.dfa = std::nullopt,
            .error = name +
                     ": su autómata no es determinista y su construcción de "
                     "subconjuntos pasa de " +
                     std::to_string(kMaxSubsetStates) + " estados (o de " +
                     std::to_string(kMaxSubsetEntries) +
                     " casillas de su tabla): no se compara"};
  }
  return {.dfa = WithoutEmptySubset(made), .error = {}};
}

// The side read as --automata --afn reads a file: its definition, or its
// nondeterministic automaton, which an expression's always is.
AutomatonFile ReadSideAutomaton(const GradingSide& side) {
  if (!side.expression) {
    return ReadAutomatonFile(side.text, NfaReading::kTaken);
  }
  AutomatonFile file;
  auto parsed = ParseRegex(side.text);
  if (const auto* error = std::get_if<RegexError>(&parsed)) {
    file.error = "--expresion: columna " + std::to_string(error->column) +
                 " de la EXPR: " + error->message;
  } else {
    file.nfa = NfaFromRegex(std::get<Regex>(parsed));
  }
  return file;
}

}  // namespace

GradingDfa GradingDfaFromDfa(const Dfa& dfa) {
  GradingDfa graded;
  graded.start = static_cast<std::uint32_t>(dfa.start);
  for (const NfaState& state : dfa.states) {
    graded.state_names.push_back(state.name);
    graded.accepting.push_back(state.accepting);
  }
  graded.letter_of.fill(kNoLetter);
  for (std::size_t l = 0; l < dfa.letters.size(); ++l) {
    graded.letter_names.push_back(CharacterClassName(dfa.letters[l]));
    for (std::size_t byte = 1; byte < 256; ++byte) {
      if (dfa.letters[l][byte]) {
        graded.letter_of[byte] = static_cast<std::uint16_t>(l);
      }
    }
  }
  // The characters the file names nowhere are those treated as the
  // unlisted control code is: in no letter (a JFLAP file's, or a table's
  // without «resto»), or in the letter of a table's «resto», which so
  // weighs one character for the mark as it does in a deterministic file.
  const std::uint16_t rest = graded.letter_of[kUnlistedByte];
  for (std::size_t byte = 1; byte < 256; ++byte) {
    graded.named[byte] = graded.letter_of[byte] != rest;
  }
  graded.next.reserve(dfa.next.size());
  for (const std::size_t to : dfa.next) {
    graded.next.push_back(to == kNoDfaState ? kNoGradingState
                                            : static_cast<std::uint32_t>(to));
  }
  return graded;
}

GradedFile ReadGradedFile(const std::string& name) {
  return ReadGradedSide({.text = name, .expression = false});
}

std::string SideName(const GradingSide& side) {
  return side.expression ? SideNameOfExpression(side.text) : side.text;
}

GradedFile ReadGradedSide(const GradingSide& side) {
  const std::string name = SideName(side);
  AutomatonFile file = ReadSideAutomaton(side);
  if (file.nfa) {
    DeterminisedFile made = DeterminiseFile(name, *file.nfa);
    if (!made.dfa) {
      return {.dfa = std::nullopt, .error = std::move(made.error)};
    }
    return {
        .dfa = GradingDfaFromDfa(*made.dfa), .error = {}, .determinised = true};
  }
  if (!file.definition) {
    return {.dfa = std::nullopt, .error = std::move(file.error)};
  }
  GradingDfaRead read = GradingDfaFromDefinition(*file.definition);
  if (!read.dfa) {
    return {.dfa = std::nullopt, .error = name + ": " + read.reason};
  }
  return {.dfa = std::move(read.dfa), .error = {}};
}

int RunComparison(const GradingSide& first, const GradingSide& second,
                  std::ostream& out, std::ostream& err) {
  const GradedFile a = ReadGradedSide(first);
  const GradedFile b = ReadGradedSide(second);
  for (const GradedFile* file : {&a, &b}) {
    if (!file->dfa) {
      ErrorLine(err, file->error);
    }
  }
  if (!a.dfa || !b.dfa) {
    return kExitUsage;
  }
  const LanguageComparison comparison = CompareLanguages(*a.dfa, *b.dfa);
  const std::string too_large = "--comparar: A y B juntos pasan de " +
                                std::to_string(kMaxProductPairs) +
                                " pares de estados";
  if (comparison.status == ComparisonStatus::kTooLarge) {
    ErrorLine(err, too_large + ", y no se comparan");
    return kExitUsage;
  }
  out << ComparisonText(comparison, SideName(first), SideName(second));
  if (!comparison.settled) {
    ErrorLine(err, too_large + ": el otro sentido no se ha comprobado");
  }
  return comparison.status == ComparisonStatus::kEquivalent ? kExitOk
                                                            : kExitRejected;
}

ComparisonToShow PrepareComparisonSteps(const GradingSide& first,
                                        const GradingSide& second,
                                        std::ostream& out, std::ostream& err) {
  ComparisonToShow shown;
  AutomatonFile a = ReadSideAutomaton(first);
  AutomatonFile b = ReadSideAutomaton(second);
  const std::string names[2] = {SideName(first), SideName(second)};
  std::optional<GradingDfa> dfas[2];
  for (const auto& [file, name, dfa] : {std::tuple{&a, &names[0], &dfas[0]},
                                        std::tuple{&b, &names[1], &dfas[1]}}) {
    if (file->nfa) {
      // The steps run the subset construction the comparison walks.
      DeterminisedFile made = DeterminiseFile(*name, *file->nfa);
      if (!made.dfa) {
        ErrorLine(err, made.error);
        continue;
      }
      file->definition = DefinitionFromDfa(*made.dfa);
      if (!file->definition) {
        ErrorLine(err, *name + ": su construcción de subconjuntos tiene " +
                           std::to_string(made.dfa->states.size()) +
                           " estados, más de los que numera una definición");
        continue;
      }
      *dfa = GradingDfaFromDfa(*made.dfa);
      continue;
    }
    if (!file->definition) {
      ErrorLine(err, file->error);
      continue;
    }
    GradingDfaRead read = GradingDfaFromDefinition(*file->definition);
    if (!read.dfa) {
      ErrorLine(err, *name + ": " + read.reason);
    }
    *dfa = std::move(read.dfa);
  }
  if (!dfas[0] || !dfas[1]) {
    shown.exit_code = kExitUsage;
    return shown;
  }
  const LanguageComparison comparison = CompareLanguages(*dfas[0], *dfas[1]);
  if (comparison.status == ComparisonStatus::kTooLarge) {
    ErrorLine(err, "--comparar: A y B juntos pasan de " +
                       std::to_string(kMaxProductPairs) +
                       " pares de estados, y no se comparan");
    shown.exit_code = kExitUsage;
    return shown;
  }
  if (comparison.status == ComparisonStatus::kEquivalent) {
    out << ComparisonText(comparison, names[0], names[1]);
    return shown;
  }
  shown.line = *FirstCounterexample(comparison);
  if (shown.line.size() > kMaxScanLine) {
    ErrorLine(err, "--comparar: la cadena en que se separan tiene " +
                       std::to_string(shown.line.size()) +
                       " caracteres, y el autómata lee hasta " +
                       std::to_string(kMaxScanLine));
    shown.exit_code = kExitUsage;
    return shown;
  }
  shown.exit_code = kExitRejected;
  shown.first = std::move(a.definition);
  shown.second = std::move(b.definition);
  return shown;
}

void GradeRowsInOrder(std::size_t count, unsigned threads,
                      const std::function<GradingRow(std::size_t)>& grade,
                      const std::function<void(GradingRow&)>& write) {
  struct Slot {
    std::size_t index = 0;
    GradingRow row;
  };
  std::vector<Slot> slots(static_cast<std::size_t>(threads) * kSlotsPerThread);
  std::size_t next = 0;
  RunOrderedPipeline(
      threads, slots.size(),
      {.read =
           [&](std::size_t slot) {
             if (next == count) {
               return false;
             }
             slots[slot].index = next++;
             return true;
           },
       .work =
           [&](std::size_t slot) {
             slots[slot].row = grade(slots[slot].index);
           },
       .write = [&](std::size_t slot) { write(slots[slot].row); },
       .finish = {}});
}

int RunGrading(const GradingRequest& request, std::ostream& out,
               std::ostream& err) {
  const GradedFile reference = ReadGradedSide(request.reference);
  if (!reference.dfa) {
    ErrorLine(err,
              "--corregir: la referencia no se puede usar: " + reference.error);
    return kExitUsage;
  }
  const bool csv =
      request.options.format == BatchFormat::kCsv && !request.workbook;
  std::vector<GradingRow> rows;
  bool all_read = true;
  if (csv) {
    out << GradingCsvHeading(request.options.csv);
  }
  GradeRowsInOrder(
      request.students.size(), PipelineThreads(request.options.threads),
      [&](std::size_t i) {
        const std::string& name = request.students[i];
        const GradedFile student = ReadGradedFile(name);
        GradingRow row{.file = name, .grade = std::nullopt, .failure = {}};
        if (student.dfa) {
          row.grade = GradeStudent(*reference.dfa, *student.dfa);
          if (student.determinised && !row.grade->right &&
              row.grade->mark_tenths) {
            // A change to its subset construction, or none there, says
            // nothing of the file handed in.
            row.grade->change.reset();
            row.grade->reason = kNoChangeInNfa;
          }
        } else {
          row.failure = student.error;
        }
        return row;
      },
      [&](GradingRow& row) {
        all_read = all_read && row.grade.has_value();
        if (csv) {
          out << GradingCsvRow(row, request.options.csv);
        } else {
          rows.push_back(std::move(row));
        }
      });
  if (request.workbook) {
#if defined(__EMSCRIPTEN__)
    // The command line refuses --hoja in this build before anything is read.
    ErrorLine(err,
              "--corregir: esta versión del programa no escribe libros "
              ".xlsx");
    return kExitUsage;
#else
    const std::string error = WriteGradingWorkbook(rows, out);
    if (!error.empty()) {
      ErrorLine(err, "--corregir: " + error);
      return kExitUsage;
    }
#endif
  } else if (!csv) {
    out << GradingTableText(rows);
  }
  return all_read ? kExitOk : kExitUsage;
}

}  // namespace zorvelan
