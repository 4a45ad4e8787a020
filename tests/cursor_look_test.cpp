// SPDX-License-Identifier: GPL-3.0-or-later
// The cursor's look from the scan lines the program sets: hidden by bit 5
// of the start line, a block from the upper half down, else an underline,
// on the colour lines (0..7) and the monochrome ones (0..13).
#include "platform/cursor_look.hpp"

#include <gtest/gtest.h>

namespace zorvelan {
namespace {

TEST(CursorLookTest, FollowsTheScanLines) {
  struct Case {
    const char* name;
    std::uint8_t start;
    std::uint8_t end;
    CursorLook look;
  };
  for (const Case& c : {
           Case{"hidden", 0x20, 0x20, CursorLook::kHidden},
           Case{"hidden whatever the lines", 0x26, 0x07, CursorLook::kHidden},
           Case{"colour underline", 6, 7, CursorLook::kUnderline},
           Case{"colour block", 0, 7, CursorLook::kBlock},
           Case{"block starting at the middle", 3, 7, CursorLook::kBlock},
           Case{"underline starting below it", 4, 7, CursorLook::kUnderline},
           Case{"monochrome underline", 11, 12, CursorLook::kUnderline},
           Case{"monochrome block", 0, 12, CursorLook::kBlock},
       }) {
    EXPECT_EQ(CursorLookOf(c.start, c.end), c.look) << c.name;
  }
}

}  // namespace
}  // namespace zorvelan
