// SPDX-License-Identifier: GPL-3.0-or-later
// --lote --hoja: the verdicts as a spreadsheet workbook (.xlsx) rather than
// CSV, which a spreadsheet reads by guessing: there "007" became 7 and
// " -12 " became -12. In the workbook a line is a text cell whatever it
// holds, the line's number, value, error code and position are number
// cells, the header row stays in view, the columns are as wide as their
// cells, and the summary is a sheet of its own.
#pragma once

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

// Reads the inputs as WriteBatchTable does and writes the workbook to
// `out` once they are all read: its columns are the CSV's, with the same
// cells. Nothing is written when a read fails (kReadFailed, with no rows
// counted) or the workbook cannot be made (kWriteFailed, and `error` says
// why, in Spanish); a failed write to `out` is kWriteFailed with `error`
// empty.
[[nodiscard]] BatchResult WriteBatchWorkbook(
    std::span<const BatchInput> inputs, std::ostream& out, std::string& error,
    const AutomatonDefinition& definition = BuiltInDefinition());

}  // namespace zorvelan
