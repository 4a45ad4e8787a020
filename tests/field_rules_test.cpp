// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the input field's rules: its length, and which plain keys type
// themselves, in the editor and in a line given on the command line.
#include "input/field_rules.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "app/printing/field_line.hpp"
#include "input/line_editor.hpp"

namespace zorvelan {
namespace {

struct KeyCase {
  std::string_view name;
  std::uint8_t key;
  bool types;          // handed to the editor as a plain code
  bool from_keyboard;  // a byte of a line given outside the field
};

// clang-format off
constexpr KeyCase kKeys[] = {
    {"extended_prefix", 0,    true,  false},
    {"backspace",       8,    false, false},
    {"enter",           13,   false, false},
    {"esc",             27,   false, false},
    {"help_semicolon",  ';',  false, false},
    {"tab",             9,    true,  true},
    {"ctrl_a",          1,    true,  true},
    {"blank",           ' ',  true,  true},
    {"digit",           '7',  true,  true},
    {"colon",           ':',  true,  true},  // next to ";"
    {"ctrl_backspace",  127,  true,  true},
    {"last_code",       255,  true,  true},
};
// clang-format on

TEST(FieldRulesTest, WhichPlainKeysTypeThemselves) {
  for (const KeyCase& c : kKeys) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TypesItself(c.key), c.types);
    EXPECT_EQ(TypedFromKeyboard(c.key), c.from_keyboard);
    // The editor types exactly those keys, into an empty field.
    LineEditor editor("", static_cast<std::int16_t>(kFieldLength), false);
    static_cast<void>(editor.HandleKey(c.key, false));
    EXPECT_EQ(editor.used_length(), c.types ? 1 : 0);
  }
}

TEST(FieldRulesTest, TheFieldHoldsTenCharacters) {
  EXPECT_EQ(kFieldLength, 10u);
  EXPECT_EQ(FieldLineFromUtf8("1234567890").status, FieldLineStatus::kOk);
  EXPECT_EQ(FieldLineFromUtf8("12345678901").status, FieldLineStatus::kTooLong);
}

}  // namespace
}  // namespace zorvelan
