// The rows of --lote, built into one buffer that is written out in large
// blocks as it fills.
#include "app/batch_table.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <concepts>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "app/batch_verdicts.hpp"
#include "app/field_line.hpp"
#include "app/text_columns.hpp"
#include "messages/error_messages.hpp"
#include "platform/cp437.hpp"

namespace zorvelan {
namespace {

// Both the size of each read and the fill at which RowWriter writes its buffer out.
constexpr std::size_t kBlockBytes = std::size_t{1} << 16;
constexpr std::string_view kGap = "  ";
constexpr std::string_view kCsvEnd = "\r\n";  // RFC 4180 ends records so

// Widths of the text table's columns, in characters: the number grows past
// its width when it must, a line past the field's length and a long reason
// push the rest of their row along.
constexpr std::size_t kNumberWidth = 5;
constexpr std::size_t kLineWidth = kFieldLength + 2;  // and its quotes
constexpr std::size_t kVerdictWidth = 9;              // "NO VÁLIDA"
constexpr std::size_t kResultWidth = 29;  // "106 Formato Numérico Inválido"

constexpr std::string_view kAccepted = "ACEPTA";
constexpr std::string_view kRejected = "RECHAZA";
constexpr std::string_view kNotValid = "NO VÁLIDA";
constexpr std::string_view kSystemError = "ERROR DEL SISTEMA";

template <std::integral Number>
void AppendNumber(std::string& out, Number number) {
  // The longest 64-bit integer takes 20 characters in decimal, sign included, so to_chars has room
  // enough and its error code is not looked at.
  std::array<char, 24> digits{};
  const auto end =
      std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
  out.append(digits.data(), end);
}

// Compares before subtracting because the sizes are unsigned: text at or past the width gets no
// padding instead of a huge count.
void Pad(std::string& out, std::size_t shown, std::size_t width) {
  if (shown < width) {
    out.append(width - shown, ' ');
  }
}

// Pads by characters and not by bytes: "línea" takes six bytes in UTF-8 but five columns.
void AppendPadded(std::string& out, std::string_view cell, std::size_t width) {
  out += cell;
  Pad(out, DisplayWidth(cell), width);
}

// A CSV field, quoted when it holds what would end it or be trimmed.
void AppendCsvField(std::string& out, std::string_view field, bool quote) {
  quote = quote || field.find_first_of(",\"\r\n") != std::string_view::npos ||
          (!field.empty() && (field.front() == ' ' || field.back() == ' '));
  if (!quote) {
    out += field;
    return;
  }
  out += '"';
  // A quote inside the field is doubled, so 5"3 is written as "5""3".
  for (const char c : field) {
    if (c == '"') {
      out += '"';
    }
    out += c;
  }
  out += '"';
}

// Turns verdicts into rows and keeps the tallies. The constructor buffers the header, Row is
// called once per line in input order, Summary after the last one, and Flush must come at the end,
// since the destructor writes nothing. The counts belong to the caller and must outlive the
// writer, which updates them as it goes.
class RowWriter {
 public:
  RowWriter(std::ostream& out, BatchFormat format, BatchCounts& counts)
      : out_(out), format_(format), counts_(counts) {
    // The two titles are converted once here, so that a row rejected with either code only copies
    // it.
    invalid_number_title_ = ErrorText(kInvalidNumberCode);
    out_of_range_title_ = ErrorText(kRangeErrorCode);
    // Row tests the size after adding its row, so the buffer passes one block by up to a row; the
    // second block is room for that without reallocating.
    buffer_.reserve(2 * kBlockBytes);
    if (format_ == BatchFormat::kCsv) {
      buffer_ += "número,línea,veredicto,valor o error,posición";
      buffer_ += kCsvEnd;
    } else {
      // Right-aligned like the numbers below it: three characters in a width of five leave two
      // spaces. The subtraction needs a title no wider than its column.
      buffer_.append(kNumberWidth - DisplayWidth("n.º"), ' ');
      buffer_ += "n.º";
      buffer_ += kGap;
      AppendPadded(buffer_, "línea", kLineWidth);
      buffer_ += kGap;
      AppendPadded(buffer_, "veredicto", kVerdictWidth);
      buffer_ += kGap;
      AppendPadded(buffer_, "valor o error", kResultWidth);
      buffer_ += kGap;
      buffer_ += "posición\n";
    }
  }

  void Row(std::string_view line, const BatchVerdict& verdict) {
    // Raised before the row is built because the count is also the row's number, which starts at
    // 1.
    ++counts_.lines;
    Count(verdict);
    result_.clear();
    // This text stands for the five kinds below that do not replace it, and a position left at 0
    // is not printed.
    std::string_view verdict_text = kNotValid;
    std::uint16_t position = 0;
    switch (verdict.kind) {
      case BatchVerdictKind::kAccepted:
        verdict_text = kAccepted;
        AppendNumber(result_, verdict.value);
        break;
      case BatchVerdictKind::kRejected:
        verdict_text = kRejected;
        SetResultToErrorTitle(verdict.error_code);
        position = verdict.position;
        break;
      case BatchVerdictKind::kInternalError:
        verdict_text = kRejected;
        result_ = kSystemError;
        position = verdict.position;
        break;
      case BatchVerdictKind::kTooLong:
        result_ = "tiene ";
        AppendNumber(result_, verdict.length);
        result_ += " caracteres; el campo admite ";
        AppendNumber(result_, kFieldLength);
        break;
      case BatchVerdictKind::kEmpty:
        result_ = "vacía o solo blancos: el programa terminaría";
        break;
      case BatchVerdictKind::kNotUtf8:
        Character(verdict, " no es UTF-8 válido");
        break;
      case BatchVerdictKind::kNoCp437Code:
        Character(verdict, " falta en la página de códigos 437");
        break;
      case BatchVerdictKind::kNotTyped:
        Character(verdict, " no se puede escribir en el campo");
        break;
    }
    if (format_ == BatchFormat::kCsv) {
      shown_.clear();
      AppendShownLine(shown_, line);
      AppendNumber(buffer_, counts_.lines);
      buffer_ += ',';
      // Quoted even when nothing in it asks for it, so an empty line shows as "" and not as
      // nothing between two commas.
      AppendCsvField(buffer_, shown_, true);
      buffer_ += ',';
      AppendCsvField(buffer_, verdict_text, false);
      buffer_ += ',';
      AppendCsvField(buffer_, result_, false);
      buffer_ += ',';
      if (position != 0) {
        AppendNumber(buffer_, position);
      }
      buffer_ += kCsvEnd;
    } else {
      // The digits go in first and the padding is inserted before them: 42 has two digits, so
      // three spaces go in at `start`. From 100000 on there is no padding and the row moves right.
      const std::size_t start = buffer_.size();
      AppendNumber(buffer_, counts_.lines);
      const std::size_t digits = buffer_.size() - start;
      if (digits < kNumberWidth) {
        buffer_.insert(start, kNumberWidth - digits, ' ');
      }
      buffer_ += kGap;
      buffer_ += '"';
      // The 2 is for the quotes around the line.
      const std::size_t shown = AppendShownLine(buffer_, line) + 2;
      buffer_ += '"';
      Pad(buffer_, shown, kLineWidth);
      buffer_ += kGap;
      AppendPadded(buffer_, verdict_text, kVerdictWidth);
      buffer_ += kGap;
      // The result is padded only when a position follows it, so the other rows end without
      // trailing spaces.
      if (position != 0) {
        AppendPadded(buffer_, result_, kResultWidth);
        buffer_ += kGap;
        AppendNumber(buffer_, position);
      } else {
        buffer_ += result_;
      }
      buffer_ += '\n';
    }
    if (buffer_.size() >= kBlockBytes) {
      Flush();
    }
  }

  void Summary() {
    if (format_ == BatchFormat::kCsv) {
      return;
    }
    buffer_ += '\n';
    SummaryLine("Líneas", counts_.lines);
    SummaryLine("Aceptadas", counts_.accepted);
    SummaryLine("Rechazadas por el error 106", counts_.invalid_number);
    SummaryLine("Rechazadas por el error 201", counts_.out_of_range);
    if (counts_.internal_errors > 0) {
      SummaryLine("Rechazadas por ERROR DEL SISTEMA", counts_.internal_errors);
    }
    SummaryLine("No válidas (el campo de entrada no las toma)",
                counts_.not_valid);
  }

  // Clearing keeps the buffer's capacity for the next rows. A failed write shows only in the
  // stream's state, which is left for the caller to test.
  void Flush() {
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
  }

 private:
  static std::string ErrorText(std::uint16_t code) {
    return std::to_string(code) + " " +
           Utf8FromCp437(ErrorMessageTitle(static_cast<std::int16_t>(code)));
  }

  // Assigned, not returned, so that a row reuses result_'s buffer.
  void SetResultToErrorTitle(std::uint16_t code) {
    if (code == kInvalidNumberCode) {
      result_ = invalid_number_title_;
    } else if (code == kRangeErrorCode) {
      result_ = out_of_range_title_;
    } else {
      result_ = ErrorText(code);
    }
  }

  // Each row adds to exactly one of these counters, so together they sum to `lines`; AllAccepted
  // relies on that when it compares `accepted` with `lines` alone.
  void Count(const BatchVerdict& verdict) {
    switch (verdict.kind) {
      case BatchVerdictKind::kAccepted:
        ++counts_.accepted;
        break;
      case BatchVerdictKind::kRejected:
        if (verdict.error_code == kRangeErrorCode) {
          ++counts_.out_of_range;
        } else {
          ++counts_.invalid_number;
        }
        break;
      case BatchVerdictKind::kInternalError:
        ++counts_.internal_errors;
        break;
      default:
        ++counts_.not_valid;
        break;
    }
  }

  void Character(const BatchVerdict& verdict, std::string_view what) {
    result_ = "el carácter ";
    AppendNumber(result_, verdict.char_position);
    result_ += what;
  }

  void SummaryLine(std::string_view label, std::uint64_t count) {
    buffer_ += label;
    buffer_ += ": ";
    AppendNumber(buffer_, count);
    buffer_ += '\n';
  }

  std::ostream& out_;
  BatchFormat format_;
  BatchCounts& counts_;
  std::string buffer_;
  std::string result_;
  std::string shown_;
  std::string invalid_number_title_;
  std::string out_of_range_title_;
};

}  // namespace

BatchResult WriteBatchTable(std::istream& in, std::ostream& out,
                            BatchFormat format,
                            const TransitionTableType& table) {
  BatchResult result;
  RowWriter rows(out, format, result.counts);
  const auto row = [&](std::string_view line) {
    // Drops the CR of a CRLF ending, and no more than one. Doing it on the joined line also covers
    // a block that ends between CR and LF, when the CR is the last byte of `pending`.
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    rows.Row(line, VerdictForLine(line, table));
  };
  std::vector<char> block(kBlockBytes);
  std::string pending;  // a line that runs on into the next block
  // A short last read sets the fail bit along with end of file, but gcount still tells how many
  // bytes came, so they are handled before the loop ends.
  while (in) {
    in.read(block.data(), static_cast<std::streamsize>(block.size()));
    // A failed read loses the block it was reading.
    if (in.bad()) {
      result.read_failed = true;
      break;
    }
    std::string_view data(block.data(), static_cast<std::size_t>(in.gcount()));
    while (!data.empty()) {
      const std::size_t end = data.find('\n');
      if (end == std::string_view::npos) {
        pending += data;
        break;
      }
      // A line inside one block is passed as a view, without a copy. One that crosses blocks is
      // joined first: "12" ending one block and "3" with its LF opening the next make the single
      // line "123".
      if (pending.empty()) {
        row(data.substr(0, end));
      } else {
        pending += data.substr(0, end);
        row(pending);
        pending.clear();
      }
      data.remove_prefix(end + 1);
    }
  }
  // After a failed read the line in `pending` may be cut short, so it gets no verdict, though the
  // finished rows are still written below. An input that ends in LF leaves `pending` empty and
  // gets no extra row.
  if (!result.read_failed) {
    if (!pending.empty()) {
      row(pending);
    }
    rows.Summary();
  }
  rows.Flush();
  // Empties the stream's own buffer, so that a write error shows in `out` before the overload
  // below tests it.
  out.flush();
  return result;
}

// Each input in turn, one table after another.
BatchResult WriteBatchTable(std::span<const BatchInput> inputs,
                            std::ostream& out, const BatchOptions& options,
                            const TransitionTableType& table) {
  BatchResult result;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    // Each call has its own RowWriter, so the header, the numbering from 1 and the text summary
    // are repeated for every input.
    const BatchResult one =
        WriteBatchTable(*inputs[i].stream, out, options.format, table);
    // Added before the failures are looked at, so that the rows of an input that broke off are in
    // the total RunBatch reports.
    result.counts.lines += one.counts.lines;
    result.counts.accepted += one.counts.accepted;
    result.counts.invalid_number += one.counts.invalid_number;
    result.counts.out_of_range += one.counts.out_of_range;
    result.counts.internal_errors += one.counts.internal_errors;
    result.counts.not_valid += one.counts.not_valid;
    // Tested ahead of the read failure, so it wins when both happen, and no further input is read
    // once rows cannot be written.
    if (!out) {
      result.status = BatchStatus::kWriteFailed;
      break;
    }
    if (one.read_failed) {
      result.status = BatchStatus::kReadFailed;
      result.failed_input = i;
      break;
    }
  }
  return result;
}

}  // namespace zorvelan
