// SPDX-License-Identifier: GPL-3.0-or-later
// The grading's rows: the same cells for the table and the CSV, quoted in
// the table and raw in the CSV.
#include "app/printing/grading_text.hpp"

#include <array>

#include "app/printing/batch_csv_field.hpp"
#include "app/printing/text_columns.hpp"
#include "app/printing/visible_text.hpp"
#include "platform/cp437.hpp"

namespace zorvelan {
namespace {

// Turns grading results into text: the sentences that compare two languages, the aligned table
// with its closing count, and the CSV lines. Table and CSV rows both start in CellsOf, which
// settles what an ungraded file shows, and part over counterexamples, which Shown puts in quotes
// and Raw leaves bare. GradingCsvRow takes its cells from GradingCells and adds only separators
// and the line end. Nothing is kept between calls, so a CSV heading and its rows agree only if the
// caller passes the same dialect to each.
constexpr std::size_t kGap = 2;
constexpr std::string_view kCsvEnd = "\r\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::array<std::string_view, 6> kHeadings = {
    "fichero", "correcta", "nota", "acepta de más", "rechaza de más", "motivo"};
constexpr int kTenthsPerUnit = 10;

// A counterexample in a table: quoted, or λ; none empty.
std::string Shown(const std::optional<std::string>& line) {
  // No counterexample gives a blank cell and an empty one gives λ: two languages may differ on the
  // empty string itself, and the cases must not look alike.
  if (!line) {
    return {};
  }
  if (line->empty()) {
    return std::string(kEmptyString);
  }
  return "«" + Utf8FromCp437(*line) + "»";
}

// The same in a CSV field: as it is, or λ.
std::string Raw(const std::optional<std::string>& line) {
  if (!line) {
    return {};
  }
  return line->empty() ? std::string(kEmptyString) : Utf8FromCp437(*line);
}

std::string Counted(std::size_t count, std::string_view one,
                    std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// The cells of a row but the counterexamples, which the caller writes.
struct RowCells {
  std::string right;
  std::string mark;
  std::string reason;
};

RowCells CellsOf(const GradingRow& row, char decimal_separator) {
  // Without a grade the first two cells stay blank, so an unread file does not look like a wrong
  // answer; the failure takes the reason's place.
  if (!row.grade) {
    return {.right = {}, .mark = {}, .reason = row.failure};
  }
  // A grade may come without a mark; its cell is then blank, not a zero.
  return {.right = row.grade->right ? "sí" : "no",
          .mark = row.grade->mark_tenths
                      ? MarkText(*row.grade->mark_tenths, decimal_separator)
                      : std::string(),
          .reason = row.grade->reason};
}

void AppendField(std::string& out, std::string_view field, char separator) {
  // The field's start is noted before appending, since FinishCsvField is told where in `out` the
  // field begins.
  const std::size_t start = out.size();
  out += field;
  FinishCsvField(out, start, separator, false);
}

}  // namespace

std::string ComparisonText(const LanguageComparison& comparison,
                           std::string_view first_name,
                           std::string_view second_name) {
  const std::string first = VisibleText(first_name);
  const std::string second = VisibleText(second_name);
  if (comparison.status == ComparisonStatus::kEquivalent) {
    return first + " y " + second + " aceptan el mismo lenguaje\n";
  }
  std::string text;
  // Each counterexample gives its own line, and if neither is set the text is empty. The second
  // call swaps the names, because its line is accepted by the second side and rejected by the
  // first.
  const auto say = [&](const std::optional<std::string>& line,
                       std::string_view accepts, std::string_view rejects) {
    if (line) {
      text += std::string(accepts) + " acepta " +
              (line->empty() ? std::string(kEmptyString)
                             : "«" + Utf8FromCp437(*line) + "»") +
              " y " + std::string(rejects) + " no\n";
    }
  };
  say(comparison.first_only, first, second);
  say(comparison.second_only, second, first);
  return text;
}

std::string SideNameOfExpression(std::string_view expression) {
  return "la expresión «" + std::string(expression) + "»";
}

std::string MarkText(int tenths, char decimal_separator) {
  // 75 tenths give 7 and 5, so "7,5" or "7.5". Tenths must not be negative: the remainder would
  // bring its own sign after the separator.
  return std::to_string(tenths / kTenthsPerUnit) + decimal_separator +
         std::to_string(tenths % kTenthsPerUnit);
}

std::string GradingTableText(const std::vector<GradingRow>& rows) {
  std::vector<std::vector<std::string>> cells;
  cells.emplace_back(kHeadings.begin(), kHeadings.end());
  std::size_t right = 0;
  std::size_t graded = 0;
  for (const GradingRow& row : rows) {
    const RowCells shown = CellsOf(row, ',');
    cells.push_back({VisibleText(row.file), shown.right, shown.mark,
                     row.grade ? Shown(row.grade->accepts_too_much) : "",
                     row.grade ? Shown(row.grade->rejects_too_much) : "",
                     VisibleText(shown.reason)});
    // Only a graded row can count as right, so right <= graded <= rows and the subtractions below
    // cannot wrap. Five files with four graded and three right end in "5 ficheros: 3 correctos, 1
    // incorrecto, 1 sin leer".
    graded += row.grade.has_value();
    right += row.grade && row.grade->right;
  }
  return FormatColumns(cells, {Align::kLeft, Align::kLeft, Align::kRight},
                       kGap) +
         Counted(rows.size(), "fichero", "ficheros") + ": " +
         Counted(right, "correcto", "correctos") + ", " +
         Counted(graded - right, "incorrecto", "incorrectos") + ", " +
         Counted(rows.size() - graded, "sin leer", "sin leer") + "\n";
}

std::array<std::string_view, 6> GradingHeadings() { return kHeadings; }

std::array<std::string, 6> GradingCells(const GradingRow& row,
                                        char decimal_separator) {
  const RowCells cells = CellsOf(row, decimal_separator);
  // The file's name and the reason echo what came from outside: shown by
  // the one rule of every output.
  return {VisibleText(row.file),
          cells.right,
          cells.mark,
          row.grade ? Raw(row.grade->accepts_too_much) : "",
          row.grade ? Raw(row.grade->rejects_too_much) : "",
          VisibleText(cells.reason)};
}

std::string GradingCsvHeading(CsvDialect dialect) {
  const bool sheet = dialect == CsvDialect::kSpreadsheetEs;
  const char separator = sheet ? ';' : ',';
  std::string out(sheet ? kByteOrderMark : "");
  for (std::size_t i = 0; i < kHeadings.size(); ++i) {
    if (i > 0) {
      out += separator;
    }
    out += kHeadings[i];
  }
  return out += kCsvEnd;
}

std::string GradingCsvRow(const GradingRow& row, CsvDialect dialect) {
  const bool sheet = dialect == CsvDialect::kSpreadsheetEs;
  const char separator = sheet ? ';' : ',';
  std::string out;
  // The mark's decimal sign is the one the dialect does not put between fields: "," beside ";",
  // and "." beside ",".
  const std::array<std::string, 6> cells = GradingCells(row, sheet ? ',' : '.');
  for (std::size_t c = 0; c < cells.size(); ++c) {
    if (c > 0) {
      out += separator;
    }
    AppendField(out, cells[c], separator);
  }
  return out += kCsvEnd;
}

}  // namespace zorvelan
