// --lote: the verdict on every line of a file or of standard input, as an
// aligned table with a summary or as CSV. The input is read and the table
// written in large blocks, so that a million lines take a moment.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <span>
#include <string>

#include "automaton/automaton_core.hpp"

namespace zorvelan {

enum class BatchFormat : std::uint8_t { kText, kCsv };

struct BatchCounts {
  std::uint64_t lines = 0;
  std::uint64_t accepted = 0;
  std::uint64_t invalid_number = 0;  // rejected with 106
  std::uint64_t out_of_range = 0;    // rejected with 201
  std::uint64_t internal_errors = 0;
  std::uint64_t not_valid = 0;  // lines the input field would not take
};

enum class BatchStatus : std::uint8_t { kOk, kReadFailed, kWriteFailed };

struct BatchResult {
  BatchCounts counts;
  // The rows stop at the last whole block read, and there is no summary.
  bool read_failed = false;
  BatchStatus status = BatchStatus::kOk;
  std::size_t failed_input = 0;  // index into inputs when kReadFailed
};

// Reads lines (ending in LF or CRLF; the last may have no ending) from `in`
// and writes a row for each to `out`, in UTF-8. The text table ends with a
// summary; CSV has a header row and the rows only (RFC 4180).
BatchResult WriteBatchTable(std::istream& in, std::ostream& out,
                            BatchFormat format,
                            const TransitionTableType& table = TransitionTable);

// The engine's entry point for several inputs and its options.
enum class CsvDialect : std::uint8_t { kRfc4180, kSpreadsheetEs };
struct BatchInput {
  std::string name;
  std::istream* stream;
};
struct BatchOptions {
  BatchFormat format = BatchFormat::kText;
  CsvDialect csv = CsvDialect::kRfc4180;
  unsigned threads = 0;  // 0: all cores; 1: one thread
};
BatchResult WriteBatchTable(
    std::span<const BatchInput> inputs, std::ostream& out,
    const BatchOptions& options,
    const TransitionTableType& table = TransitionTable);

// Whether every line was accepted; a rejected line, one the field would not
// take or a system error all count against it.
[[nodiscard]] constexpr bool AllAccepted(const BatchCounts& counts) {
  return counts.accepted == counts.lines;
}

}  // namespace zorvelan
