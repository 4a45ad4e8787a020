// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's input field and the run's pace at the default speed,
// as the tests of the run screen and of the whole program schedule keys
// and snapshots by them.
#pragma once

#include <cstdint>

#include "automaton/run_screen_field.hpp"

namespace zorvelan::testing {

// The field of the main window: ten characters at column 39 of row 14.
inline constexpr InputField kMainField{39, 14, 15, 1, 10};

// The bar's first 30 cells at 500 ms each come before the first step; a
// step shows its character 100 ms and its column 50 ms; after the last
// step the bar's other 57 cells fill at 500 ms each; an error box's OK
// takes 350 ms to close.
inline constexpr std::uint64_t kBarMs = 30 * 500;
inline constexpr std::uint64_t kStepMs = 100 + 50;
inline constexpr std::uint64_t kFinalFillMs = 57 * 500;
inline constexpr std::uint64_t kBoxCloseMs = 350;

}  // namespace zorvelan::testing
