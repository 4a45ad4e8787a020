// SPDX-License-Identifier: GPL-3.0-or-later
// The practice's report for a teacher: CSV rows appended to a file that
// many sessions share, as --lote --csv writes them (RFC 4180, UTF-8, CRLF
// record ends), or in the form a Spanish spreadsheet opens with a double
// click (";" between fields, a byte order mark at the file's start). A
// session writes a row when it starts, one per line practised and a
// summary when it ends; every row says who practised, on which automaton
// (its name and a short hash of its definition), with which version of the
// program and in which session. The first six columns are the ones the
// report has always had, so that older reports stay readable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "automaton/automaton_core_definition.hpp"
#include "step_mode/practice_tally.hpp"
#include "platform/append_file.hpp"
#include "platform/device.hpp"

namespace zorvelan {

enum class ReportForm : std::uint8_t {
  kCsv,          // "," between fields, no byte order mark
  kSpreadsheet,  // ";" between fields and a UTF-8 byte order mark
};

enum class ReportRowKind : std::uint8_t {
  kStart,    // "inicio": the session began
  kLine,     // "línea": one line practised
  kSummary,  // "resumen": the session's totals, when it ends
};

// What every row of one session carries.
struct ReportSession {
  std::string student;       // UTF-8
  std::uint32_t number = 0;  // 0 when the file could not be read for it
  std::string automaton;     // code page 437, as the main window names it
  std::string fingerprint;
  // With a teacher's set of lines: how many it holds.
  std::optional<std::uint32_t> exercise_count;
};

struct PracticeReportRow {
  CalendarDate date;
  TimeOfDay time;
  ReportRowKind kind = ReportRowKind::kLine;
  std::string line;  // code page 437, as typed; a line row's
  bool accepted = false;
  PracticeTally tally;  // a line row's marks
  // A line row's number in the teacher's set, when there is one.
  std::optional<std::uint32_t> exercise;
  SessionTally totals;  // a summary row's
  // A summary row's: how many of the set's lines were practised.
  std::uint32_t exercises_done = 0;
};

// The header row, its byte order mark first in the spreadsheet's form, and
// CRLF.
[[nodiscard]] std::string PracticeReportHeader(
    ReportForm form = ReportForm::kCsv);

// One row and CRLF: "2026-03-02T10:01:05,\" -12\",aceptada,5,4,3,línea,..."
// The local date and time in ISO 8601; for a line, the line quoted (and
// guarded as --lote guards it against a spreadsheet's formulas), the
// verdict, the steps asked, those answered right, the first wrong one
// (empty when none was); then the row's kind, the steps the line read and
// those read without asking (after Esc), the exercise's number and the
// set's size, the lines practised (a summary's), the student, the session,
// the automaton, its fingerprint and the program's version.
[[nodiscard]] std::string PracticeReportRowText(const PracticeReportRow& row,
                                                const ReportSession& session,
                                                ReportForm form);

// The form of a report that already has our header, whatever `wanted`
// says: rows are never mixed with another form's. `wanted` for a new or
// empty file, and for one that holds something else.
[[nodiscard]] ReportForm FormOfReport(std::string_view start,
                                      ReportForm wanted);

// The highest session number among the rows of `text` (a whole report in
// either form); 0 for none.
[[nodiscard]] std::uint32_t LastSessionNumber(std::string_view text);

// What goes at the end of the file as it stands: its header when it is
// empty, a line end when its last line has none (so that `rows` do not
// run on from it), then `rows`.
[[nodiscard]] std::string ReportAppendText(const FileSoFar& so_far,
                                           ReportForm form,
                                           std::string_view rows);

// Eight hexadecimal digits that name a definition: the FNV-1a hash of the
// table that --tabla --como-fichero writes for it, so that two reports on
// the same automaton show the same fingerprint.
[[nodiscard]] std::string DefinitionFingerprint(
    const AutomatonDefinition& definition);

// The error box's message for a report that could not be written, by the
// system's error number: the path not found, access denied, a read-only
// disk, or the write error of the disk for anything else.
[[nodiscard]] std::int16_t ReportErrorMessageCode(int error_number);

// The error box's message (for its title) and its words for a row of kind
// `kind` that was lost: the file, why, and what of the marks was not kept
// (code page 437).
struct ReportLoss {
  std::int16_t message_code = 0;
  std::string words;
};
[[nodiscard]] ReportLoss ReportLossOf(const std::string& path,
                                      const AppendOutcome& outcome,
                                      ReportRowKind kind);

}  // namespace zorvelan
