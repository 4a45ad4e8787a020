// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of --lote's table and CSV, and the text table's summary: pure
// formatting into a string, shared by every thread that formats a chunk.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/printing/batch_long_line.hpp"
#include "app/printing/batch_table.hpp"
#include "app/printing/batch_verdicts.hpp"
#include "automaton/automaton_core.hpp"

namespace zorvelan {

// A row's number as decimal digits, counted up in place: ten million rows
// would otherwise convert ten million numbers.
class RowNumber {
 public:
  explicit RowNumber(std::uint64_t first);
  void Next();
  [[nodiscard]] std::string_view digits() const {
    return {digits_.data() + start_, digits_.size() - start_};
  }

 private:
  std::array<char, 20> digits_;  // the last ones, from start_
  std::size_t start_ = 0;
};

// The name standard input ("-") has in the file column.
inline constexpr std::string_view kStandardInputName = "(entrada estándar)";

// The verdict's cell, "ACEPTA", "RECHAZA" or "NO VÁLIDA".
[[nodiscard]] std::string_view VerdictCellText(BatchVerdictKind kind);

// Counts one row's verdict where the summary counts it.
void CountVerdict(const BatchVerdict& verdict, BatchCounts& counts);

class BatchRows {
 public:
  // `file_width` is the file column's width in characters; 0 for none.
  BatchRows(BatchFormat format, CsvDialect csv, std::size_t file_width,
            const AutomatonDefinition& definition);

  // The width the file column needs for `name`, as the cell shows it.
  [[nodiscard]] static std::size_t FileWidth(std::string_view name);

  // The header row (and, for the spreadsheet's CSV, the byte order mark
  // before it).
  void AppendHeader(std::string& out) const;
  // What each of an input's rows starts with: its name in the file column,
  // when there is one.
  [[nodiscard]] std::string FileCell(std::string_view name) const;

  // A row for `line`, without its line ending; counted in `counts`.
  // `typed`: whether TypesAsItIs(line), for a caller that has looked.
  void AppendRow(std::string& out, std::string_view file_cell,
                 const RowNumber& number, std::string_view line,
                 BatchCounts& counts, bool typed) const;
  void AppendRow(std::string& out, std::string_view file_cell,
                 const RowNumber& number, std::string_view line,
                 BatchCounts& counts) const {
    AppendRow(out, file_cell, number, line, counts, TypesAsItIs(line));
  }
  // A row for a line judged as it was read.
  void AppendRow(std::string& out, std::string_view file_cell,
                 const RowNumber& number, const JudgedLine& line,
                 BatchCounts& counts) const;

  // The text table's summary lines, each after `indent` (nothing for CSV).
  void AppendSummary(std::string& out, const BatchCounts& counts,
                     std::string_view indent) const;
  // The summary's heading for one input among several, and for the total.
  void AppendSummaryHeading(std::string& out, std::string_view name) const;
  void AppendTotalHeading(std::string& out) const;

  // The reason cell of a row that is not accepted, as the CSV has it (the
  // workbook's too): the error's title or the automaton's reason, or why the
  // field would not take the line.
  void AppendReason(std::string& out, const BatchVerdict& verdict,
                    const ShownLine& shape) const;

 private:
  void AppendCells(std::string& out, std::string_view file_cell,
                   const RowNumber& number, const BatchVerdict& verdict,
                   std::string_view line, const JudgedLine* judged,
                   BatchCounts& counts) const;
  void AppendPlainTextRow(std::string& out, const RowNumber& number,
                          const BatchVerdict& verdict,
                          std::string_view line) const;
  [[nodiscard]] static std::size_t TailKey(const BatchVerdict& verdict,
                                           const ShownLine& shape);
  [[nodiscard]] std::size_t PlainTailKey(const BatchVerdict& verdict) const;
  // The tail made beforehand for a row like this one, if there is one.
  [[nodiscard]] const std::string* CachedTail(const BatchVerdict& verdict,
                                              const ShownLine& shape) const;
  void FillTails();
  void AppendTail(std::string& out, const BatchVerdict& verdict,
                  const ShownLine& shape) const;

  BatchFormat format_;
  char separator_;
  bool byte_order_mark_;
  std::size_t file_width_;
  const AutomatonDefinition& definition_;
  // A teacher's automaton: lines taken whole, rejections in words.
  bool plain_;
  // Its reasons, by state, twice: on a character, then at the end.
  std::vector<std::string> plain_reasons_;
  std::string invalid_number_title_;
  std::string out_of_range_title_;
  // The width of the line's column, quotes included.
  std::size_t line_width_;
  // The width of the value's or reason's column: a plain automaton's
  // reasons name its states, and the column is as wide as the longest.
  std::size_t result_width_;
  std::vector<std::string> tails_;        // by TailKey
  std::vector<std::string> plain_tails_;  // by PlainTailKey
};

}  // namespace zorvelan
