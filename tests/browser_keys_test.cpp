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

// Checks the translation of one browser keyboard event into the bytes a PC program would read. A
// table pairs a KeyEvent with the exact byte sequence expected, and a single parameterised test
// passes the event to PcKeyCodesOf and compares the results. Small builder functions fill in the
// event's modifier flags, so a table row shows just the key and its modifier. An expected list
// holds one byte for a character, two for an extended key and none where the event must give no
// code.
struct BrowserKeyCase {
  const char* name;
  KeyEvent event;
  std::vector<std::uint8_t> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BrowserKeyCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const BrowserKeyCase& c, std::ostream* os) { *os << c.name; }

class BrowserKeysTest : public ::testing::TestWithParam<BrowserKeyCase> {};

TEST_P(BrowserKeysTest, GivesThePcCodes) {
  const BrowserKeyCase& c = GetParam();
  const PcKeyCodes codes = PcKeyCodesOf(c.event);
  // The codes are copied into a vector so that length, order and values are compared together. An
  // empty expected list therefore demands no bytes, which is different from a single 0.
  EXPECT_EQ(
      std::vector<std::uint8_t>(codes.bytes().begin(), codes.bytes().end()),
      c.expected);
}

KeyEvent KeyPress(const char* key, const char* code = "") {
  return KeyEvent{key, code};
}
// The flags are filled by position: Ctrl, Alt, Shift, Meta. They are all bools, so reordering the
// members of KeyEvent would still compile and quietly change what these builders mean.
KeyEvent Ctrl(const char* key) { return KeyEvent{key, "", true}; }
KeyEvent Alt(const char* key) { return KeyEvent{key, "", false, true}; }
// AltGr arrives as Ctrl and Alt set together. That pair must still let a character through, as "@"
// shows, although Ctrl with "3" and Alt with "a" give nothing.
KeyEvent AltGr(const char* key) { return KeyEvent{key, "", true, true}; }
KeyEvent Shift(const char* key) {
  return KeyEvent{key, "", false, false, true};
}
KeyEvent Meta(const char* key) {
  return KeyEvent{key, "", false, false, false, true};
}

// The prefix comes first because the reader needs it to know that a scan code follows, not a
// character. The left arrow thus gives two bytes, kExtended and then kLeft.
std::vector<std::uint8_t> Extended(std::uint8_t scan) {
  return {pc_key::kExtended, scan};
}

// The lambda at the end turns each case's name into part of the test's name, so names must be
// unique and hold only letters, digits and underscores. Shift changes the code of Tab but not of
// Enter or the left arrow, while Ctrl gives the left and right arrows scan codes of their own.
INSTANTIATE_TEST_SUITE_P(
    Keys, BrowserKeysTest,
    ::testing::Values(
        // Characters.
        BrowserKeyCase{"Letter", KeyPress("a", "KeyA"), {'a'}},
        BrowserKeyCase{"ShiftedLetter", Shift("A"), {'A'}},
        BrowserKeyCase{"Digit", KeyPress("3", "Digit3"), {'3'}},
        BrowserKeyCase{"Minus", KeyPress("-", "Minus"), {'-'}},
        BrowserKeyCase{"Space", KeyPress(" ", "Space"), {pc_key::kSpace}},
        BrowserKeyCase{"Semicolon", KeyPress(";"), {pc_key::kSemicolon}},
        BrowserKeyCase{"SmallEnye", KeyPress("ñ", "Semicolon"), {164}},
        BrowserKeyCase{"CapitalEnye", Shift("Ñ"), {165}},
        BrowserKeyCase{"SmallAAcute", KeyPress("á"), {160}},
        BrowserKeyCase{"SmallUAcute", KeyPress("ú"), {163}},
        BrowserKeyCase{"CapitalEAcute", Shift("É"), {144}},
        BrowserKeyCase{"SmallUDiaeresis", KeyPress("ü"), {129}},
        BrowserKeyCase{"InvertedQuestion", KeyPress("¿"), {168}},
        BrowserKeyCase{"AltGrAt", AltGr("@"), {'@'}},
        // Characters code page 437 lacks.
        BrowserKeyCase{"CapitalAAcute", Shift("Á"), {}},
        BrowserKeyCase{"Euro", AltGr("€"), {}},
        // Keys with a character code of their own.
        BrowserKeyCase{"Enter", KeyPress("Enter", "Enter"), {pc_key::kEnter}},
        BrowserKeyCase{
            "KeypadEnter", KeyPress("Enter", "NumpadEnter"), {pc_key::kEnter}},
        BrowserKeyCase{"Escape", KeyPress("Escape", "Escape"), {pc_key::kEsc}},
        BrowserKeyCase{"OldEdgeEscape", KeyPress("Esc"), {pc_key::kEsc}},
        BrowserKeyCase{
            "Backspace", KeyPress("Backspace"), {pc_key::kBackspace}},
        BrowserKeyCase{"Tab", KeyPress("Tab"), {pc_key::kTab}},
        BrowserKeyCase{"ShiftTab", Shift("Tab"), Extended(pc_scan::kBackTab)},
        BrowserKeyCase{"ShiftEnter", Shift("Enter"), {pc_key::kEnter}},
        BrowserKeyCase{"CtrlC", Ctrl("c"), {pc_key::kCtrlC}},
        // Keys without one: 0 and the scan code.
        BrowserKeyCase{"F1", KeyPress("F1"), Extended(pc_scan::kF1)},
        BrowserKeyCase{"Home", KeyPress("Home"), Extended(pc_scan::kHome)},
        BrowserKeyCase{"End", KeyPress("End"), Extended(pc_scan::kEnd)},
        BrowserKeyCase{"PageUp", KeyPress("PageUp"),
                       Extended(pc_scan::kPageUp)},
        BrowserKeyCase{"PageDown", KeyPress("PageDown"),
                       Extended(pc_scan::kPageDown)},
        BrowserKeyCase{"Up", KeyPress("ArrowUp"), Extended(pc_scan::kUp)},
        BrowserKeyCase{"Down", KeyPress("ArrowDown"), Extended(pc_scan::kDown)},
        BrowserKeyCase{"Left", KeyPress("ArrowLeft"), Extended(pc_scan::kLeft)},
        BrowserKeyCase{"Right", KeyPress("ArrowRight"),
                       Extended(pc_scan::kRight)},
        BrowserKeyCase{"ShiftedLeft", Shift("ArrowLeft"),
                       Extended(pc_scan::kLeft)},
        BrowserKeyCase{"Insert", KeyPress("Insert"), Extended(pc_scan::kIns)},
        BrowserKeyCase{"Delete", KeyPress("Delete"), Extended(pc_scan::kDel)},
        BrowserKeyCase{"KeypadDelete", KeyPress("Delete", "NumpadDecimal"),
                       Extended(pc_scan::kDel)},
        BrowserKeyCase{"OldEdgeDelete", KeyPress("Del"),
                       Extended(pc_scan::kDel)},
        BrowserKeyCase{"CtrlLeft", Ctrl("ArrowLeft"),
                       Extended(pc_scan::kCtrlLeft)},
        BrowserKeyCase{"CtrlRight", Ctrl("ArrowRight"),
                       Extended(pc_scan::kCtrlRight)},
        // Nothing the program reads.
        BrowserKeyCase{"CtrlHome", Ctrl("Home"), {}},
        BrowserKeyCase{"CtrlDigit", Ctrl("3"), {}},
        BrowserKeyCase{"AltLetter", Alt("a"), {}},
        BrowserKeyCase{"MetaLetter", Meta("c"), {}},
        BrowserKeyCase{"AltF1", Alt("F1"), {}},
        BrowserKeyCase{"ShiftAlone", KeyPress("Shift", "ShiftLeft"), {}},
        BrowserKeyCase{"DeadAccent", KeyPress("Dead", "Quote"), {}},
        BrowserKeyCase{"F2", KeyPress("F2"), {}},
        BrowserKeyCase{"Unidentified", KeyPress("Unidentified"), {}},
        BrowserKeyCase{"Empty", KeyPress(""), {}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zorvelan
