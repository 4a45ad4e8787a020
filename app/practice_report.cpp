// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/practice_report.hpp"

#include <cerrno>
#include <cstdio>

#include "app/printing/batch_csv_field.hpp"
#include "platform/cp437.hpp"

namespace zorvelan {
namespace {

// Builds a CSV report's header and rows as text, and turns a failed write's errno into an error
// box number. Header and row must keep the same six columns in the same order, since nothing else
// ties a value to its title. Both strings come back with their record end, ready to append.
constexpr char kSeparator = ',';
constexpr std::string_view kRecordEnd = "\r\n";

// The numbered messages of the error box.
constexpr std::int16_t kPathNotFound = 3;
constexpr std::int16_t kAccessDenied = 5;
constexpr std::int16_t kDiskWriteError = 101;
constexpr std::int16_t kWriteProtected = 150;

std::string IsoDateTime(const CalendarDate& date, const TimeOfDay& time) {
  char text[32];
  std::snprintf(
      text, sizeof text, "%04u-%02u-%02uT%02u:%02u:%02u",
      static_cast<unsigned>(date.year), static_cast<unsigned>(date.month),
      static_cast<unsigned>(date.day), static_cast<unsigned>(time.hours),
      static_cast<unsigned>(time.minutes), static_cast<unsigned>(time.seconds));
  return text;
}

}  // namespace

std::string PracticeReportHeader() {
  return "fecha y hora,línea,veredicto,pasos,aciertos,primer fallo" +
         std::string(kRecordEnd);
}

std::string PracticeReportRowText(const PracticeReportRow& row) {
  std::string out = IsoDateTime(row.date, row.time);
  out += kSeparator;
  // Taken after the separator and before the line is added, it tells FinishCsvField where this
  // field begins in a record that already holds the date.
  const std::size_t line_start = out.size();
  out += Utf8FromCp437(row.line);
  FinishCsvField(out, line_start, kSeparator, true);
  out += kSeparator;
  out += row.accepted ? "aceptada" : "rechazada";
  out += kSeparator + std::to_string(row.tally.asked);
  out += kSeparator + std::to_string(row.tally.right);
  out += kSeparator;
  // With no wrong step the field stays empty, but its separator is already written, so the row
  // still has six columns.
  if (row.tally.first_wrong) {
    out += std::to_string(*row.tally.first_wrong);
  }
  return out + std::string(kRecordEnd);
}

std::int16_t ReportErrorMessageCode(int error_number) {
  switch (error_number) {
    case ENOENT:
    case ENOTDIR:
      return kPathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
      return kAccessDenied;
    case EROFS:
      return kWriteProtected;
    // An errno without a case of its own, such as ENOSPC, becomes 101.
    default:
      return kDiskWriteError;
  }
}

}  // namespace zorvelan
