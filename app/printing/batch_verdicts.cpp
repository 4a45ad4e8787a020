// SPDX-License-Identifier: GPL-3.0-or-later
// One line of --lote: the input field's rules, then the automaton.
#include "app/printing/batch_verdicts.hpp"

#include "app/printing/field_line.hpp"
#include "app/printing/visible_text.hpp"
#include "automaton/automaton_core_step.hpp"
#include "platform/utf8.hpp"

namespace zorvelan {
namespace {

// The verdict on a line the field took: what the automaton says of it, as
// the description of the run's last step tells it. Only that step is
// described, with nothing watched before it, so that a row costs no more
// than the run.
BatchVerdict VerdictForFieldLine(std::string_view field_line,
                                 const AutomatonDefinition& definition) {
  return VerdictOfRunEnd(DescribeEnd(definition, field_line));
}

}  // namespace

BatchVerdict VerdictOfRunEnd(const StepDescription& end) {
  BatchVerdict verdict;
  switch (end.verdict) {
    case StepVerdict::kInternalError:
      verdict.kind = BatchVerdictKind::kInternalError;
      verdict.position = static_cast<std::uint16_t>(end.index);
      break;
    case StepVerdict::kRejected:
      verdict.kind = BatchVerdictKind::kRejected;
      verdict.error_code = end.error_code;
      verdict.position = static_cast<std::uint16_t>(end.shown_position);
      // A rejection without a number is told by its state and whether
      // the line had ended (StepReason's words, made once per state).
      if (end.error_code == 0) {
        verdict.state = StateAt(end.from);
        verdict.at_end = end.end_marker;
      }
      break;
    case StepVerdict::kAccepted:
      if (end.value) {
        verdict.value = static_cast<std::int16_t>(end.value->after);
      }
      break;
    case StepVerdict::kGoesOn:
      break;
  }
  return verdict;
}

bool TypesAsItIs(std::string_view line) {
  for (const char c : line) {
    if (!IsPlainByte(c)) {
      return false;
    }
  }
  return true;
}

BatchVerdict VerdictForTypedLine(std::string_view line,
                                 const AutomatonDefinition& definition) {
  BatchVerdict verdict;
  const LineTaking taking = LineTakingFor(definition);
  // Every byte here is one character, so the size is the length. It is checked before blanks are
  // trimmed: with a limit of ten, nine digits and two blanks make eleven and are too long, though
  // nine would remain.
  if (line.size() > LongestLine(taking)) {
    verdict.kind = BatchVerdictKind::kTooLong;
    verdict.length = line.size();
    return verdict;
  }
  // A line taken whole keeps its trailing blanks, and an empty one still goes to the automaton
  // instead of becoming kEmpty.
  if (taking == LineTaking::kWhole) {
    return VerdictForFieldLine(line, definition);
  }
  while (!line.empty() && line.back() == ' ') {
    line.remove_suffix(1);
  }
  if (line.empty()) {
    verdict.kind = BatchVerdictKind::kEmpty;
    return verdict;
  }
  return VerdictForFieldLine(line, definition);
}

BatchVerdict VerdictForLine(std::string_view line,
                            const AutomatonDefinition& definition) {
  // Most lines of a file are printable ASCII with no help key: each byte is
  // its own code page 437 key, and the field's rules come down to its
  // length and its trailing blanks.
  if (TypesAsItIs(line)) {
    return VerdictForTypedLine(line, definition);
  }
  const FieldLine field = FieldLineFromUtf8(line, LineTakingFor(definition));
  BatchVerdict verdict;
  // Copied before the switch so that each early return carries them; after kOk they are dropped,
  // as VerdictForFieldLine builds its own verdict.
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
  return VerdictForFieldLine(field.line, definition);
}

std::size_t AppendShownCharacter(std::string& out, const Utf8Step& step,
                                 std::string_view bytes) {
  return AppendVisibleCharacter(out, step.result == Utf8Result::kCharacter,
                                step.code_point, bytes.substr(0, step.length));
}

ShownLine AppendShownLine(std::string& out, std::string_view line) {
  ShownLine shown;
  // In ASCII bytes and characters are the same, so a short line is copied without decoding.
  if (line.size() <= kShownCharacters && IsPrintableAscii(line)) {
    out += line;
    shown.width = shown.characters = line.size();
    return shown;
  }
  // Goes on past the last character shown, because `characters` must count the whole line.
  for (std::string_view rest = line; !rest.empty(); ++shown.characters) {
    const Utf8Step step = DecodeUtf8(rest);
    if (shown.characters < kShownCharacters) {
      shown.width += AppendShownCharacter(out, step, rest);
    }
    rest.remove_prefix(step.length);
  }
  // A line of exactly kShownCharacters is not cut. One of 41 letters shows 40 and the mark: width
  // 41, characters 41.
  if (shown.characters > kShownCharacters) {
    shown.cut = true;
    out += kCutMark;
    // The mark takes several bytes in UTF-8 but counts as one character of width.
    ++shown.width;
  }
  return shown;
}

std::size_t AppendShownText(std::string& out, std::string_view text) {
  std::size_t width = 0;
  while (!text.empty()) {
    const Utf8Step step = DecodeUtf8(text);
    width += AppendShownCharacter(out, step, text);
    text.remove_prefix(step.length);
  }
  return width;
}

}  // namespace zorvelan
