// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the UTF-8 decoder: the edges of every well-formed byte range, the
// Unicode standard's ill-formed sequences taken one maximal subpart at a
// time, sequences cut short, and the code page 437 conversions built on it.
#include "platform/utf8.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cp437.hpp"

namespace zorvelan {
namespace {

using namespace std::literals;

// The rows stand on both sides of each change of length, so a bound that is off by one fails under
// its own name: U+007F takes one byte and U+0080 two. NUL needs the sv suffix, since a view made
// from a plain literal would stop at the zero and be empty.
TEST(Utf8Test, DecodesTheEdgesOfEveryWellFormedRange) {
  struct Row {
    const char* name;
    std::string_view bytes;
    char32_t code_point;
  };
  // clang-format off
  const Row rows[] = {
      {"NUL",                     "\0"sv,                0x0000},
      {"last one-byte",           "\x7f",                0x007F},
      {"first two-byte",          "\xc2\x80",            0x0080},
      {"last two-byte",           "\xdf\xbf",            0x07FF},
      {"first three-byte",        "\xe0\xa0\x80",        0x0800},
      {"last before surrogates",  "\xed\x9f\xbf",        0xD7FF},
      {"first after surrogates",  "\xee\x80\x80",        0xE000},
      {"last three-byte",         "\xef\xbf\xbf",        0xFFFF},
      {"first four-byte",         "\xf0\x90\x80\x80",    0x10000},
      {"last F3 lead",            "\xf3\xbf\xbf\xbf",    0xFFFFF},
      {"last code point",         "\xf4\x8f\xbf\xbf",    0x10FFFF},
      {"n with tilde",            "\xc3\xb1",            0x00F1},
      {"double horizontal",       "\xe2\x95\x90",        0x2550},
  };
  // clang-format on
  for (const Row& row : rows) {
    const Utf8Step step = DecodeUtf8(row.bytes);
    EXPECT_EQ(step.result, Utf8Result::kCharacter) << row.name;
    EXPECT_EQ(step.code_point, row.code_point) << row.name;
    // The length must cover the whole input, three for E2 95 90, because a caller moves on by it.
    EXPECT_EQ(step.length, row.bytes.size()) << row.name;
  }
}

// The standard's ill-formed sequences. Each maximal subpart becomes one
// U+FFFD, and the byte that ends a subpart starts the next decoding.
TEST(Utf8Test, ReplacesEachMaximalSubpartOfAnIllFormedSequence) {
  // `shown` is built by concatenation, so the row has to own its strings; views would point at
  // temporaries that are already gone.
  struct Row {
    const char* name;
    std::string bytes;
    std::string shown;
  };
  // In the standard example F1 80 80 is broken off by E1, E1 80 by C2, and C2 by the letter b:
  // three subparts, so three replacements before "b". E0 80 B1 also gives three, because 80 may
  // not follow E0 and each byte then stands alone. E2 82 could still have begun a character, so it
  // gives one.
  const std::string r = "\uFFFD";
  // clang-format off
  const Row rows[] = {
      {"overlong NUL C0 80",             "\xc0\x80",              r + r},
      {"overlong C1 BF",                 "\xc1\xbf",              r + r},
      {"overlong 1 as C0 B1",            "\xc0\xb1",              r + r},
      {"overlong 1 as E0 80 B1",         "\xe0\x80\xb1",          r + r + r},
      {"overlong E0 9F BF",              "\xe0\x9f\xbf",          r + r + r},
      {"overlong F0 80 80 80",           "\xf0\x80\x80\x80",      r + r + r + r},
      {"overlong F0 8F BF BF",           "\xf0\x8f\xbf\xbf",      r + r + r + r},
      {"first surrogate ED A0 80",       "\xed\xa0\x80",          r + r + r},
      {"last surrogate ED BF BF",        "\xed\xbf\xbf",          r + r + r},
      {"surrogate pair",                 "\xed\xa0\xbd\xed\xb8\x80", r + r + r + r + r + r},
      {"past U+10FFFF F4 90 80 80",      "\xf4\x90\x80\x80",      r + r + r + r},
      {"lead F5",                        "\xf5\x80\x80\x80",      r + r + r + r},
      {"lone continuation 80",           "\x80",                  r},
      {"lone continuation BF",           "\xbf",                  r},
      {"continuations after a letter",   "a\x80\xbf" "b",         "a" + r + r + "b"},
      {"five-byte form F8",              "\xf8\x88\x80\x80\x80",  r + r + r + r + r},
      {"six-byte form FC",               "\xfc\x84\x80\x80\x80\x80", r + r + r + r + r + r},
      {"FE",                             "\xfe",                  r},
      {"FF",                             "\xff",                  r},
      {"truncated E2 82",                "\xe2\x82",              r},
      {"truncated E2 82 then a letter",  "\xe2\x82" "a",          r + "a"},
      {"truncated four-byte F0 9F 98",   "\xf0\x9f\x98",          r},
      {"lead alone at the end",          "1\xc3",                 "1" + r},
      {"lead then a new lead",           "\xc3\xc3\xb1",          r + "\xc3\xb1"},
      // The standard's own example of U+FFFD for maximal subparts.
      {"standard example",
       "\x61\xf1\x80\x80\xe1\x80\xc2\x62\x80\x63\x80\xbf\x64",
       "a" + r + r + r + "b" + r + "c" + r + r + "d"},
  };
  // clang-format on
  for (const Row& row : rows) {
    // One bad sequence makes the whole text ill-formed, even with good characters around it as in
    // "1\xc3".
    EXPECT_FALSE(IsUtf8(row.bytes)) << row.name;
    EXPECT_EQ(Utf8Replacing(row.bytes), row.shown) << row.name;
    // The repaired text must itself pass, so replacing it again would find nothing to change.
    EXPECT_TRUE(IsUtf8(Utf8Replacing(row.bytes))) << row.name;
  }
}

// A reader fed bytes as they come waits only while a character can still
// be completed: a byte that no well-formed sequence allows ends the wait.
TEST(Utf8Test, IncompleteOnlyWhileTheStartIsWellFormed) {
  // `length` counts the bytes of the start so far when incomplete, and the bytes of the maximal
  // subpart when ill-formed. E0 80 gives 1, leaving 80 for the next decoding; E2 82 x gives 2,
  // leaving the x.
  struct Row {
    const char* name;
    std::string_view bytes;
    Utf8Result result;
    std::size_t length;
  };
  // clang-format off
  const Row rows[] = {
      {"two-byte lead",                  "\xc3",         Utf8Result::kIncomplete, 1},
      {"three-byte start",               "\xe2\x82",     Utf8Result::kIncomplete, 2},
      {"four-byte start",                "\xf0\x9f\x98", Utf8Result::kIncomplete, 3},
      {"E0 80 can only be overlong",     "\xe0\x80",     Utf8Result::kIllFormed,  1},
      {"ED A0 can only be a surrogate",  "\xed\xa0",     Utf8Result::kIllFormed,  1},
      {"F4 90 can only be too high",     "\xf4\x90",     Utf8Result::kIllFormed,  1},
      {"C0 never starts anything",       "\xc0",         Utf8Result::kIllFormed,  1},
      {"broken after two bytes",         "\xe2\x82x",    Utf8Result::kIllFormed,  2},
  };
  // clang-format on
  for (const Row& row : rows) {
    // The code point is not checked here, since no row decodes to a character.
    const Utf8Step step = DecodeUtf8(row.bytes);
    EXPECT_EQ(step.result, row.result) << row.name;
    EXPECT_EQ(step.length, row.length) << row.name;
  }
}

// Covers 0x110000 - 0x800 = 1,112,064 values. The checks are ASSERTs, so the first failure ends
// the test instead of repeating for every later value.
TEST(Utf8Test, EveryScalarValueEncodesAndDecodesBack) {
  for (char32_t code_point = 0; code_point <= 0x10FFFF; ++code_point) {
    // After U+D7FF the loop jumps straight to U+E000, which is then tested in this same round.
    if (code_point == 0xD800) {
      code_point = 0xE000;  // the surrogates are no scalar values
    }
    // Must start empty in each round, because AppendUtf8 adds to what is there.
    std::string bytes;
    AppendUtf8(bytes, code_point);
    const Utf8Step step = DecodeUtf8(bytes);
    // The cast prints the value as a hexadecimal number; a char32_t cannot be streamed as one.
    ASSERT_EQ(step.result, Utf8Result::kCharacter)
        << std::hex << static_cast<std::uint32_t>(code_point);
    ASSERT_EQ(step.code_point, code_point);
    // The decoder must use up exactly what the encoder wrote, no more and no less.
    ASSERT_EQ(step.length, bytes.size());
  }
}

// A refusal covers the whole text: the good "1" in front of a bad sequence is not returned on its
// own.
TEST(Utf8Test, CodePage437ConversionRefusesIllFormedText) {
  // The expected literal is split because a hex escape takes in every hex digit after it, and
  // "\xa41" would be read as a single escape.
  EXPECT_EQ(Cp437FromUtf8("ñ1═"), std::optional<std::string>("\xa4"
                                                             "1\xcd"));
  // The low six bits of B1 and B2 are 31 and 32 hex, so a decoder that let overlong forms through
  // would return "12".
  EXPECT_EQ(Cp437FromUtf8("\xc0\xb1\xc0\xb2"), std::nullopt) << "overlong 12";
  // DecodeUtf8 calls such a start incomplete, but here the text has ended and nothing can complete
  // it.
  EXPECT_EQ(Cp437FromUtf8("1\xe2\x82"), std::nullopt) << "cut short";
  // This text is well-formed UTF-8, yet gets the same answer as ill-formed text.
  EXPECT_EQ(Cp437FromUtf8("1€"), std::nullopt) << "no code page 437 byte";
  // The way back, from one byte per character to two bytes for ñ and three for ═.
  EXPECT_EQ(Utf8FromCp437("\xa4\xcd"), "ñ═");
}

}  // namespace
}  // namespace zorvelan
