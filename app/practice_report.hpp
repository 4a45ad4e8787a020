// SPDX-License-Identifier: GPL-3.0-or-later
// The practice's report for a teacher: one CSV row per line practised
// (RFC 4180, UTF-8, CRLF record ends, as --lote --csv writes), appended to
// a file that gets a header row when it is new or empty.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "automaton/practice_tally.hpp"
#include "platform/device.hpp"

namespace zorvelan {

struct PracticeReportRow {
  CalendarDate date;
  TimeOfDay time;
  std::string line;  // code page 437, as typed
  bool accepted = false;
  PracticeTally tally;
};

// "fecha y hora,línea,veredicto,pasos,aciertos,primer fallo" and CRLF.
[[nodiscard]] std::string PracticeReportHeader();

// "2026-03-02T10:01:05,\" -12\",aceptada,5,4,3" and CRLF: the local date
// and time in ISO 8601, the line quoted (and guarded as --lote guards it
// against a spreadsheet's formulas), the verdict, the steps asked, those
// answered right, and the first wrong one, empty when none was.
[[nodiscard]] std::string PracticeReportRowText(const PracticeReportRow& row);

// The error box's message for a report that could not be written, by the
// system's error number: the path not found, access denied, a read-only
// disk, or the write error of the disk for anything else.
[[nodiscard]] std::int16_t ReportErrorMessageCode(int error_number);

}  // namespace zorvelan
