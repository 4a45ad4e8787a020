// SPDX-License-Identifier: GPL-3.0-or-later
// The line judged character by character: the input field's rules for
// each until the first fault, the length for the rest, and the shown
// characters up to the cut.
#include "app/printing/batch_long_line.hpp"

#include "app/printing/field_line.hpp"

namespace zorvelan {
namespace {

constexpr char kCr = '\r';

}  // namespace

void LineJudge::Feed(std::string_view bytes) {
  if (bytes.empty()) {
    return;
  }
  if (held_cr_) {
    held_cr_ = false;
    Take(std::string_view(&kCr, 1));
  }
  if (bytes.back() == kCr) {
    bytes.remove_suffix(1);
    Take(bytes);
    held_cr_ = true;
    return;
  }
  Take(bytes);
}

void LineJudge::Take(std::string_view bytes) {
  // A character cut by the last piece is finished from these bytes first.
  while (!pending_.empty() && !bytes.empty()) {
    pending_ += bytes.front();
    bytes.remove_prefix(1);
    Utf8Step step = DecodeUtf8(pending_);
    while (!pending_.empty() && step.result != Utf8Result::kIncomplete) {
      Unit(step, pending_);
      pending_.erase(0, step.length);
      if (!pending_.empty()) {
        step = DecodeUtf8(pending_);
      }
    }
  }
  while (!bytes.empty()) {
    if (judged_.shape.characters >= kShownCharacters) {
      // Past what is shown and kept, a run of bytes that need no decoding
      // (any ASCII once there is a fault, else those the field types as
      // they are) only adds to the length.
      std::size_t run = 0;
      if (field_fault_.found && whole_fault_.found) {
        while (run < bytes.size() &&
               static_cast<unsigned char>(bytes[run]) < 0x80) {
          ++run;
        }
      } else {
        while (run < bytes.size() && IsPlainByte(bytes[run])) {
          ++run;
        }
      }
      judged_.shape.characters += run;
      bytes.remove_prefix(run);
      if (bytes.empty()) {
        break;
      }
    }
    const Utf8Step step = DecodeUtf8(bytes);
    if (step.result == Utf8Result::kIncomplete) {
      pending_.assign(bytes);
      return;
    }
    Unit(step, bytes);
    bytes.remove_prefix(step.length);
  }
}

void LineJudge::Unit(const Utf8Step& step, std::string_view bytes) {
  const std::size_t index = judged_.shape.characters++;
  if (index < kShownCharacters) {
    judged_.shape.width +=
        AppendShownCharacter(judged_.shown, step, bytes.substr(0, step.length));
  }
  // Up to one more than any automaton takes: a teacher's takes lines of
  // up to kMaxScanLine characters, the field ten.
  if (index <= kMaxScanLine) {
    field_ += bytes.substr(0, step.length);
  }
  Check(field_fault_, false, step, bytes, index + 1);
  Check(whole_fault_, true, step, bytes, index + 1);
}

void LineJudge::Check(Fault& fault, bool whole, const Utf8Step& step,
                      std::string_view bytes, std::size_t position) {
  if (fault.found) {
    return;
  }
  if (step.result != Utf8Result::kCharacter) {
    fault = {true, BatchVerdictKind::kNotUtf8, position};
  } else if (step.length != 1 || !IsPlainByte(bytes.front())) {
    switch (
        FieldLineFromUtf8(bytes.substr(0, step.length),
                          whole ? LineTaking::kWhole : LineTaking::kAsTheField)
            .status) {
      case FieldLineStatus::kNoCp437Code:
        fault = {true, BatchVerdictKind::kNoCp437Code, position};
        break;
      case FieldLineStatus::kNotTyped:
        fault = {true, BatchVerdictKind::kNotTyped, position};
        break;
      default:
        break;
    }
  }
}

JudgedLine LineJudge::Finish(const AutomatonDefinition& definition) {
  // A character cut by the end is as ill-formed as in a whole line.
  if (!pending_.empty()) {
    Unit(DecodeUtf8(pending_), pending_);
    pending_.clear();
  }
  ShownLine& shape = judged_.shape;
  if (shape.characters > kShownCharacters) {
    shape.cut = true;
    judged_.shown += kCutMark;
    ++shape.width;
  }
  const LineTaking taking = LineTakingFor(definition);
  const Fault& fault =
      taking == LineTaking::kWhole ? whole_fault_ : field_fault_;
  if (shape.characters <= LongestLine(taking)) {
    judged_.verdict = VerdictForLine(field_, definition);
  } else if (!fault.found) {
    judged_.verdict.kind = BatchVerdictKind::kTooLong;
    judged_.verdict.length = shape.characters;
  } else {
    judged_.verdict.kind = fault.kind;
    judged_.verdict.char_position = fault.position;
  }
  return std::move(judged_);
}

}  // namespace zorvelan
