// SPDX-License-Identifier: GPL-3.0-or-later
// One field of --lote's CSV: quoted as RFC 4180 asks, and guarded against
// the spreadsheets that would run a field as a formula.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zorvelan {

// Whether a spreadsheet would take the field for a formula: it starts (past
// blanks) with "=", "@", a tab or a CR, or with a sign that something other
// than digits and blanks follows, as in "+A1" or "-1+1". A plain signed
// number ("-12", "+7") is a number to it and stays as it is.
[[nodiscard]] bool LooksLikeFormula(std::string_view field);

// Makes out[start..] one CSV field: a leading apostrophe when a spreadsheet
// would run it as a formula (the usual guard, which it shows as text), and
// quotes when it holds `separator`, a quote or a line end, or starts or
// ends in a blank that a reader would trim, or `quote` asks.
void FinishCsvField(std::string& out, std::size_t start, char separator,
                    bool quote);

}  // namespace zorvelan
