// The escape sequences that terminals send for keys without a character
// code, and the PC scan codes they stand for. The decoder reads these tables;
// every terminal we serve sends one of the forms below whatever TERM says,
// so they are matched directly instead of through the terminfo entry.
#pragma once

#include <array>
#include <cstdint>

namespace zorvelan {

// A key's scan codes, plain and with a modifier held. The PC has no shifted
// cursor keys: Shift with an arrow or Home gives the plain code.
struct ScanCodes {
  std::uint8_t plain;
  std::uint8_t shift;
  std::uint8_t ctrl;
  std::uint8_t alt;
};

// clang-format off
inline constexpr ScanCodes kUpKey       {72,  72, 141, 152};
inline constexpr ScanCodes kDownKey     {80,  80, 145, 160};
inline constexpr ScanCodes kLeftKey     {75,  75, 115, 155};
inline constexpr ScanCodes kRightKey    {77,  77, 116, 157};
inline constexpr ScanCodes kHomeKey     {71,  71, 119, 151};
inline constexpr ScanCodes kEndKey      {79,  79, 117, 159};
inline constexpr ScanCodes kPageUpKey   {73,  73, 132, 153};
inline constexpr ScanCodes kPageDownKey {81,  81, 118, 161};
inline constexpr ScanCodes kInsKey      {82,  82, 146, 162};
inline constexpr ScanCodes kDelKey      {83,  83, 147, 163};
inline constexpr ScanCodes kF1Key       {59,  84,  94, 104};
inline constexpr ScanCodes kF2Key       {60,  85,  95, 105};
inline constexpr ScanCodes kF3Key       {61,  86,  96, 106};
inline constexpr ScanCodes kF4Key       {62,  87,  97, 107};
inline constexpr ScanCodes kF5Key       {63,  88,  98, 108};
inline constexpr ScanCodes kF6Key       {64,  89,  99, 109};
inline constexpr ScanCodes kF7Key       {65,  90, 100, 110};
inline constexpr ScanCodes kF8Key       {66,  91, 101, 111};
inline constexpr ScanCodes kF9Key       {67,  92, 102, 112};
inline constexpr ScanCodes kF10Key      {68,  93, 103, 113};
inline constexpr ScanCodes kF11Key      {133, 135, 137, 139};
inline constexpr ScanCodes kF12Key      {134, 136, 138, 140};
// Shift-Tab: the PC gives 0, 15 for it; terminals send CSI Z.
inline constexpr ScanCodes kBackTabKey  {15,  15,  15,  15};

// A key named by the final byte of CSI (ESC [) or SS3 (ESC O), optionally
// with "1;m" parameters for the modifier m.
struct FinalByteKey {
  char final_byte;
  ScanCodes key;
};

inline constexpr std::array<FinalByteKey, 11> kCsiFinalKeys = {{
    {'A', kUpKey},        // xterm, VTE, tmux in normal cursor mode
    {'B', kDownKey},
    {'C', kRightKey},
    {'D', kLeftKey},
    {'H', kHomeKey},      // xterm and VTE; tmux sends CSI 1 ~
    {'F', kEndKey},       // xterm and VTE; tmux sends CSI 4 ~
    {'P', kF1Key},        // xterm with a modifier: CSI 1 ; 5 P is Ctrl-F1
    {'Q', kF2Key},
    {'R', kF3Key},
    {'S', kF4Key},
    {'Z', kBackTabKey},
}};

inline constexpr std::array<FinalByteKey, 10> kSs3FinalKeys = {{
    {'A', kUpKey},        // application cursor mode (xterm, VTE, tmux)
    {'B', kDownKey},
    {'C', kRightKey},
    {'D', kLeftKey},
    {'H', kHomeKey},
    {'F', kEndKey},
    {'P', kF1Key},        // F1..F4 from xterm, VTE and tmux
    {'Q', kF2Key},
    {'R', kF3Key},
    {'S', kF4Key},
}};

// A key sent as CSI n ~, optionally CSI n ; m ~ with the modifier m.
struct TildeKey {
  int number;
  ScanCodes key;
};

inline constexpr std::array<TildeKey, 20> kTildeKeys = {{
    {1, kHomeKey},        // tmux, screen and the Linux console
    {2, kInsKey},
    {3, kDelKey},
    {4, kEndKey},         // tmux, screen and the Linux console
    {5, kPageUpKey},
    {6, kPageDownKey},
    {7, kHomeKey},        // rxvt-style Home, which some tmux setups pass on
    {8, kEndKey},
    {11, kF1Key},         // F1..F4 of older xterms and VT220 emulation
    {12, kF2Key},
    {13, kF3Key},
    {14, kF4Key},
    {15, kF5Key},         // F5..F12 from xterm, VTE and tmux alike
    {17, kF6Key},         // 16 is skipped, as on the VT220
    {18, kF7Key},
    {19, kF8Key},
    {20, kF9Key},
    {21, kF10Key},
    {23, kF11Key},        // 22 is skipped too
    {24, kF12Key},
}};

// The Linux console's F1..F5: CSI [ A to CSI [ E.
inline constexpr std::array<FinalByteKey, 5> kLinuxConsoleFunctionKeys = {{
    {'A', kF1Key},
    {'B', kF2Key},
    {'C', kF3Key},
    {'D', kF4Key},
    {'E', kF5Key},
}};

// Alt with a letter: terminals send ESC and the letter; the PC gives 0 and
// the letter key's scan code.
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
