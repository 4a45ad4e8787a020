// One line of --lote: the input field's rules, then the automaton.
#include "app/batch_verdicts.hpp"

#include "app/field_line.hpp"
#include "platform/cp437.hpp"
#include "platform/utf8.hpp"

namespace zorvelan {
namespace {

constexpr std::uint8_t kFirstPrintable = 0x20;
constexpr std::uint8_t kDelete = 0x7F;

}  // namespace

// The field's rules come first and can settle the verdict alone: only a line with status kOk
// reaches the automaton.
BatchVerdict VerdictForLine(std::string_view line,
                            const TransitionTableType& table) {
  const FieldLine field = FieldLineFromUtf8(line);
  BatchVerdict verdict;
  // Copied whatever the status, because RowWriter puts them in its reasons: the length for a line
  // too long, the position for a character that is not taken.
  verdict.char_position = field.position;
  verdict.length = field.length;
  switch (field.status) {
    case FieldLineStatus::kOk:
      break;
    case FieldLineStatus::kNotUtf8:
      verdict.kind = BatchVerdictKind::kNotUtf8;
      return verdict;
    case FieldLineStatus::kNoCp437Code:
      verdict.kind = BatchVerdictKind::kNoCp437Code;
      return verdict;
    case FieldLineStatus::kNotTyped:
      verdict.kind = BatchVerdictKind::kNotTyped;
      return verdict;
    case FieldLineStatus::kTooLong:
      verdict.kind = BatchVerdictKind::kTooLong;
      return verdict;
    case FieldLineStatus::kEmpty:
      verdict.kind = BatchVerdictKind::kEmpty;
      return verdict;
  }
  const ScanOutcome outcome = ScanInteger(field.line, table);
  // Tested before the error code, so a system error is reported as one whatever the code holds.
  if (outcome.internal_error) {
    verdict.kind = BatchVerdictKind::kInternalError;
    verdict.position = outcome.error_index;
  } else if (outcome.error_code != 0) {
    verdict.kind = BatchVerdictKind::kRejected;
    verdict.error_code = outcome.error_code;
    verdict.position = ShownPosition(outcome);
  } else {
    // An accepted line leaves `kind` as BatchVerdict starts it.
    verdict.value = outcome.value;
  }
  return verdict;
}

// Appends the line in printable form and returns its length in characters, not bytes, which
// RowWriter needs to pad the column.
std::size_t AppendShownLine(std::string& out, std::string_view line) {
  // In ASCII each byte is a character, so the line is copied without decoding.
  if (IsPrintableAscii(line)) {
    out += line;
    return line.size();
  }
  // Each maximal subpart of an ill-formed sequence shows as one U+FFFD.
  std::size_t characters = 0;
  // Each step takes `step.length` bytes and counts one character, well formed or not: "1", a tab
  // and "2" count as three.
  for (std::string_view rest = line; !rest.empty(); ++characters) {
    const Utf8Step step = DecodeUtf8(rest);
    if (step.result != Utf8Result::kCharacter) {
      AppendUtf8(out, kReplacementCharacter);
    } else if (step.code_point < kFirstPrintable ||
               step.code_point == kDelete) {
      // A raw tab or other control character would upset the columns, so a glyph takes its place.
      AppendUtf8(out, UnicodeGlyph(static_cast<std::uint8_t>(step.code_point)));
    } else {
      out += rest.substr(0, step.length);
    }
    rest.remove_prefix(step.length);
  }
  return characters;
}

}  // namespace zorvelan
