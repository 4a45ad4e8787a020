// SPDX-License-Identifier: GPL-3.0-or-later
// Each row is appended straight to the chunk's text: no cell is built on
// its own, since a run of ten million lines makes every copy count.
#include "app/printing/batch_rows.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <concepts>
#include <vector>

#include "app/printing/batch_csv_field.hpp"
#include "app/printing/field_line.hpp"
#include "app/printing/plain_verdict.hpp"
#include "app/printing/text_columns.hpp"
#include "automaton/automaton_core_step.hpp"
#include "messages/error_messages.hpp"
#include "platform/cp437.hpp"

namespace zorvelan {
namespace {

// Turns judged lines into finished table or CSV rows at the end of a caller's string, and running
// counts into summary lines. The constructor settles the column widths and builds the common row
// endings, and after that the object is only read, so threads can share one as long as each brings
// its own string and counts. A row is counted, then written as file cell, number, quoted line and
// tail, where the tail is everything after the line. Short plain lines in the text table take a
// stack-buffer route, while the rest go cell by cell, and both routes look for a ready-made tail
// before composing one.
constexpr std::string_view kGap = "  ";
constexpr std::string_view kCsvEnd = "\r\n";  // RFC 4180 ends records so
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Widths of the text table's columns, in characters: the number grows past
// its width when it must, a long line and a long reason push the rest of
// their row along.
constexpr std::size_t kNumberWidth = 5;
constexpr std::size_t kLineWidth = kFieldLength + 2;  // and its quotes
// A loaded automaton reads lines longer than the field's: its column is as
// wide as the longest line a row shows, cut mark and quotes included, so
// that every verdict stands in line whatever the input and however it is
// split among threads.
constexpr std::size_t kLoadedLineWidth =
    kShownCharacters + 1 + 2;             // the cut mark is one character
constexpr std::size_t kVerdictWidth = 9;  // "NO VÁLIDA"
constexpr std::size_t kResultWidth = 29;  // "106 Formato Numérico Inválido"

constexpr std::string_view kFileHeading = "fichero";
constexpr std::string_view kAccepted = "ACEPTA";
constexpr std::string_view kRejected = "RECHAZA";
constexpr std::string_view kNotValid = "NO VÁLIDA";
constexpr std::string_view kSystemError = "ERROR DEL SISTEMA";

template <std::integral Number>
void AppendNumber(std::string& out, Number number) {
  // Room for any 64-bit value: at most 20 characters, sign included, so the conversion cannot run
  // out of space and its error code is not looked at.
  std::array<char, 24> digits{};
  const auto end =
      std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
  out.append(digits.data(), end);
}

// The width is compared with the byte count, which is right for ASCII digits only. "42" in a width
// of 5 gets three spaces; a number of six digits is written whole.
void AppendRightAligned(std::string& out, std::string_view digits,
                        std::size_t width) {
  if (digits.size() < width) {
    out.append(width - digits.size(), ' ');
  }
  out += digits;
}

void Pad(std::string& out, std::size_t shown, std::size_t width) {
  // The test also guards the subtraction: both sizes are unsigned, and a cell wider than its
  // column would otherwise wrap round to a huge count of spaces.
  if (shown < width) {
    out.append(width - shown, ' ');
  }
}

void AppendPadded(std::string& out, std::string_view cell, std::size_t width) {
  out += cell;
  // Measured by display width, not by bytes: "línea" takes six bytes but five columns, and
  // counting bytes would leave the column one space short.
  Pad(out, DisplayWidth(cell), width);
}

// Gives back a view, either of the caller's own name or of the constant, so the result must not
// outlive the name passed in.
std::string_view ShownName(std::string_view name) {
  return name == "-" ? kStandardInputName : name;
}

// The title comes in code page 437 and the output is UTF-8. The constructor keeps the two usual
// titles converted, so this runs for a row only when some other code turns up.
std::string ErrorText(std::uint16_t code) {
  return Utf8FromCp437(ErrorMessageTitle(static_cast<std::int16_t>(code)));
}

// Adds one to the lines and one to exactly one other counter, so the other five always sum to the
// lines counted here.
void Count(const BatchVerdict& verdict, BatchCounts& counts) {
  ++counts.lines;
  switch (verdict.kind) {
    case BatchVerdictKind::kAccepted:
      ++counts.accepted;
      break;
    case BatchVerdictKind::kRejected:
      if (verdict.error_code == kRangeErrorCode) {
        ++counts.out_of_range;
      } else {
        // Takes every code but the range error, including the 0 of a plain automaton's rejections.
        // The plain summary relies on this when it adds the two rejection counters together.
        ++counts.invalid_number;
      }
      break;
    case BatchVerdictKind::kInternalError:
      ++counts.internal_errors;
      break;
    default:
      ++counts.not_valid;
      break;
  }
}

std::string_view VerdictText(BatchVerdictKind kind) {
  switch (kind) {
    case BatchVerdictKind::kAccepted:
      return kAccepted;
    case BatchVerdictKind::kRejected:
    // An internal error reads as a rejection in this column although it is counted apart; the
    // reason cell is what tells the two apart.
    case BatchVerdictKind::kInternalError:
      return kRejected;
    default:
      return kNotValid;
  }
}

void AppendSummaryLine(std::string& out, std::string_view indent,
                       std::string_view label, std::uint64_t count) {
  out += indent;
  out += label;
  out += ": ";
  AppendNumber(out, count);
  out += '\n';
}

}  // namespace

RowNumber::RowNumber(std::uint64_t first) {
  std::array<char, 20> digits;
  const auto end =
      std::to_chars(digits.data(), digits.data() + digits.size(), first).ptr;
  const auto count = static_cast<std::size_t>(end - digits.data());
  // The digits sit against the array's right end, leaving the free room on the left where a longer
  // number needs it. A first row of 4097 has four digits, so they start at index 16 of 20.
  start_ = digits_.size() - count;
  std::copy_n(digits.data(), count, digits_.data() + start_);
}

void RowNumber::Next() {
  std::size_t i = digits_.size();
  // Trailing nines turn to zeros until a smaller digit takes the carry: 199 becomes 190, then 100,
  // and the step below makes it 200. The bound matters because nothing before the start index has
  // been written.
  while (i > start_ && digits_[i - 1] == '9') {
    digits_[--i] = '0';
  }
  if (i == start_) {
    // All nines: one digit more. 2^64 rows are past any input.
    assert(start_ > 0);
    // From 99 both digits are now zeros; the start moves one place left and a 1 goes there, giving
    // 100.
    digits_[--start_] = '1';
  } else {
    ++digits_[i - 1];
  }
}

// Sums field by field, so a counter added to the struct has to be added here too, or the totals
// merged from chunks and inputs would miss it.
BatchCounts& BatchCounts::operator+=(const BatchCounts& other) {
  lines += other.lines;
  accepted += other.accepted;
  invalid_number += other.invalid_number;
  out_of_range += other.out_of_range;
  internal_errors += other.internal_errors;
  not_valid += other.not_valid;
  return *this;
}

// The definition is kept by reference and read again for later rows, so it must outlive this
// object. Members are initialised in the order the class declares them: the plain flag has to stay
// declared after the definition and before the line width, which is chosen from it.
BatchRows::BatchRows(BatchFormat format, CsvDialect csv, std::size_t file_width,
                     const AutomatonDefinition& definition)
    : format_(format),
      separator_(csv == CsvDialect::kSpreadsheetEs ? ';' : ','),
      byte_order_mark_(csv == CsvDialect::kSpreadsheetEs),
      file_width_(file_width),
      definition_(definition),
      plain_(!HasIntegerLayer(definition)),
      invalid_number_title_(ErrorText(kInvalidNumberCode)),
      out_of_range_title_(ErrorText(kRangeErrorCode)),
      line_width_(plain_ ? kLoadedLineWidth : kLineWidth),
      result_width_(kResultWidth) {
  if (plain_) {
    // The loop order fixes the index used elsewhere: reasons for stopping on a character come
    // first, then those for stopping at the end. With 3 states, state 1 at the end is entry 3 + 1
    // = 4.
    for (const bool at_end : {false, true}) {
      for (std::size_t s = 0; s < definition.states.size(); ++s) {
        plain_reasons_.push_back(RejectionReasonText(
            definition, {.state = StateAt(s), .at_end = at_end}));
        result_width_ =
            std::max(result_width_, DisplayWidth(plain_reasons_.back()));
      }
    }
  }
  // Must come last: the tails copy the reasons and titles and are padded to the result width, so
  // all of these have to be final by now.
  FillTails();
}

// Static, because the widest name among the inputs has to be known before the object can be
// constructed. The text built here is dropped and only its width is used, never less than the
// heading's.
std::size_t BatchRows::FileWidth(std::string_view name) {
  std::string shown;
  return std::max(AppendShownText(shown, ShownName(name)),
                  DisplayWidth(kFileHeading));
}

// The columns named here must keep the order in which the row and tail methods write their cells,
// since nothing else ties a heading to its data.
void BatchRows::AppendHeader(std::string& out) const {
  if (format_ == BatchFormat::kCsv) {
    // The mark is only a mark as the very first bytes of the output, so this has to be appended
    // ahead of everything else.
    if (byte_order_mark_) {
      out += kByteOrderMark;
    }
    if (file_width_ > 0) {
      out += kFileHeading;
      out += separator_;
    }
    for (const std::string_view name :
         {"número", "línea", "veredicto", "valor", "error", "motivo"}) {
      out += name;
      out += separator_;
    }
    out += "posición";
    out += kCsvEnd;
    return;
  }
  if (file_width_ > 0) {
    AppendPadded(out, kFileHeading, file_width_);
    out += kGap;
  }
  // The heading is three characters but four bytes, so its display width is used: 5 - 3 gives two
  // spaces, and it ends flush with the numbers below it.
  out.append(kNumberWidth - DisplayWidth("n.º"), ' ');
  out += "n.º";
  out += kGap;
  AppendPadded(out, "línea", line_width_);
  out += kGap;
  AppendPadded(out, "veredicto", kVerdictWidth);
  out += kGap;
  AppendPadded(out, plain_ ? "motivo" : "valor o error", result_width_);
  out += kGap;
  out += "posición\n";
}

// Carries its own separator or gap, so a row can append it blindly. It is the same for all rows of
// an input, so it can be built once and passed to each of them.
std::string BatchRows::FileCell(std::string_view name) const {
  std::string cell;
  // Without a file column the cell is empty, and appending it changes nothing.
  if (file_width_ == 0) {
    return cell;
  }
  const std::size_t width = AppendShownText(cell, ShownName(name));
  if (format_ == BatchFormat::kCsv) {
    FinishCsvField(cell, 0, separator_, false);
    cell += separator_;
  } else {
    Pad(cell, width, file_width_);
    cell += kGap;
  }
  return cell;
}

void BatchRows::AppendRow(std::string& out, std::string_view file_cell,
                          const RowNumber& number, std::string_view line,
                          BatchCounts& counts, bool typed) const {
  // The quick route takes the byte count as the line's width and copies the line into a fixed
  // buffer. The length limit keeps it inside that buffer, and the typed flag, which must be true
  // of this very line, vouches for its bytes.
  if (format_ == BatchFormat::kText && line.size() <= kShownCharacters &&
      typed) {
    const BatchVerdict verdict = VerdictForTypedLine(line, definition_);
    Count(verdict, counts);
    out += file_cell;
    AppendPlainTextRow(out, number, verdict, line);
    return;
  }
  AppendCells(out, file_cell, number, VerdictForLine(line, definition_), line,
              nullptr, counts);
}

void BatchRows::AppendRow(std::string& out, std::string_view file_cell,
                          const RowNumber& number, const JudgedLine& line,
                          BatchCounts& counts) const {
  // The line argument stays empty because the judged line brings its own shown text and shape, and
  // the pointer makes the cell writer use those.
  AppendCells(out, file_cell, number, line.verdict, {}, &line, counts);
}

void BatchRows::AppendCells(std::string& out, std::string_view file_cell,
                            const RowNumber& number,
                            const BatchVerdict& verdict, std::string_view line,
                            const JudgedLine* judged,
                            BatchCounts& counts) const {
  Count(verdict, counts);
  out += file_cell;
  // Both sources of the line's text end in the same shape, which the padding and the tail need. It
  // has to run before either of them.
  const auto append_line = [&] {
    if (judged != nullptr) {
      out += judged->shown;
      return judged->shape;
    }
    return AppendShownLine(out, line);
  };
  ShownLine shape;
  if (format_ == BatchFormat::kCsv) {
    out += number.digits();
    out += separator_;
    // The field is written straight into the row and finished in place, so the place where it
    // begins has to be noted first.
    const std::size_t line_start = out.size();
    shape = append_line();
    FinishCsvField(out, line_start, separator_, true);
  } else {
    AppendRightAligned(out, number.digits(), kNumberWidth);
    out += "  \"";
    shape = append_line();
    out += '"';
    // The two added columns are the quotes, which the line's width counts but the shape's does
    // not.
    Pad(out, shape.width + 2, line_width_);
  }
  // A ready-made tail is the same text the composing method would write, so the choice affects
  // speed and not output.
  if (const std::string* tail = CachedTail(verdict, shape)) {
    out += *tail;
  } else {
    AppendTail(out, verdict, shape);
  }
}

// The row of a line that shows as it is, built on the stack and appended
// at once: most rows of a file are such, and appending cell by cell costs
// more than the automaton's run. It is appended by its length: a pair of
// pointers goes through the string's general replace, which cost a
// twentieth of the whole row.
void BatchRows::AppendPlainTextRow(std::string& out, const RowNumber& number,
                                   const BatchVerdict& verdict,
                                   std::string_view line) const {
  // Spells out what the slower route composes: a gap of 2, the 6 letters, 3 spaces to fill the
  // verdict's 9, and a gap of 2, 13 characters in all. It has to change along with the gap or the
  // verdict width.
  constexpr std::string_view kAcceptedCells = "  ACEPTA     ";
  constexpr std::size_t kDigits = 20;  // of the largest line number
  // The usual tails are the longest part: "NO VÁLIDA" with its reason.
  constexpr std::size_t kTail = 128;
  // Room for the digits, the gap with both quotes (4), the longest line let in, its padding and a
  // tail. An accepted row puts its verdict, value and newline in the tail's share.
  std::array<char, kDigits + 4 + kShownCharacters + kLoadedLineWidth + kTail>
      row;
  // Written before it is read: no need to clear it.
  char* const start = row.data();
  char* end = start;
  const std::string_view digits = number.digits();
  if (digits.size() < kNumberWidth) {
    end = std::fill_n(end, kNumberWidth - digits.size(), ' ');
  }
  end = std::copy(digits.begin(), digits.end(), end);
  // Copies exactly three characters, so the literal's closing zero stays out of the row.
  end = std::copy_n("  \"", 3, end);
  end = std::copy(line.begin(), line.end(), end);
  *end++ = '"';
  // The quotes are added on the left rather than subtracted on the right, so the unsigned count
  // below is reached only when it is positive.
  if (line.size() + 2 < line_width_) {
    end = std::fill_n(end, line_width_ - line.size() - 2, ' ');
  }
  if (verdict.kind == BatchVerdictKind::kAccepted) {
    if (plain_) {
      // No value: the verdict ends the row.
      constexpr std::string_view kAcceptedCell = "  ACEPTA";
      end = std::copy(kAcceptedCell.begin(), kAcceptedCell.end(), end);
      *end++ = '\n';
      out.append(start, static_cast<std::size_t>(end - start));
      return;
    }
    end = std::copy(kAcceptedCells.begin(), kAcceptedCells.end(), end);
    end = std::to_chars(end, row.data() + row.size(), verdict.value).ptr;
    *end++ = '\n';
    out.append(start, static_cast<std::size_t>(end - start));
    return;
  }
  const std::string* tail = CachedTail(verdict, {});
  // A reason that names an automaton's states can be of any length, so the tail is measured before
  // it is copied into the fixed buffer. A longer one is appended to the output after the part
  // already built.
  if (tail != nullptr && tail->size() <= kTail) {
    end = std::copy(tail->begin(), tail->end(), end);
    out.append(start, static_cast<std::size_t>(end - start));
    return;
  }
  out.append(start, static_cast<std::size_t>(end - start));
  if (tail != nullptr) {
    out += *tail;
  } else {
    AppendTail(out, verdict, {});
  }
}

// Gives null when the tail has to be composed. Otherwise the pointer leads into this object's own
// tables, which do not change after construction.
const std::string* BatchRows::CachedTail(const BatchVerdict& verdict,
                                         const ShownLine& shape) const {
  if (plain_) {
    // A teacher's automaton's rejections, by where they stopped and the
    // position, for lines shown whole.
    if (verdict.kind == BatchVerdictKind::kRejected) {
      // The key can be the largest size value, meaning no entry; the comparison with the table's
      // size turns that into null as well.
      const std::size_t key = PlainTailKey(verdict);
      return !shape.cut && key < plain_tails_.size() ? &plain_tails_[key]
                                                     : nullptr;
    }
  }
  // A plain automaton's lines that were never run, such as empty or overlong ones, use this table
  // too, since its entries were composed with the plain wording.
  const std::size_t key = TailKey(verdict, shape);
  return key < tails_.size() ? &tails_[key] : nullptr;
}

// One block of positions for each state, first for stops on a character, then for stops at the
// end. With 3 states and P positions, state 1 at the end and position 2 give (3 + 1) * P + 2.
std::size_t BatchRows::PlainTailKey(const BatchVerdict& verdict) const {
  constexpr std::size_t kPositions = kFieldLength + 1;
  // A later position would run into the next state's block and fetch the wrong reason.
  if (verdict.position >= kPositions) {
    return std::size_t(-1);
  }
  return ((verdict.at_end ? definition_.states.size() : 0) +
          ToIndex(verdict.state)) *
             kPositions +
         verdict.position;
}

// The few tails that most rows end in, by a key: a rejection by its code
// and position, a line the field would not take by its reason and its
// number, all for lines shown whole. The rest are made row by row.
std::size_t BatchRows::TailKey(const BatchVerdict& verdict,
                               const ShownLine& shape) {
  // With P positions and C characters the keys run without gaps: 0 to P - 1 for the invalid
  // number, P to 2P - 1 for the range error, 2P for the empty line, C keys for overlong lines,
  // then three blocks of C for the character faults. That makes 2P + 1 + 4C entries.
  constexpr std::size_t kPositions = kFieldLength + 1;
  constexpr std::size_t kCharacters = kShownCharacters + 1;
  constexpr std::size_t kNone = std::size_t(-1);
  // The reason for a cut line ends with that line's own length, so its tail cannot be shared.
  if (shape.cut) {
    return kNone;
  }
  switch (verdict.kind) {
    case BatchVerdictKind::kRejected:
      // A plain automaton's rejections (code 0) are made row by row.
      if (verdict.position >= kPositions) {
        return kNone;
      }
      if (verdict.error_code == kInvalidNumberCode) {
        return verdict.position;
      }
      if (verdict.error_code == kRangeErrorCode) {
        return kPositions + verdict.position;
      }
      return kNone;
    case BatchVerdictKind::kEmpty:
      return 2 * kPositions;
    case BatchVerdictKind::kTooLong:
      return verdict.length < kCharacters ? 2 * kPositions + 1 + verdict.length
                                          : kNone;
    case BatchVerdictKind::kNotUtf8:
    case BatchVerdictKind::kNoCp437Code:
    case BatchVerdictKind::kNotTyped:
      if (verdict.char_position >= kCharacters) {
        return kNone;
      }
      // The block is picked by distance from the first of the three kinds, so their enumerators
      // must stay consecutive and in this order. The second kind at character 4 lands at 2P + 1 +
      // C + C + 4.
      return 2 * kPositions + 1 + kCharacters +
             (static_cast<std::size_t>(verdict.kind) -
              static_cast<std::size_t>(BatchVerdictKind::kNotUtf8)) *
                 kCharacters +
             verdict.char_position;
    // Accepted rows end in their own value, and internal errors are left to be composed row by
    // row.
    default:
      return kNone;
  }
}

// Lists one verdict for every key, then lets the key function say where each tail goes. A new
// cached kind needs both a range of keys there and its verdicts here.
void BatchRows::FillTails() {
  std::vector<BatchVerdict> verdicts;
  for (const std::uint16_t code : {kInvalidNumberCode, kRangeErrorCode}) {
    for (std::uint16_t position = 0; position <= kFieldLength; ++position) {
      verdicts.push_back({.kind = BatchVerdictKind::kRejected,
                          .error_code = code,
                          .position = position});
    }
  }
  verdicts.push_back({.kind = BatchVerdictKind::kEmpty});
  for (std::size_t n = 0; n <= kShownCharacters; ++n) {
    verdicts.push_back({.kind = BatchVerdictKind::kTooLong, .length = n});
  }
  for (const BatchVerdictKind kind :
       {BatchVerdictKind::kNotUtf8, BatchVerdictKind::kNoCp437Code,
        BatchVerdictKind::kNotTyped}) {
    for (std::size_t n = 0; n <= kShownCharacters; ++n) {
      verdicts.push_back({.kind = kind, .char_position = n});
    }
  }
  // The table gets exactly as many entries as there are verdicts, so with distinct keys inside it
  // no entry is left blank.
  tails_.resize(verdicts.size());
  for (const BatchVerdict& verdict : verdicts) {
    const std::size_t key = TailKey(verdict, {});
    // Catches a key outside the table or two verdicts sharing one, which would run two tails
    // together in a single entry.
    assert(key < tails_.size() && tails_[key].empty());
    AppendTail(tails_[key], verdict, {});
  }
  if (!plain_) {
    return;
  }
  // Two halves, each with every state and every position from 0 to the field's length, matching
  // the plain key's arithmetic.
  plain_tails_.resize(2 * definition_.states.size() * (kFieldLength + 1));
  for (const bool at_end : {false, true}) {
    for (std::size_t s = 0; s < definition_.states.size(); ++s) {
      for (std::uint16_t position = 0; position <= kFieldLength; ++position) {
        const BatchVerdict verdict{.kind = BatchVerdictKind::kRejected,
                                   .position = position,
                                   .state = StateAt(s),
                                   .at_end = at_end};
        AppendTail(plain_tails_[PlainTailKey(verdict)], verdict, {});
      }
    }
  }
}

// Every cell after the line's.
void BatchRows::AppendTail(std::string& out, const BatchVerdict& verdict,
                           const ShownLine& shape) const {
  // Other kinds have no stopping place to show. Zero stands for none, here and in both formats
  // below.
  const std::uint16_t position =
      verdict.kind == BatchVerdictKind::kRejected ||
              verdict.kind == BatchVerdictKind::kInternalError
          ? verdict.position
          : 0;
  // Separators are written even around blank cells, so every record has the same number of fields.
  // A rejection with code 106 at position 3, separated by commas, gives ",RECHAZA,,106,", the
  // title, then ",3" and the line ending.
  if (format_ == BatchFormat::kCsv) {
    out += separator_;
    out += VerdictText(verdict.kind);
    out += separator_;
    if (verdict.kind == BatchVerdictKind::kAccepted && !plain_) {
      AppendNumber(out, verdict.value);
    }
    out += separator_;
    if (verdict.kind == BatchVerdictKind::kRejected && !plain_) {
      AppendNumber(out, verdict.error_code);
    }
    out += separator_;
    if (verdict.kind != BatchVerdictKind::kAccepted) {
      const std::size_t reason_start = out.size();
      AppendReason(out, verdict, shape);
      FinishCsvField(out, reason_start, separator_, false);
    }
    out += separator_;
    if (position != 0) {
      AppendNumber(out, position);
    }
    out += kCsvEnd;
    return;
  }
  out += kGap;
  const std::string_view verdict_text = VerdictText(verdict.kind);
  out += verdict_text;
  if (plain_ && verdict.kind == BatchVerdictKind::kAccepted) {
    // No value: the verdict ends the row.
    out += '\n';
    return;
  }
  // Each verdict is one character per byte but "NO VÁLIDA", whose Á takes
  // two bytes and is the column's widest.
  Pad(out, verdict_text.size(), kVerdictWidth);
  out += kGap;
  // Noted so that the cell's width can be measured afterwards, once the number and the reason are
  // both in it.
  const std::size_t result_start = out.size();
  if (verdict.kind == BatchVerdictKind::kAccepted) {
    AppendNumber(out, verdict.value);
  } else {
    if (verdict.kind == BatchVerdictKind::kRejected && !plain_) {
      AppendNumber(out, verdict.error_code);
      out += ' ';
    }
    AppendReason(out, verdict, shape);
  }
  // The padding exists only to line up the position, so a row without one ends right after its
  // text, with no trailing spaces.
  if (position != 0) {
    Pad(out, DisplayWidth(std::string_view(out).substr(result_start)),
        result_width_);
    out += kGap;
    AppendNumber(out, position);
  }
  out += '\n';
}

// Kinds that break out of the switch go on to the cut line's length; those that return have
// nothing to add. A cut line of 9000 characters with a fault at 5 reads "el carácter 5 no es UTF-8
// válido; la línea tiene 9000 caracteres".
void BatchRows::AppendReason(std::string& out, const BatchVerdict& verdict,
                             const ShownLine& shape) const {
  const auto character = [&](std::string_view what) {
    out += "el carácter ";
    AppendNumber(out, verdict.char_position);
    out += what;
  };
  switch (verdict.kind) {
    case BatchVerdictKind::kAccepted:
      return;
    case BatchVerdictKind::kRejected:
      if (plain_) {
        // The same index by which the constructor filled the reasons: the second half holds the
        // stops at the end.
        out += plain_reasons_[(verdict.at_end ? definition_.states.size() : 0) +
                              ToIndex(verdict.state)];
      } else if (verdict.error_code == kInvalidNumberCode) {
        out += invalid_number_title_;
      } else if (verdict.error_code == kRangeErrorCode) {
        out += out_of_range_title_;
      } else {
        out += ErrorText(verdict.error_code);
      }
      break;
    case BatchVerdictKind::kInternalError:
      out += kSystemError;
      break;
    case BatchVerdictKind::kTooLong:
      out += "tiene ";
      AppendNumber(out, verdict.length);
      if (plain_) {
        out += " caracteres; el autómata lee hasta ";
        AppendNumber(out, kMaxScanLine);
        return;
      }
      out += " caracteres; el campo admite ";
      AppendNumber(out, kFieldLength);
      // It says the length already.
      return;
    case BatchVerdictKind::kEmpty:
      out += "vacía o solo blancos: el programa terminaría";
      break;
    case BatchVerdictKind::kNotUtf8:
      character(" no es UTF-8 válido");
      break;
    case BatchVerdictKind::kNoCp437Code:
      character(" falta en la página de códigos 437");
      break;
    case BatchVerdictKind::kNotTyped:
      // A loaded automaton takes every character but the end marker.
      character(plain_ ? " es el código 0, la marca de fin"
                       : " no se puede escribir en el campo");
      break;
  }
  // A line shown cut says how long it is.
  if (shape.cut) {
    out += "; la línea tiene ";
    AppendNumber(out, shape.characters);
    out += " caracteres";
  }
}

void BatchRows::AppendSummary(std::string& out, const BatchCounts& counts,
                              std::string_view indent) const {
  // A CSV holds records only, and summary lines would be read as more of them.
  if (format_ == BatchFormat::kCsv) {
    return;
  }
  AppendSummaryLine(out, indent, "Líneas", counts.lines);
  AppendSummaryLine(out, indent, "Aceptadas", counts.accepted);
  if (plain_) {
    // A teacher's automaton rejects without a number.
    AppendSummaryLine(out, indent, "Rechazadas",
                      counts.invalid_number + counts.out_of_range);
  } else {
    // The numbers in these labels are fixed text, not taken from the code constants, so they have
    // to be kept in step by hand.
    AppendSummaryLine(out, indent, "Rechazadas por el error 106",
                      counts.invalid_number);
    AppendSummaryLine(out, indent, "Rechazadas por el error 201",
                      counts.out_of_range);
  }
  // Shown only when it has happened; the other lines appear even at zero.
  if (counts.internal_errors > 0) {
    AppendSummaryLine(out, indent, "Rechazadas por ERROR DEL SISTEMA",
                      counts.internal_errors);
  }
  AppendSummaryLine(out, indent,
                    plain_ ? "No válidas (el autómata no las lee)"
                           : "No válidas (el campo de entrada no las toma)",
                    counts.not_valid);
}

void BatchRows::AppendSummaryHeading(std::string& out,
                                     std::string_view name) const {
  // Goes through the same two steps as the file column, so an input carries the same name in the
  // summary as in its rows.
  AppendShownText(out, ShownName(name));
  out += ":\n";
}

void BatchRows::AppendTotalHeading(std::string& out) const {
  out += "En total:\n";
}

// Gives code elsewhere the table's own wording, since the function behind it is private to this
// file.
std::string_view VerdictCellText(BatchVerdictKind kind) {
  return VerdictText(kind);
}

// Shares the rows' counting rule, so totals kept by other code agree with the table's. The row
// methods count for themselves, and calling this as well would count a line twice.
void CountVerdict(const BatchVerdict& verdict, BatchCounts& counts) {
  Count(verdict, counts);
}

}  // namespace zorvelan
