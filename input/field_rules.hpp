// SPDX-License-Identifier: GPL-3.0-or-later
// The input field's rules, for the editor that types into it and for a line
// given outside it (a command line's LÍNEA) alike: how many characters the
// field holds, and which plain keys type themselves rather than edit, end
// the line or open the help pages.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/pc_keys.hpp"

namespace zorvelan {

inline constexpr std::size_t kFieldLength = 10;

// A plain code the field types: every one but Backspace, Enter, Esc and
// ";" (which opens the help pages). A 0 handed over as a plain code is
// typed too; from the keyboard a 0 is no key but the start of an extended
// one (see TypedFromKeyboard).
[[nodiscard]] constexpr bool TypesItself(std::uint8_t code) {
  return code != pc_key::kBackspace && code != pc_key::kEnter &&
         code != pc_key::kEsc && code != pc_key::kSemicolon;
}

// A byte the keyboard gives that the field types: a line given outside the
// field (as a command line's LÍNEA) holds only these.
[[nodiscard]] constexpr bool TypedFromKeyboard(std::uint8_t key) {
  return key != pc_key::kExtended && TypesItself(key);
}

}  // namespace zorvelan
