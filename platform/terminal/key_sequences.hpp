// SPDX-License-Identifier: GPL-3.0-or-later
// The escape sequences that terminals send for keys without a character
// code, and the PC keys (platform/pc_keys.hpp) they stand for. The decoder
// reads these tables; every terminal we serve sends one of the forms below
// whatever TERM says, so they are matched directly instead of through the
// terminfo entry.
#pragma once

#include <array>
#include <cstdint>

#include "platform/pc_keys.hpp"

namespace zorvelan {

// clang-format off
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

// Alt with a key that has a character comes as ESC and the character, in
// one write (xterm, VTE, tmux). The PC gives a code for Alt with a letter
// (either case: the BIOS ignores Shift under Alt), a digit, "-" or "=", and
// for Alt with the space bar the space itself; Alt with anything else, Ctrl
// and Alt with a letter (ESC and the control byte) among them, gives no key.
struct AltCharacterKey {
  char character;
  std::uint8_t scan_code;
};

inline constexpr std::array<AltCharacterKey, 2> kAltPunctuationKeys = {{
    {'-', 130},
    {'=', 131},
}};

// clang-format on

}  // namespace zorvelan
