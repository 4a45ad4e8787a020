// SPDX-License-Identifier: GPL-3.0-or-later
// The workbook is made on one thread: its library writes a sheet's rows in
// order, one cell at a time. The cells' texts are the CSV's, made by the
// same rows.
#include "app/printing/batch_workbook.hpp"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "app/printing/batch_chunks.hpp"
#include "app/printing/batch_rows.hpp"
#include "app/printing/batch_verdicts.hpp"
#include "app/printing/text_columns.hpp"
#include "automaton/automaton_core_step.hpp"
#include "platform/workbook_file.hpp"

namespace zorvelan {
namespace {

// As the text table and the CSV read their inputs.
constexpr std::size_t kLongLineBytes = 4096;
constexpr std::uint64_t kChunkLines = 4096;
// A column is this much wider than its widest cell, so a cell's text does
// not touch the next.
constexpr double kColumnMargin = 2;

// One row of a lines sheet.
struct LineCells {
  // The line's number within its input, counted from the chunk's first_line; it starts afresh with
  // each input and does not restart when a new sheet begins.
  std::uint64_t number = 0;
  // Borrowed, like the shown text, and dereferenced by Add without a test, so it must be set
  // before the call.
  const BatchVerdict* verdict = nullptr;
  std::string_view shown;
  ShownLine shape;
};

// Lays the rows of all the inputs out on as many sheets as they need. The constructor fixes the
// headings and opens the first sheet, Add fills one row at a time, and SizeColumns comes last,
// when the widest cell of each column is known. The workbook and the rows object are held by
// reference and must outlive it.
class LinesSheets {
 public:
  LinesSheets(WorkbookFile& book, const BatchRows& rows, bool several,
              bool plain, std::uint32_t sheet_rows)
      : book_(book),
        rows_(rows),
        several_(several),
        plain_(plain),
        // A sheet holds its header and a row at least.
        sheet_rows_(
            std::clamp(sheet_rows, std::uint32_t{2}, WorkbookFile::kMaxRows)) {
    // The file column exists only with several inputs. Add tests the same flag before its first
    // cell; the two must agree, or every cell lands under its neighbour's heading.
    if (several) {
      headings_.emplace_back("fichero");
    }
    for (const std::string_view heading :
         {"número", "línea", "veredicto", "valor", "error", "motivo",
          "posición"}) {
      headings_.emplace_back(heading);
    }
    widths_.assign(headings_.size(), 0);
    // A heading counts as a cell, so a column with short cells or none still fits its title.
    for (std::size_t c = 0; c < headings_.size(); ++c) {
      widths_[c] = DisplayWidth(headings_[c]);
    }
    // Last, because it writes headings_ to the sheet, which must be complete by then.
    NewSheet();
  }

  void Add(std::string_view file_cell, const LineCells& line) {
    // The next sheet is opened only when a row needs it, so rows that exactly fill a sheet leave
    // no empty one behind. With sheet_rows_ 2, the header is row 0 and the first line row 1; row_
    // is then 2 and the second line starts a new sheet.
    if (row_ == sheet_rows_) {
      NewSheet();
    }
    std::uint16_t column = 0;
    if (several_) {
      Text(column++, file_cell);
    }
    Number(column++, static_cast<double>(line.number));
    Text(column++, line.shown);
    const BatchVerdict& verdict = *line.verdict;
    Text(column++, VerdictCellText(verdict.kind));
    // An automaton without the integer layer has no value or error number, so those cells stay
    // blank rather than showing a 0. The column advances whether or not a cell is written, which
    // keeps the later ones under their headings.
    if (verdict.kind == BatchVerdictKind::kAccepted && !plain_) {
      Number(column, verdict.value);
    }
    ++column;
    if (verdict.kind == BatchVerdictKind::kRejected && !plain_) {
      Number(column, verdict.error_code);
    }
    ++column;
    if (verdict.kind != BatchVerdictKind::kAccepted) {
      // AppendReason adds to what the string holds, so the last row's reason has to go first.
      reason_.clear();
      rows_.AppendReason(reason_, verdict, line.shape);
      Text(column, reason_);
    }
    ++column;
    const bool positioned = verdict.kind == BatchVerdictKind::kRejected ||
                            verdict.kind == BatchVerdictKind::kInternalError;
    // Position 0 stands for none, and its cell is left blank.
    if (positioned && verdict.position != 0) {
      Number(column, verdict.position);
    }
    ++row_;
  }

  // The columns' widths, known once every row is in.
  void SizeColumns() {
    // Every lines sheet gets the same widths, the widest cell over all of them, so the columns do
    // not shift from one sheet to the next.
    for (const std::size_t sheet : sheets_) {
      for (std::size_t c = 0; c < widths_.size(); ++c) {
        book_.SetColumnWidth(sheet, static_cast<std::uint16_t>(c),
                             static_cast<double>(widths_[c]) + kColumnMargin);
      }
    }
  }

 private:
  void NewSheet() {
    std::string name(kLinesSheetName);
    // The first sheet has the bare name. When the second is made sheets_ holds one entry, so the
    // suffix is 1 + 1, giving "líneas 2".
    if (!sheets_.empty()) {
      name += " " + std::to_string(sheets_.size() + 1);
    }
    sheet_ = book_.AddSheet(name);
    sheets_.push_back(sheet_);
    for (std::size_t c = 0; c < headings_.size(); ++c) {
      book_.WriteHeading(sheet_, 0, static_cast<std::uint16_t>(c),
                         headings_[c]);
    }
    book_.FreezeRows(sheet_, 1);
    row_ = 1;
  }

  void Text(std::uint16_t column, std::string_view text) {
    book_.WriteText(sheet_, row_, column, text);
    // Measured as displayed, not in bytes: "número" is seven bytes of UTF-8 but six characters.
    widths_[column] = std::max(widths_[column], DisplayWidth(text));
  }

  void Number(std::uint16_t column, double value) {
    book_.WriteNumber(sheet_, row_, column, value);
    // The width is that of the whole number's digits and sign: -12 takes 3. Converting the double
    // itself would count "-12.000000".
    widths_[column] =
        std::max(widths_[column],
                 std::to_string(static_cast<std::int64_t>(value)).size());
  }

  WorkbookFile& book_;
  const BatchRows& rows_;
  bool several_;
  bool plain_;
  std::uint32_t sheet_rows_;
  std::vector<std::string> headings_;
  // The widest cell so far in each column, parallel to headings_ and kept across sheets.
  std::vector<std::size_t> widths_;
  std::vector<std::size_t> sheets_;
  std::size_t sheet_ = 0;
  // The next row to write on the current sheet, counted from 0 with the header as row 0.
  std::uint32_t row_ = 0;
  std::string reason_;
};

// The summary's lines as the text table words them, "Aceptadas: 3", split
// into their label and their count: the words are the table's own.
std::vector<std::pair<std::string, std::uint64_t>> SummaryCounts(
    const BatchRows& text_rows, const BatchCounts& counts) {
  std::string text;
  text_rows.AppendSummary(text, counts, "");
  std::vector<std::pair<std::string, std::uint64_t>> lines;
  for (std::string_view rest = text; !rest.empty();) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    // A last line without a newline takes all that is left, which ends the loop.
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    // The last ": " is the one before the count, so a label may hold another. A line with none,
    // such as a blank one, carries no count and is passed over.
    const std::size_t colon = line.rfind(": ");
    if (colon == std::string_view::npos) {
      continue;
    }
    lines.emplace_back(std::string(line.substr(0, colon)),
                       std::stoull(std::string(line.substr(colon + 2))));
  }
  return lines;
}

// A row for each of the summary's lines, a column for each input (and the
// total, when there are several). The library writes a sheet row by row.
void WriteSummary(WorkbookFile& book, const BatchRows& text_rows,
                  const std::vector<std::string>& names,
                  const std::vector<BatchCounts>& counts,
                  const BatchCounts& total) {
  const std::size_t sheet = book.AddSheet(std::string(kSummarySheetName));
  std::vector<std::string> headings = names;
  std::vector<BatchCounts> columns = counts;
  // With a single input the total would only repeat its column.
  if (names.size() > 1) {
    headings.emplace_back("en total");
    columns.push_back(total);
  }
  // The total's lines hold every label any input's do; an input's lacks
  // the lines of counts that are 0 for it alone.
  const auto labels = SummaryCounts(text_rows, total);
  // Indexed by column, then by label. Cells start at 0, so a label missing from an input's own
  // summary shows as 0 there.
  std::vector<std::vector<std::uint64_t>> cells(
      columns.size(), std::vector<std::uint64_t>(labels.size(), 0));
  // Entry 0 is the label column, so input c has its width, and its cells, at c + 1.
  std::vector<std::size_t> widths(columns.size() + 1, 0);
  for (std::size_t c = 0; c < columns.size(); ++c) {
    widths[c + 1] = DisplayWidth(headings[c]);
    for (const auto& [label, count] : SummaryCounts(text_rows, columns[c])) {
      // Counts are placed by label, not by order: if the total lists A, B, C and this input only
      // A, C, its C must go to row index 2, not 1.
      const auto at = std::find_if(
          labels.begin(), labels.end(),
          [&label](const auto& line) { return line.first == label; });
      cells[c][static_cast<std::size_t>(at - labels.begin())] = count;
      widths[c + 1] = std::max(widths[c + 1], std::to_string(count).size());
    }
  }
  for (std::size_t c = 0; c < columns.size(); ++c) {
    book.WriteHeading(sheet, 0, static_cast<std::uint16_t>(c + 1), headings[c]);
  }
  for (std::size_t r = 0; r < labels.size(); ++r) {
    const auto row = static_cast<std::uint32_t>(r + 1);
    book.WriteText(sheet, row, 0, labels[r].first);
    widths[0] = std::max(widths[0], DisplayWidth(labels[r].first));
    for (std::size_t c = 0; c < columns.size(); ++c) {
      book.WriteNumber(sheet, row, static_cast<std::uint16_t>(c + 1),
                       static_cast<double>(cells[c][r]));
    }
  }
  for (std::size_t c = 0; c < widths.size(); ++c) {
    book.SetColumnWidth(sheet, static_cast<std::uint16_t>(c),
                        static_cast<double>(widths[c]) + kColumnMargin);
  }
  book.FreezeRows(sheet, 1);
}

}  // namespace

BatchResult WriteBatchWorkbook(std::span<const BatchInput> inputs,
                               std::ostream& out, std::string& error,
                               const AutomatonDefinition& definition,
                               std::uint32_t sheet_rows) {
  BatchResult result;
  // Emptied first, so that an empty text with kWriteFailed means that `out` refused the data, not
  // that the workbook could not be made.
  error.clear();
  WorkbookFile book;
  const bool several = inputs.size() > 1;
  const bool plain = !HasIntegerLayer(definition);
  // Two sets of rows for their wording alone: the CSV's gives each line's reason, the text table's
  // gives the summary's labels.
  const BatchRows rows(BatchFormat::kCsv, CsvDialect::kRfc4180, 0, definition);
  const BatchRows text_rows(BatchFormat::kText, CsvDialect::kRfc4180, 0,
                            definition);
  LinesSheets sheets(book, rows, several, plain, sheet_rows);
  std::vector<BatchCounts> input_counts(inputs.size());
  std::vector<std::string> names;
  std::string shown;
  BatchChunk chunk;
  // An error in the workbook stays in book.error(), so both loops test it and stop reading once
  // there is one; it is reported after them.
  for (std::size_t i = 0; i < inputs.size() && book.error().empty(); ++i) {
    std::string name;
    AppendShownText(name, inputs[i].name == "-"
                              ? kStandardInputName
                              : std::string_view(inputs[i].name));
    names.push_back(name);
    const std::string_view file_cell = several ? std::string_view(name) : "";
    ChunkReader reader(*inputs[i].stream, {.block_bytes = kBatchBlockBytes,
                                           .long_line_bytes = kLongLineBytes,
                                           .chunk_lines = kChunkLines});
    // The workbook is tested before Next, so that no further read is made, or waited for, once it
    // has failed.
    while (book.error().empty() && reader.Next(chunk)) {
      std::uint64_t number = chunk.first_line;
      if (chunk.long_line) {
        const JudgedLine& judged = *chunk.long_line;
        sheets.Add(file_cell, {.number = number++,
                               .verdict = &judged.verdict,
                               .shown = judged.shown,
                               .shape = judged.shape});
        CountVerdict(judged.verdict, input_counts[i]);
      }
      std::string_view rest = chunk.bytes;
      while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size()
                                                         : end + 1);
        // Only one CR is dropped, as part of a CRLF ending; any before it belong to the line and
        // are judged with it.
        if (!line.empty() && line.back() == '\r') {
          line.remove_suffix(1);
        }
        const BatchVerdict verdict = VerdictForLine(line, definition);
        // One buffer serves every line, so the view given to Add holds only until the next line is
        // shown.
        shown.clear();
        const ShownLine shape = AppendShownLine(shown, line);
        sheets.Add(file_cell, {.number = number++,
                               .verdict = &verdict,
                               .shown = shown,
                               .shape = shape});
        CountVerdict(verdict, input_counts[i]);
      }
    }
    // Next ends the loop in the same way at the input's end and at a failed read; failed() tells
    // them apart. Returning here comes before CopyTo, so `out` receives nothing.
    if (reader.failed()) {
      result.status = BatchStatus::kReadFailed;
      result.failed_input = i;
      return result;
    }
    result.counts += input_counts[i];
  }
  if (!book.error().empty()) {
    error = book.error();
    result.status = BatchStatus::kWriteFailed;
    return result;
  }
  // Only now are all the rows in and the widths final. The summary is added after the lines
  // sheets, and CopyTo is the one step that writes to `out`.
  sheets.SizeColumns();
  WriteSummary(book, text_rows, names, input_counts, result.counts);
  switch (book.CopyTo(out)) {
    case WorkbookStatus::kOk:
      break;
    case WorkbookStatus::kFailed:
      error = book.error();
      result.status = BatchStatus::kWriteFailed;
      break;
    case WorkbookStatus::kWriteFailed:
      result.status = BatchStatus::kWriteFailed;
      break;
  }
  return result;
}

}  // namespace zorvelan
