// SPDX-License-Identifier: GPL-3.0-or-later
// --lote --hoja: the verdicts as a spreadsheet workbook (.xlsx) rather than
// CSV, which a spreadsheet reads by guessing: there "007" became 7 and
// " -12 " became -12. In the workbook a line is a text cell whatever it
// holds, the line's number, value, error code and position are number
// cells, the header row stays in view, the columns are as wide as their
// cells, and the summary is a sheet of its own.
#pragma once

#include <cstdint>
#include <ostream>
#include <span>
#include <string>

#include "app/printing/batch_table.hpp"
#include "automaton/automaton_core.hpp"
#include "automaton/automaton_core_definition.hpp"

namespace zorvelan {

// The sheets' names: the rows on «líneas» (and «líneas 2», «líneas 3»...
// past a sheet's million rows), then the summary.
inline constexpr std::string_view kLinesSheetName = "líneas";
inline constexpr std::string_view kSummarySheetName = "resumen";

// The rows a spreadsheet's sheet holds.
inline constexpr std::uint32_t kWorkbookSheetRows = 1048576;

// Reads the inputs as WriteBatchTable does and writes the workbook to
// `out` once they are all read: its columns are the CSV's, with the same
// cells. Nothing is written when a read fails (kReadFailed, with no rows
// counted) or the workbook cannot be made (kWriteFailed, and `error` says
// why, in Spanish); a failed write to `out` is kWriteFailed with `error`
// empty.
//
// `sheet_rows` is the rows a lines sheet takes, its header among them, before
// the next begins: a spreadsheet's most, unless a test asks for fewer.
[[nodiscard]] BatchResult WriteBatchWorkbook(
    std::span<const BatchInput> inputs, std::ostream& out, std::string& error,
    const AutomatonDefinition& definition = BuiltInDefinition(),
    std::uint32_t sheet_rows = kWorkbookSheetRows);

}  // namespace zorvelan
