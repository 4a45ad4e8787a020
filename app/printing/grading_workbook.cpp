// SPDX-License-Identifier: GPL-3.0-or-later
// The rows are few, one per student: they are all in before the workbook is
// made, on one thread.
#include "app/printing/grading_workbook.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

#include "app/printing/text_columns.hpp"
#include "platform/workbook_file.hpp"

namespace zorvelan {
namespace {

// A column is this much wider than its widest cell.
constexpr double kColumnMargin = 2;
constexpr double kTenthsPerUnit = 10;
constexpr std::uint16_t kMarkColumn = 2;

}  // namespace

std::string WriteGradingWorkbook(const std::vector<GradingRow>& rows,
                                 std::ostream& out) {
  WorkbookFile book;
  const std::size_t sheet = book.AddSheet(std::string(kGradingSheetName));
  const std::array<std::string_view, 6> headings = GradingHeadings();
  std::array<std::size_t, 6> widths{};
  for (std::uint16_t c = 0; c < headings.size(); ++c) {
    book.WriteHeading(sheet, 0, c, headings[c]);
    widths[c] = DisplayWidth(headings[c]);
  }
  book.FreezeRows(sheet, 1);
  std::uint32_t row = 1;
  for (const GradingRow& graded : rows) {
    const std::array<std::string, 6> cells = GradingCells(graded, ',');
    for (std::uint16_t c = 0; c < cells.size(); ++c) {
      if (c == kMarkColumn && graded.grade && graded.grade->mark_tenths) {
        book.WriteNumber(sheet, row, c,
                         *graded.grade->mark_tenths / kTenthsPerUnit);
      } else if (!cells[c].empty()) {
        book.WriteText(sheet, row, c, cells[c]);
      }
      widths[c] = std::max(widths[c], DisplayWidth(cells[c]));
    }
    ++row;
  }
  for (std::uint16_t c = 0; c < widths.size(); ++c) {
    book.SetColumnWidth(sheet, c,
                        static_cast<double>(widths[c]) + kColumnMargin);
  }
  const WorkbookStatus status = book.CopyTo(out);
  return status == WorkbookStatus::kFailed ? book.error() : std::string();
}

}  // namespace zorvelan
