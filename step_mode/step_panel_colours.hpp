// SPDX-License-Identifier: GPL-3.0-or-later
// The step panel's colours, shared by the parts that compose it: the run
// window's white on blue, the lit cell, and the yellow of what is lit
// around it.
#pragma once

#include <cstdint>

#include "platform/screen_landmarks.hpp"
#include "toolkit/colours.hpp"

namespace zorvelan {

inline constexpr std::uint8_t kPanelForeground = kWhite;
inline constexpr std::uint8_t kPanelBackground = kBlue;
// The marked character and the lit table entry: black on light grey, which
// a monochrome screen shows as well as a colour one.
inline constexpr std::uint8_t kLitForeground = kBlack;
inline constexpr std::uint8_t kLitBackground = kLightGrey;
// The lit entry's state and class, and the verdict.
inline constexpr std::uint8_t kHeadingForeground = kYellow;

// As a reader of the cells knows them.
static_assert(kPanelForeground + 16 * kPanelBackground ==
              landmarks::kStepPanelAttribute);
static_assert(kLitForeground + 16 * kLitBackground ==
              landmarks::kStepPanelLitAttribute);

}  // namespace zorvelan
