// SPDX-License-Identifier: GPL-3.0-or-later
// A recursive-descent-style scanner for signed integer lines, independent of
// the table-driven automaton.
#include "tests/support/reference_integer_recognizer.hpp"

#include <algorithm>
#include <cstddef>

namespace zorvelan::testing {
namespace {

constexpr std::int32_t kLargestMagnitude = 32767;

class Scanner {
 public:
  explicit Scanner(std::string_view line) : line_(line) {}

  ReferenceOutcome Run() {
    SkipBlanks();
    bool negative = false;
    if (Peek() == '+' || Peek() == '-') {
      negative = Peek() == '-';
      ++position_;
      SkipBlanks();
    }
    if (!IsDigit(Peek())) {
      return Failure(106);
    }
    std::int32_t magnitude = 0;
    while (IsDigit(Peek())) {
      magnitude = magnitude * 10 + (Peek() - '0');
      if (magnitude > kLargestMagnitude) {
        return Failure(201);
      }
      ++position_;
    }
    SkipBlanks();
    if (!AtEnd()) {
      return Failure(106);
    }
    ReferenceOutcome outcome;
    outcome.value =
        static_cast<std::int16_t>(negative ? -magnitude : magnitude);
    outcome.blank_count = BlanksBefore(position_);
    return outcome;
  }

 private:
  // What stands at the current place; past the line, the end (code 0).
  char Peek() const {
    return position_ < line_.size() ? line_[position_] : '\0';
  }
  bool AtEnd() const { return Peek() == '\0'; }
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  void SkipBlanks() {
    while (Peek() == ' ') {
      ++position_;
    }
  }

  // Blanks among the first `count` characters of the line: those read before
  // the character the scan stopped at, which is never a blank.
  std::uint16_t BlanksBefore(std::size_t count) const {
    const std::string_view read =
        line_.substr(0, std::min(count, line_.size()));
    return static_cast<std::uint16_t>(
        std::count(read.begin(), read.end(), ' '));
  }

  ReferenceOutcome Failure(std::uint16_t code) const {
    ReferenceOutcome outcome;
    outcome.error_code = code;
    outcome.error_index = static_cast<std::uint16_t>(position_ + 1);
    outcome.blank_count = BlanksBefore(position_);
    return outcome;
  }

  std::string_view line_;
  std::size_t position_ = 0;  // 0-based place of the next character
};

}  // namespace

ReferenceOutcome RecognizeInteger(std::string_view line) {
  return Scanner(line).Run();
}

}  // namespace zorvelan::testing
