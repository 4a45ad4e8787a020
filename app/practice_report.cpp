// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/practice_report.hpp"

#include <cerrno>
#include <cstdio>
#include <vector>

#include "app/printing/batch_csv_field.hpp"
#include "app/program_version.hpp"
#include "automaton/files/definition_table.hpp"
#include "platform/cp437.hpp"
#include "platform/system_error_text.hpp"
#include "platform/utf8.hpp"

namespace zorvelan {
namespace {

// Records() skips "\r" outside quotes, so it reads rows ending in this and rows ending in a bare
// "\n" alike.
constexpr std::string_view kRecordEnd = "\r\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The columns, the first six as the report has always had them.
constexpr std::string_view kReportColumns[] = {
    "fecha y hora", "línea",  "veredicto",    "pasos",         "aciertos",
    "primer fallo", "fila",   "pasos leídos", "sin preguntar", "ejercicio",
    "de",           "líneas", "alumno",       "sesión",        "autómata",
    "huella",       "versión"};
// The index of "sesión" in kReportColumns, counting from 0. LastSessionNumber reads the session's
// number there, so it must change if a column is put before it, and so must the order of fields in
// PracticeReportRowText.
constexpr std::size_t kSessionColumn = 13;

// The numbered messages of the error box.
constexpr std::int16_t kPathNotFound = 3;
constexpr std::int16_t kAccessDenied = 5;
constexpr std::int16_t kDiskWriteError = 101;
constexpr std::int16_t kWriteProtected = 150;
// The most of a path the box shows: its end, where the file's name is.
constexpr std::size_t kShownPathLength = 40;

// The starting value and multiplier of the 32-bit FNV-1a hash. Changing either changes every
// fingerprint, and new rows would no longer match those already in a report.
constexpr std::uint32_t kFnvOffset = 2166136261u;
constexpr std::uint32_t kFnvPrime = 16777619u;

char SeparatorOf(ReportForm form) {
  return form == ReportForm::kSpreadsheet ? ';' : ',';
}

std::string IsoDateTime(const CalendarDate& date, const TimeOfDay& time) {
  char text[32];
  std::snprintf(
      text, sizeof text, "%04u-%02u-%02uT%02u:%02u:%02u",
      static_cast<unsigned>(date.year), static_cast<unsigned>(date.month),
      static_cast<unsigned>(date.day), static_cast<unsigned>(time.hours),
      static_cast<unsigned>(time.minutes), static_cast<unsigned>(time.seconds));
  return text;
}

std::string_view KindText(ReportRowKind kind) {
  switch (kind) {
    case ReportRowKind::kStart:
      return "inicio";
    case ReportRowKind::kLine:
      return "línea";
    case ReportRowKind::kSummary:
      return "resumen";
  }
  return "";
}

// Fields joined by the form's separator, text fields finished as CSV asks.
class RowBuilder {
 public:
  explicit RowBuilder(ReportForm form) : separator_(SeparatorOf(form)) {}

  // Written without quoting or guarding, so only for fields known to hold no separator, quote or
  // line end: numbers, dates and fixed words.
  void Plain(std::string_view field) {
    Start();
    out_ += field;
  }
  void Number(std::uint64_t value) { Plain(std::to_string(value)); }
  // No value gives an empty field, not a 0, so "no first mistake" differs from a number, and the
  // columns after it keep their places.
  void MaybeNumber(const std::optional<std::uint64_t>& value) {
    Plain(value ? std::to_string(*value) : std::string());
  }
  // Text from outside (a line, a name): quoted when it must be, or always,
  // and guarded against a spreadsheet's formulas.
  void Text(std::string_view utf8, bool quote = false) {
    Start();
    // Taken after Start() has written the separator, so that FinishCsvField works on this field
    // alone and leaves those before it as they are.
    const std::size_t start = out_.size();
    out_ += utf8;
    FinishCsvField(out_, start, separator_, quote);
  }
  std::string Finish() { return out_ + std::string(kRecordEnd); }

 private:
  void Start() {
    if (!first_) {
      out_ += separator_;
    }
    first_ = false;
  }

  char separator_;
  // A flag, rather than a test for an empty `out_`, because the first field may itself be empty
  // and the second still needs its separator.
  bool first_ = true;
  std::string out_;
};

// The fields of each record of a report, quoted fields unquoted; a record
// ends at a line end outside quotes.
std::vector<std::vector<std::string>> Records(std::string_view text,
                                              char separator) {
  // There is at least one record with one field at all times, so back() is valid on both levels
  // even for an empty text.
  std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    std::vector<std::string>& record = records.back();
    if (quoted) {
      // Inside quotes a doubled quote stands for one: "a""b" in quotes reads a"b. The ++i passes
      // over the second, which would otherwise close the field.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        record.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        // Separators and line ends inside quotes land here as plain text, so a line the student
        // typed with a ";" does not shift the columns after it.
        record.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == separator) {
      record.emplace_back();
    } else if (c == '\n') {
      // A text that ends in a line end leaves a last record of one empty field; LastSessionNumber
      // passes over it as too short.
      records.emplace_back(1);
    } else if (c != '\r') {
      record.back() += c;
    }
  }
  return records;
}

// A path as the box can show it: code page 437, control characters as
// "?", and a long one by its end.
std::string ShownText(std::string_view path, std::size_t longest) {
  // Holds one byte per character in code page 437, so the length compared with `longest` below is
  // in characters shown.
  std::string shown;
  const bool utf8 = ForEachUtf8(path, [&shown](char32_t code_point) {
    const bool control = code_point < 0x20 || code_point == 0x7F ||
                         (code_point >= 0x80 && code_point < 0xA0);
    shown.push_back(static_cast<char>(
        control ? '?' : Cp437FromCodePoint(code_point).value_or('?')));
  });
  // The pass may have added characters before it met the bad byte, so it starts again, keeping
  // printable ASCII and showing each other byte as "?".
  if (!utf8) {
    shown.clear();
    for (const char c : path) {
      const auto byte = static_cast<unsigned char>(c);
      shown.push_back(byte >= 0x20 && byte < 0x7F ? c : '?');
    }
  }
  if (shown.size() > longest) {
    // The dots count towards the limit: with `longest` 40, the last 37 characters follow "...".
    // `longest` must be at least 3, or the subtraction wraps round.
    shown = "..." + shown.substr(shown.size() - (longest - 3));
  }
  return shown;
}

}  // namespace

std::string PracticeReportHeader(ReportForm form) {
  // The mark belongs to the file's start, so only the header carries it; rows are appended without
  // one.
  std::string header =
      form == ReportForm::kSpreadsheet ? std::string(kByteOrderMark) : "";
  bool first = true;
  for (const std::string_view column : kReportColumns) {
    if (!first) {
      header += SeparatorOf(form);
    }
    first = false;
    header += column;
  }
  return header + std::string(kRecordEnd);
}

// Writes one row for any of the three kinds. Each branch must write the same number of fields,
// empty where the kind has nothing to say, because a column's meaning is only its place; 17 in
// all, in the order of kReportColumns.
std::string PracticeReportRowText(const PracticeReportRow& row,
                                  const ReportSession& session,
                                  ReportForm form) {
  RowBuilder out(form);
  out.Plain(IsoDateTime(row.date, row.time));
  const bool line = row.kind == ReportRowKind::kLine;
  const bool summary = row.kind == ReportRowKind::kSummary;
  if (line) {
    // Always quoted, since this is whatever the student typed; the row's text is UTF-8 while the
    // line is kept in code page 437.
    out.Text(Utf8FromCp437(row.line), true);
    out.Plain(row.accepted ? "aceptada" : "rechazada");
    out.Number(row.tally.asked);
    out.Number(row.tally.right);
    out.MaybeNumber(row.tally.first_wrong);
  } else {
    out.Plain("");
    out.Plain("");
    // A summary puts the session's totals in the columns where a line puts its own count, so
    // adding up the whole column counts each step twice unless "fila" is looked at.
    out.Plain(summary ? std::to_string(row.totals.asked) : "");
    out.Plain(summary ? std::to_string(row.totals.right) : "");
    out.Plain("");
  }
  out.Plain(KindText(row.kind));
  if (line) {
    out.Number(row.tally.steps);
    out.Number(row.tally.skipped());
    out.MaybeNumber(row.exercise);
  } else if (summary) {
    out.Number(row.totals.steps);
    out.Number(row.totals.skipped);
    // Without a list of exercises the field is empty, as is "de" after it; a 0 is written only
    // when there was a list and none was done.
    out.Plain(session.exercise_count ? std::to_string(row.exercises_done) : "");
  } else {
    out.Plain("");
    out.Plain("");
    out.Plain("");
  }
  out.MaybeNumber(session.exercise_count);
  out.Plain(summary ? std::to_string(row.totals.lines) : "");
  out.Text(session.student);
  // 0 means the session has no number, in keeping with LastSessionNumber, which returns 0 when it
  // finds none.
  out.Plain(session.number == 0 ? "" : std::to_string(session.number));
  out.Text(Utf8FromCp437(session.automaton));
  out.Plain(session.fingerprint);
  out.Plain(kProgramVersion);
  return out.Finish();
}

// Rows added to a report must use the separator it began with, whatever form is asked for now.
// `wanted` decides only when the start is neither header, as in an empty file.
ReportForm FormOfReport(std::string_view start, ReportForm wanted) {
  const std::string spreadsheet =
      PracticeReportHeader(ReportForm::kSpreadsheet);
  // The first column's name and its separator tell the form, whatever
  // columns an older report's header has after it.
  const std::string first(kReportColumns[0]);
  if (start.starts_with(std::string(kByteOrderMark) + first + ";")) {
    return ReportForm::kSpreadsheet;
  }
  if (start.starts_with(first + ",")) {
    return ReportForm::kCsv;
  }
  return wanted;
}

// The highest number in the file, not the one in its last row, so rows put in another order do not
// lead to a number being used twice.
std::uint32_t LastSessionNumber(std::string_view text) {
  const char separator =
      FormOfReport(text, ReportForm::kCsv) == ReportForm::kSpreadsheet ? ';'
                                                                       : ',';
  std::uint32_t last = 0;
  for (const std::vector<std::string>& record : Records(text, separator)) {
    // Rows from a report with fewer columns have no session to read.
    if (record.size() <= kSessionColumn) {
      continue;
    }
    const std::string& field = record[kSessionColumn];
    std::uint64_t number = 0;
    // The header's "sesión" fails the digits test. At most nine digits are taken, so the largest
    // value, 999999999, fits in 32 bits.
    bool digits = !field.empty() && field.size() < 10;
    for (const char c : field) {
      digits = digits && c >= '0' && c <= '9';
      number = number * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (digits && number > last) {
      last = static_cast<std::uint32_t>(number);
    }
  }
  return last;
}

// `so_far` must describe the file as it is when the text is appended: a size of 0 is what brings
// in the header.
std::string ReportAppendText(const FileSoFar& so_far, ReportForm form,
                             std::string_view rows) {
  if (so_far.size == 0) {
    return PracticeReportHeader(form) + std::string(rows);
  }
  // The last row was left without its end; closing it first keeps the new row from running on in
  // its last field.
  if (!so_far.ends_in_line_end) {
    return std::string(kRecordEnd) + std::string(rows);
  }
  return std::string(rows);
}

// Hashes the table written from the definition, not the file it was read from, so two files that
// give the same table text share a fingerprint.
std::string DefinitionFingerprint(const AutomatonDefinition& definition) {
  std::uint32_t hash = kFnvOffset;
  for (const char c : WriteDefinitionTable(definition)) {
    // The cast keeps bytes above 0x7F from being sign-extended into the upper bits. The product
    // wraps modulo 2^32, as FNV-1a intends.
    hash = (hash ^ static_cast<unsigned char>(c)) * kFnvPrime;
  }
  // Eight hexadecimal digits, padded with zeros, and the terminating null.
  char text[9];
  std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(hash));
  return text;
}

std::int16_t ReportErrorMessageCode(int error_number) {
  switch (error_number) {
    case ENOENT:
    case ENOTDIR:
      return kPathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ELOOP:
      return kAccessDenied;
    case EROFS:
      return kWriteProtected;
    default:
      return kDiskWriteError;
  }
}

// Joins three parts: which file, why it could not be written, and what was lost, which depends on
// the kind of row.
ReportLoss ReportLossOf(const std::string& path, const AppendOutcome& outcome,
                        ReportRowKind kind) {
  std::string why;
  // Stands for the refusals that set no code of their own: a file that is not a regular one, and
  // another user's link.
  std::int16_t code = kAccessDenied;
  switch (outcome.refusal) {
    case AppendRefusal::kNotRegular:
      why = "no es un fichero normal";
      break;
    case AppendRefusal::kForeignLink:
      why = "es un enlace simbólico de otro usuario";
      break;
    case AppendRefusal::kLocked:
      why = "otro programa lo tiene bloqueado";
      code = kDiskWriteError;
      break;
    // Nothing was refused beforehand, so `error` is what explains the failure.
    case AppendRefusal::kNone:
      code = ReportErrorMessageCode(outcome.error);
      why = outcome.error == ELOOP ? "es un enlace simbólico"
                                   : SystemErrorText(outcome.error);
      break;
  }
  std::string lost;
  switch (kind) {
    case ReportRowKind::kStart:
      lost = "la sesión no queda registrada.";
      break;
    case ReportRowKind::kLine:
      lost = "la nota de esta línea se ha perdido.";
      break;
    case ReportRowKind::kSummary:
      lost = "el resumen de la sesión se ha perdido.";
      break;
  }
  // The shortened path goes back to UTF-8 to join the Spanish words. Mixed encodings would make
  // ShownText take the whole sentence as invalid and turn its accents into "?".
  const std::string words = "El informe \"" +
                            Utf8FromCp437(ShownText(path, kShownPathLength)) +
                            "\" " + why + ": " + lost;
  // With npos as the limit the sentence is converted to code page 437 but not cut.
  return {code, ShownText(words, std::string::npos)};
}

}  // namespace zorvelan
