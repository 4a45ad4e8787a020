// SPDX-License-Identifier: GPL-3.0-or-later
// --lote: the verdict on every line of one or more inputs (files or
// standard input), as an aligned table with a summary or as CSV. Each input
// is read in blocks and cut into chunks of whole lines, the chunks' rows
// are formatted on several threads and written in the order read (to a
// regular file, each at its own place, on several threads too), so the
// memory in use stays bounded by the chunks whatever the input. What a pipe
// or a terminal has given is judged and written out before the next read
// waits for more.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>
#include <span>
#include <string>

#include "automaton/automaton_core.hpp"
#include "automaton/automaton_core_definition.hpp"

namespace zorvelan {

enum class BatchFormat : std::uint8_t { kText, kCsv };

// kRfc4180: "," between fields, for scripts. kSpreadsheetEs: ";" between
// fields and a UTF-8 byte order mark first, as a spreadsheet in a Spanish
// locale expects of a file opened with a double click (it takes "," for
// the decimal comma, and guesses another encoding without the mark).
enum class CsvDialect : std::uint8_t { kRfc4180, kSpreadsheetEs };

struct BatchCounts {
  std::uint64_t lines = 0;
  std::uint64_t accepted = 0;
  std::uint64_t invalid_number = 0;  // rejected with 106
  std::uint64_t out_of_range = 0;    // rejected with 201
  std::uint64_t internal_errors = 0;
  std::uint64_t not_valid = 0;  // lines the input field would not take

  BatchCounts& operator+=(const BatchCounts& other);
};

// One input: `name` is shown in the file column when there are several
// ("-" shows as standard input). The stream's read reports a failure by
// setting badbit, as a stream does when its buffer throws.
struct BatchInput {
  std::string name;
  std::istream* stream = nullptr;
};

struct BatchOptions {
  BatchFormat format = BatchFormat::kText;
  CsvDialect csv = CsvDialect::kRfc4180;
  unsigned threads = 0;  // 0: all cores; 1: one thread
  // Every chunk's rows written out at once, not when a buffer fills: for a
  // terminal, where each row is to be seen as soon as it is made.
  bool rows_at_once = false;
};

enum class BatchStatus : std::uint8_t { kOk, kReadFailed, kWriteFailed };

struct BatchResult {
  BatchCounts counts;  // in total
  BatchStatus status = BatchStatus::kOk;
  std::size_t failed_input = 0;  // index into the inputs when kReadFailed
};

// The inputs are read in blocks of at most this many bytes, each what the
// input has at the time; a read that fails loses the line it cut (and the
// rest of a file's block), and the rows stop after those of the lines
// before, with no summary.
inline constexpr std::size_t kBatchBlockBytes = std::size_t{1} << 16;

// Reads lines (ending in LF or CRLF; the last may have no ending; a byte
// order mark at an input's start is skipped) from each input in turn and
// writes a row for each to `out`, in UTF-8. The text table ends with a
// summary, per input and in total when there are several; CSV has a
// header row and the rows only. Every block written is checked: at the
// first that fails, reading stops (kWriteFailed). The caller flushes `out`.
// When `out` writes a regular file (not to append), the chunks are written
// at their places on several threads; the file ends the same.
BatchResult WriteBatchTable(
    std::span<const BatchInput> inputs, std::ostream& out,
    const BatchOptions& options,
    const AutomatonDefinition& definition = BuiltInDefinition());

// Whether every line was accepted; a rejected line, one the field would not
// take or a system error all count against it.
[[nodiscard]] constexpr bool AllAccepted(const BatchCounts& counts) {
  return counts.accepted == counts.lines;
}

}  // namespace zorvelan
