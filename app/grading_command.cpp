// SPDX-License-Identifier: GPL-3.0-or-later
// The students are read and graded in the pipeline's parallel stage, each
// on its own; only the rows' writing is in order.
#include "app/grading_command.hpp"

#include <optional>

#include "app/automaton_file.hpp"
#include "app/command_line.hpp"
#include "app/exit_codes.hpp"
#include "app/printing/grading_text.hpp"
#include "grading/language_comparison.hpp"
#include "grading/language_product.hpp"
#include "grading/student_grade.hpp"
#include "platform/ordered_pipeline.hpp"

namespace zorvelan {
namespace {

// Files in flight for each thread: enough that no thread waits for the
// writer while a slow file is graded.
constexpr std::size_t kSlotsPerThread = 4;

}  // namespace

GradedFile ReadGradedFile(const std::string& name) {
  AutomatonFile file = ReadAutomatonFile(name);
  if (!file.definition) {
    return {.dfa = std::nullopt, .error = std::move(file.error)};
  }
  GradingDfaRead read = GradingDfaFromDefinition(*file.definition);
  if (!read.dfa) {
    return {.dfa = std::nullopt, .error = name + ": " + read.reason};
  }
  return {.dfa = std::move(read.dfa), .error = {}};
}

int RunComparison(const std::string& first, const std::string& second,
                  std::ostream& out, std::ostream& err) {
  const GradedFile a = ReadGradedFile(first);
  const GradedFile b = ReadGradedFile(second);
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
  out << ComparisonText(comparison);
  if (!comparison.settled) {
    ErrorLine(err, too_large + ": el otro sentido no se ha comprobado");
  }
  return comparison.status == ComparisonStatus::kEquivalent ? kExitOk
                                                            : kExitRejected;
}

int RunGrading(const GradingRequest& request, std::ostream& out,
               std::ostream& err) {
  const GradedFile reference = ReadGradedFile(request.reference);
  if (!reference.dfa) {
    ErrorLine(err,
              "--corregir: la referencia no se puede usar: " + reference.error);
    return kExitUsage;
  }
  const bool csv = request.options.format == BatchFormat::kCsv;
  const unsigned threads = PipelineThreads(request.options.threads);
  struct Slot {
    std::size_t index = 0;
    GradingRow row;
    std::string csv;
  };
  std::vector<Slot> slots(static_cast<std::size_t>(threads) * kSlotsPerThread);
  std::vector<GradingRow> rows;
  std::size_t next = 0;
  bool all_read = true;
  if (csv) {
    out << GradingCsvHeading(request.options.csv);
  }
  RunOrderedPipeline(
      threads, slots.size(),
      {.read =
           [&](std::size_t slot) {
             if (next == request.students.size()) {
               return false;
             }
             slots[slot].index = next++;
             return true;
           },
       .work =
           [&](std::size_t slot) {
             Slot& item = slots[slot];
             const std::string& name = request.students[item.index];
             const GradedFile student = ReadGradedFile(name);
             item.row = {.file = name, .grade = std::nullopt, .failure = {}};
             if (student.dfa) {
               item.row.grade = GradeStudent(*reference.dfa, *student.dfa);
             } else {
               item.row.failure = student.error;
             }
             if (csv) {
               item.csv = GradingCsvRow(item.row, request.options.csv);
             }
           },
       .write =
           [&](std::size_t slot) {
             Slot& item = slots[slot];
             all_read = all_read && item.row.grade.has_value();
             if (csv) {
               out << item.csv;
             } else {
               rows.push_back(std::move(item.row));
             }
           }});
  if (!csv) {
    out << GradingTableText(rows);
  }
  return all_read ? kExitOk : kExitUsage;
}

}  // namespace zorvelan
