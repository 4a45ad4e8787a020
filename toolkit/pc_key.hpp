// SPDX-License-Identifier: GPL-3.0-or-later
// One key of the PC's keyboard as one value: KeyRead gives a key with a
// character code as that code, and a key without one as 0 and then its scan
// code; ReadPcKey joins the two so that no caller pairs them itself.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/console.hpp"

namespace zorvelan {

struct PcKey {
  // A key without a character code: `code` is its scan code.
  bool extended = false;
  // The character code, or the scan code of an extended key: the last code
  // KeyRead gave for the key.
  std::uint8_t code = 0;

  friend constexpr bool operator==(const PcKey&, const PcKey&) = default;
};

[[nodiscard]] constexpr PcKey PlainKey(std::uint8_t character) {
  return {false, character};
}
[[nodiscard]] constexpr PcKey ExtendedKey(std::uint8_t scan_code) {
  return {true, scan_code};
}

// The key as the prompts that compare codes with letters see it: its last
// code, upper-cased (a..z only). A scan code counts as the letter it equals
// there, which the help pages, the OK buttons and the repeat prompt rely on:
// PageDown 81 is "Q", PageUp 73 "I", Left 75 "K", Del 83 "S".
[[nodiscard]] inline std::uint8_t LetterCode(PcKey key) {
  return Console::UpperCaseChar(key.code);
}

// Reads one key: one code, or, when that code is 0, the scan code after it
// too. Blocks until the key is there; every back end hands an extended
// key's two codes over together.
[[nodiscard]] PcKey ReadPcKey(Console& console);

// How a wait compares the key read with the keys it waits for.
enum class KeyMatch : std::uint8_t {
  // The key itself: an extended key is never the character its scan code
  // equals (scan code 27 is not Esc).
  kKey,
  // Its LetterCode, as the prompts that compare codes with letters see it:
  // "s" is "S", and so is Del, scan code 83.
  kLetter,
};

// Reads keys until one of `keys` comes, and gives it as it was read; every
// other key is dropped, without a sound or a redraw, and nothing but the
// reads takes time.
[[nodiscard]] PcKey WaitForOneOf(Console& console,
                                 std::initializer_list<PcKey> keys,
                                 KeyMatch match = KeyMatch::kKey);

}  // namespace zorvelan
