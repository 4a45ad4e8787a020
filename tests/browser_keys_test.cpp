// SPDX-License-Identifier: GPL-3.0-or-later
// The page's keyboard events as PC key codes: every key the program reads,
// the accented letters of code page 437, the modifiers that make a key the
// browser's own, and the keys that have no code.
#include "platform/browser/browser_keys.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/pc_keys.hpp"

namespace zorvelan {
namespace {

struct KeyCase {
  const char* name;
  KeyEvent event;
  std::vector<std::uint8_t> expected;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class BrowserKeysTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(BrowserKeysTest, GivesThePcCodes) {
  const KeyCase& c = GetParam();
  const PcKeyCodes codes = PcKeyCodesOf(c.event);
  EXPECT_EQ(
      std::vector<std::uint8_t>(codes.bytes().begin(), codes.bytes().end()),
      c.expected);
}

KeyEvent Key(const char* key, const char* code = "") {
  return KeyEvent{key, code};
}
KeyEvent Ctrl(const char* key) { return KeyEvent{key, "", true}; }
KeyEvent Alt(const char* key) { return KeyEvent{key, "", false, true}; }
KeyEvent AltGr(const char* key) { return KeyEvent{key, "", true, true}; }
KeyEvent Shift(const char* key) {
  return KeyEvent{key, "", false, false, true};
}
KeyEvent Meta(const char* key) {
  return KeyEvent{key, "", false, false, false, true};
}

std::vector<std::uint8_t> Extended(std::uint8_t scan) {
  return {pc_key::kExtended, scan};
}

INSTANTIATE_TEST_SUITE_P(
    Keys, BrowserKeysTest,
    ::testing::Values(
        // Characters.
        KeyCase{"Letter", Key("a", "KeyA"), {'a'}},
        KeyCase{"ShiftedLetter", Shift("A"), {'A'}},
        KeyCase{"Digit", Key("3", "Digit3"), {'3'}},
        KeyCase{"Minus", Key("-", "Minus"), {'-'}},
        KeyCase{"Space", Key(" ", "Space"), {pc_key::kSpace}},
        KeyCase{"Semicolon", Key(";"), {pc_key::kSemicolon}},
        KeyCase{"SmallEnye", Key("ñ", "Semicolon"), {164}},
        KeyCase{"CapitalEnye", Shift("Ñ"), {165}},
        KeyCase{"SmallAAcute", Key("á"), {160}},
        KeyCase{"SmallUAcute", Key("ú"), {163}},
        KeyCase{"CapitalEAcute", Shift("É"), {144}},
        KeyCase{"SmallUDiaeresis", Key("ü"), {129}},
        KeyCase{"InvertedQuestion", Key("¿"), {168}},
        KeyCase{"AltGrAt", AltGr("@"), {'@'}},
        // Characters code page 437 lacks.
        KeyCase{"CapitalAAcute", Shift("Á"), {}},
        KeyCase{"Euro", AltGr("€"), {}},
        // Keys with a character code of their own.
        KeyCase{"Enter", Key("Enter", "Enter"), {pc_key::kEnter}},
        KeyCase{"KeypadEnter", Key("Enter", "NumpadEnter"), {pc_key::kEnter}},
        KeyCase{"Escape", Key("Escape", "Escape"), {pc_key::kEsc}},
        KeyCase{"OldEdgeEscape", Key("Esc"), {pc_key::kEsc}},
        KeyCase{"Backspace", Key("Backspace"), {pc_key::kBackspace}},
        KeyCase{"Tab", Key("Tab"), {pc_key::kTab}},
        KeyCase{"ShiftTab", Shift("Tab"), Extended(pc_scan::kBackTab)},
        KeyCase{"ShiftEnter", Shift("Enter"), {pc_key::kEnter}},
        KeyCase{"CtrlC", Ctrl("c"), {pc_key::kCtrlC}},
        // Keys without one: 0 and the scan code.
        KeyCase{"F1", Key("F1"), Extended(pc_scan::kF1)},
        KeyCase{"Home", Key("Home"), Extended(pc_scan::kHome)},
        KeyCase{"End", Key("End"), Extended(pc_scan::kEnd)},
        KeyCase{"PageUp", Key("PageUp"), Extended(pc_scan::kPageUp)},
        KeyCase{"PageDown", Key("PageDown"), Extended(pc_scan::kPageDown)},
        KeyCase{"Up", Key("ArrowUp"), Extended(pc_scan::kUp)},
        KeyCase{"Down", Key("ArrowDown"), Extended(pc_scan::kDown)},
        KeyCase{"Left", Key("ArrowLeft"), Extended(pc_scan::kLeft)},
        KeyCase{"Right", Key("ArrowRight"), Extended(pc_scan::kRight)},
        KeyCase{"ShiftedLeft", Shift("ArrowLeft"), Extended(pc_scan::kLeft)},
        KeyCase{"Insert", Key("Insert"), Extended(pc_scan::kIns)},
        KeyCase{"Delete", Key("Delete"), Extended(pc_scan::kDel)},
        KeyCase{"KeypadDelete", Key("Delete", "NumpadDecimal"),
                Extended(pc_scan::kDel)},
        KeyCase{"OldEdgeDelete", Key("Del"), Extended(pc_scan::kDel)},
        KeyCase{"CtrlLeft", Ctrl("ArrowLeft"), Extended(pc_scan::kCtrlLeft)},
        KeyCase{"CtrlRight", Ctrl("ArrowRight"), Extended(pc_scan::kCtrlRight)},
        // Nothing the program reads.
        KeyCase{"CtrlHome", Ctrl("Home"), {}},
        KeyCase{"CtrlDigit", Ctrl("3"), {}}, KeyCase{"AltLetter", Alt("a"), {}},
        KeyCase{"MetaLetter", Meta("c"), {}}, KeyCase{"AltF1", Alt("F1"), {}},
        KeyCase{"ShiftAlone", Key("Shift", "ShiftLeft"), {}},
        KeyCase{"DeadAccent", Key("Dead", "Quote"), {}},
        KeyCase{"F2", Key("F2"), {}},
        KeyCase{"Unidentified", Key("Unidentified"), {}},
        KeyCase{"Empty", Key(""), {}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zorvelan
