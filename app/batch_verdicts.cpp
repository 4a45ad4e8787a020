// One line of --lote: the input field's rules, then the automaton.
#include "app/batch_verdicts.hpp"

#include "app/field_line.hpp"
#include "platform/cp437.hpp"

namespace zorvelan {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::uint8_t kFirstPrintable = 0x20;
constexpr std::uint8_t kDelete = 0x7F;

bool IsPlainAscii(std::string_view line) {
  for (const char c : line) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte < kFirstPrintable || byte >= kDelete) {
      return false;
    }
  }
  return true;
}

}  // namespace

BatchVerdict VerdictForLine(std::string_view line,
                            const TransitionTableType& table) {
  const FieldLine field = FieldLineFromUtf8(line);
  BatchVerdict verdict;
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
  if (outcome.internal_error) {
    verdict.kind = BatchVerdictKind::kInternalError;
    verdict.position = outcome.error_index;
  } else if (outcome.error_code != 0) {
    verdict.kind = BatchVerdictKind::kRejected;
    verdict.error_code = outcome.error_code;
    verdict.position = ShownPosition(outcome);
  } else {
    verdict.value = outcome.value;
  }
  return verdict;
}

std::size_t AppendShownLine(std::string& out, std::string_view line) {
  if (IsPlainAscii(line)) {
    out += line;
    return line.size();
  }
  std::size_t characters = 0;
  std::size_t pos = 0;
  while (pos < line.size()) {
    const std::size_t start = pos;
    const auto code_point = internal::DecodeUtf8(line, pos);
    if (!code_point) {
      out += kReplacement;
      pos = start + 1;
    } else if (*code_point < kFirstPrintable || *code_point == kDelete) {
      const char byte = static_cast<char>(*code_point);
      out += Utf8FromCp437(std::string_view(&byte, 1));
    } else {
      out += line.substr(start, pos - start);
    }
    ++characters;
  }
  return characters;
}

}  // namespace zorvelan
