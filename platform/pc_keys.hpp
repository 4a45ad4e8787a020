// The PC's key codes as KeyRead gives them: one byte for a key with a
// character code, or 0 and then the key's scan code for one without. The
// program upper-cases every code and compares it with letters, so some scan
// codes double as letters: PageDown 81 is "Q", PageUp 73 is "I", Left 75 is
// "K", Del 83 is "S". Every layer and every back end takes its codes from
// here.
#pragma once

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
inline constexpr std::uint8_t kCtrlTwo = 3;  // Ctrl-2 (NUL on the PC)
inline constexpr std::uint8_t kF1 = 59;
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
}  // namespace pc_scan

}  // namespace zorvelan
