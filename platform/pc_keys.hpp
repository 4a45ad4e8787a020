// SPDX-License-Identifier: GPL-3.0-or-later
// The PC's key codes as KeyRead gives them: one byte for a key with a
// character code, or 0 and then the key's scan code for one without. The
// program upper-cases every code and compares it with letters, so some scan
// codes double as letters: PageDown 81 is "Q", PageUp 73 is "I", Left 75 is
// "K", Del 83 is "S". Every layer and every back end takes its codes from
// here.
#pragma once

#include <array>
#include <cstdint>

namespace zorvelan {

// Codes of keys with a character.
namespace pc_key {
inline constexpr std::uint8_t kExtended = 0;  // a scan code follows
inline constexpr std::uint8_t kCtrlC = 3;
inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kTab = 9;
inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kEsc = 27;
inline constexpr std::uint8_t kSpace = 32;
inline constexpr std::uint8_t kSemicolon = 59;  // the help key, beside F1
}  // namespace pc_key

// Scan codes of keys without a character, sent after a 0.
namespace pc_scan {
inline constexpr std::uint8_t kCtrlTwo = 3;   // Ctrl-2 (NUL on the PC)
inline constexpr std::uint8_t kBackTab = 15;  // Shift-Tab
inline constexpr std::uint8_t kEnter = 28;  // the Enter key with a 0 before it
inline constexpr std::uint8_t kF1 = 59;
inline constexpr std::uint8_t kF2 = 60;
inline constexpr std::uint8_t kF3 = 61;
inline constexpr std::uint8_t kF4 = 62;
inline constexpr std::uint8_t kF5 = 63;
inline constexpr std::uint8_t kF6 = 64;
inline constexpr std::uint8_t kF7 = 65;
inline constexpr std::uint8_t kF8 = 66;
inline constexpr std::uint8_t kF9 = 67;
inline constexpr std::uint8_t kF10 = 68;
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kPageUp = 73;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kPageDown = 81;
inline constexpr std::uint8_t kIns = 82;
inline constexpr std::uint8_t kDel = 83;
inline constexpr std::uint8_t kCtrlLeft = 115;
inline constexpr std::uint8_t kCtrlRight = 116;
inline constexpr std::uint8_t kF11 = 133;
inline constexpr std::uint8_t kF12 = 134;
}  // namespace pc_scan

// A key's scan codes, plain and with a modifier held, for the back ends
// that see modifiers. The PC has no shifted cursor keys: Shift with an
// arrow or Home gives the plain code.
struct ScanCodes {
  std::uint8_t plain;
  std::uint8_t shift;
  std::uint8_t ctrl;
  std::uint8_t alt;
};

// clang-format off
inline constexpr ScanCodes kUpKey       {pc_scan::kUp,        pc_scan::kUp,       141, 152};
inline constexpr ScanCodes kDownKey     {pc_scan::kDown,      pc_scan::kDown,     145, 160};
inline constexpr ScanCodes kLeftKey     {pc_scan::kLeft,      pc_scan::kLeft,     pc_scan::kCtrlLeft,  155};
inline constexpr ScanCodes kRightKey    {pc_scan::kRight,     pc_scan::kRight,    pc_scan::kCtrlRight, 157};
inline constexpr ScanCodes kHomeKey     {pc_scan::kHome,      pc_scan::kHome,     119, 151};
inline constexpr ScanCodes kEndKey      {pc_scan::kEnd,       pc_scan::kEnd,      117, 159};
inline constexpr ScanCodes kPageUpKey   {pc_scan::kPageUp,    pc_scan::kPageUp,   132, 153};
inline constexpr ScanCodes kPageDownKey {pc_scan::kPageDown,  pc_scan::kPageDown, 118, 161};
inline constexpr ScanCodes kInsKey      {pc_scan::kIns,       pc_scan::kIns,      146, 162};
inline constexpr ScanCodes kDelKey      {pc_scan::kDel,       pc_scan::kDel,      147, 163};
inline constexpr ScanCodes kF1Key       {pc_scan::kF1,        84,  94, 104};
inline constexpr ScanCodes kF2Key       {pc_scan::kF2,        85,  95, 105};
inline constexpr ScanCodes kF3Key       {pc_scan::kF3,        86,  96, 106};
inline constexpr ScanCodes kF4Key       {pc_scan::kF4,        87,  97, 107};
inline constexpr ScanCodes kF5Key       {pc_scan::kF5,        88,  98, 108};
inline constexpr ScanCodes kF6Key       {pc_scan::kF6,        89,  99, 109};
inline constexpr ScanCodes kF7Key       {pc_scan::kF7,        90, 100, 110};
inline constexpr ScanCodes kF8Key       {pc_scan::kF8,        91, 101, 111};
inline constexpr ScanCodes kF9Key       {pc_scan::kF9,        92, 102, 112};
inline constexpr ScanCodes kF10Key      {pc_scan::kF10,       93, 103, 113};
inline constexpr ScanCodes kF11Key      {pc_scan::kF11,      135, 137, 139};
inline constexpr ScanCodes kF12Key      {pc_scan::kF12,      136, 138, 140};
// Shift-Tab is one code whatever else is held.
inline constexpr ScanCodes kBackTabKey  {pc_scan::kBackTab,   pc_scan::kBackTab, pc_scan::kBackTab, pc_scan::kBackTab};

// Alt with a letter: 0 and the letter key's scan code.
inline constexpr std::array<std::uint8_t, 26> kAltLetterScanCodes = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,  // a..m
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,  // n..z
};
// Alt with 1..9 and 0.
inline constexpr std::array<std::uint8_t, 10> kAltDigitScanCodes = {
    129, 120, 121, 122, 123, 124, 125, 126, 127, 128,  // 0, 1..9
};
// clang-format on

}  // namespace zorvelan
