// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the text page's layout that every back end shares: where a cell
// lies in the page, and the blank page they all start with.
#include "platform/device.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace zorvelan {
namespace {

struct OffsetCase {
  std::string_view name;
  int column;
  int row;
  int offset;
};

// clang-format off
constexpr OffsetCase kOffsets[] = {
    {"top_left",             1,  1,  0},
    {"second_column",        2,  1,  2},
    {"column_80",            80, 1,  158},
    {"next_row",             1,  2,  160},
    {"left_of_1_runs_back",  0,  2,  158},
    {"bottom_right",         80, 25, kVideoBytes - 2},
};
// clang-format on

TEST(DeviceTest, CellOffsets) {
  for (const OffsetCase& c : kOffsets) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CellOffset(c.column, c.row), c.offset);
  }
}

TEST(DeviceTest, BlankPageIsLightGreyBlanksEverywhere) {
  const VideoPage page = BlankPage();
  for (int cell = 0; cell < kCellCount; ++cell) {
    ASSERT_EQ(page[2 * cell], ' ') << "cell " << cell;
    ASSERT_EQ(page[2 * cell + 1], 0x07) << "cell " << cell;
  }
}

}  // namespace
}  // namespace zorvelan
