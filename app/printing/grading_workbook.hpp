// SPDX-License-Identifier: GPL-3.0-or-later
// --corregir --hoja: the rows as a spreadsheet workbook (.xlsx), as --lote
// --hoja gives its verdicts: a sheet «notas» with the CSV's columns, the
// mark a number cell, every other cell text as the CSV writes it, the
// header row in bold and in view, the columns as wide as their cells.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/printing/grading_text.hpp"

namespace zorvelan {

inline constexpr std::string_view kGradingSheetName = "notas";

// The workbook of `rows` to `out`. Empty when it was written; otherwise
// why not, in Spanish, or empty with `out` failed when the write failed.
[[nodiscard]] std::string WriteGradingWorkbook(
    const std::vector<GradingRow>& rows, std::ostream& out);

}  // namespace zorvelan
