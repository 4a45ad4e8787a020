// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of a line taken as the input field takes it: from UTF-8 to code
// page 437, within the field's length, with only the keys it types.
#include "app/printing/field_line.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/pc_keys.hpp"

namespace zorvelan {
namespace {

using namespace std::string_literals;

// Two tables of UTF-8 lines go through FieldLineFromUtf8, one row per call. The first holds lines
// that are accepted and compares the code page 437 text that comes back; the second holds lines
// that are refused and compares the reason and the position. Each failure message carries the
// row's name.
TEST(FieldLineTest, TakesTheLineAsTheFieldDoes) {
  struct Row {
    const char* name;
    std::string utf8;
    std::string cp437;
  };
  // The limit of ten counts characters, not bytes: ten é are 20 bytes of UTF-8 and still fit, as
  // ten bytes of 0x82.
  const Row rows[] = {
      {"plain", "-12", "-12"},
      {"leading and inner blanks kept", "  1 2", "  1 2"},
      {"trailing blanks dropped", " 7   ", " 7"},
      {"letters of code page 437", "ñÑé", "\xa4\xa5\x82"},
      {"tab typed as itself", "\t1", "\t1"},
      {"Ctrl-Backspace's 127", "\x7f", "\x7f"},
      {"ten characters", "1234567890", "1234567890"},
      {"ten characters with two bytes each", "éééééééééé",
       std::string(10, '\x82')},
  };
  for (const Row& row : rows) {
    const FieldLine got = FieldLineFromUtf8(row.utf8);
    EXPECT_EQ(got.status, FieldLineStatus::kOk) << row.name;
    EXPECT_EQ(got.line, row.cp437) << row.name;
  }
}

TEST(FieldLineTest, RefusesWhatTheFieldWouldNotTake) {
  struct Row {
    const char* name;
    std::string utf8;
    FieldLineStatus status;
    std::size_t position;
  };
  // The position counts from 1, so the € after "12" is at 3, and it is 0 when no single character
  // is to blame. The s suffix keeps the zero in "1\0", where a string made from a plain literal
  // would end.
  const Row rows[] = {
      {"code 0", "1\0"s, FieldLineStatus::kNotTyped, 2},
      {"Backspace", "\b", FieldLineStatus::kNotTyped, 1},
      {"Enter", "12\r", FieldLineStatus::kNotTyped, 3},
      {"Esc", "\x1b", FieldLineStatus::kNotTyped, 1},
      {"the help key", ";", FieldLineStatus::kNotTyped, 1},
      {"no code page 437 code", "12€", FieldLineStatus::kNoCp437Code, 3},
      {"cut UTF-8", "1\xc3", FieldLineStatus::kNotUtf8, 2},
      {"overlong 1", "\xc0\xb1", FieldLineStatus::kNotUtf8, 1},
      {"overlong 1 in three bytes", "2\xe0\x80\xb1", FieldLineStatus::kNotUtf8,
       2},
      {"surrogate", "\xed\xa0\x80", FieldLineStatus::kNotUtf8, 1},
      {"past U+10FFFF", "\xf4\x90\x80\x80", FieldLineStatus::kNotUtf8, 1},
      {"stray continuation byte", "1\x80", FieldLineStatus::kNotUtf8, 2},
      {"eleven characters", "12345678901", FieldLineStatus::kTooLong, 0},
      {"empty", "", FieldLineStatus::kEmpty, 0},
      {"blanks only", "          ", FieldLineStatus::kEmpty, 0},
  };
  for (const Row& row : rows) {
    const FieldLine got = FieldLineFromUtf8(row.utf8);
    EXPECT_EQ(got.status, row.status) << row.name;
    EXPECT_EQ(got.position, row.position) << row.name;
  }
}

}  // namespace
}  // namespace zorvelan
