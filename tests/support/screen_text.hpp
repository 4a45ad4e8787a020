// SPDX-License-Identifier: GPL-3.0-or-later
// Screens as text for test output: 25 rows of UTF-8, and the cells whose
// attributes differ between two screens.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/device.hpp"

namespace zorvelan::testing {

// Code page 437 bytes as UTF-8; code 0 as a blank.
std::string ToUtf8(std::string_view cp437);

// The 25 rows of `page` as UTF-8 text.
std::vector<std::string> ScreenRows(const VideoPage& page);

// "row NN |...|" lines for the whole screen.
std::string DescribeScreen(const VideoPage& page);

// Empty when the pages are equal; else both screens and the cells that
// differ, with their characters and attributes.
std::string DescribeDifference(const VideoPage& expected,
                               const VideoPage& actual);

// The code page 437 characters of `row` from column `from` to `to`.
std::string PageText(const VideoPage& page, int row, int from = 1,
                     int to = kColumns);
std::uint8_t PageChar(const VideoPage& page, int column, int row);
std::uint8_t PageAttr(const VideoPage& page, int column, int row);

}  // namespace zorvelan::testing
