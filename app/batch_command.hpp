// SPDX-License-Identifier: GPL-3.0-or-later
// --lote as the command line runs it: its FICHERO operands opened (none, or
// "-", is standard input), every one that cannot be read reported before a
// row is written, an input that is also the output refused, and the
// table's own read errors put into words.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "app/printing/batch_table.hpp"
#include "automaton/automaton_core.hpp"

namespace zorvelan {

struct BatchRequest {
  std::vector<std::string> names;  // the operands, in order
  BatchOptions options;
  // A workbook (.xlsx) instead of the table or the CSV of `options`.
  bool workbook = false;
};

// The exit code: 0 every line accepted, 1 some line rejected or not valid,
// 2 an input that cannot be read. A failed write leaves `out` failed for the
// caller to report.
[[nodiscard]] int RunBatch(const BatchRequest& request, std::istream& in,
                           std::ostream& out, std::ostream& err,
                           const AutomatonDefinition& definition);

}  // namespace zorvelan
