// SPDX-License-Identifier: GPL-3.0-or-later
// SizeNotice: the Spanish notice of a terminal too small, fitted to it.
#include "platform/terminal/size_notice.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zorvelan {
namespace {

// The space between lines lets a size such as "80 x 25" be found even when it is wrapped at a
// space.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) {
    text += line + ' ';
  }
  return text;
}

TEST(SizeNoticeTest, SaysWhatIsNeededAndWhatThereIs) {
  const std::string text = Joined(SizeNotice(79, 25));
  EXPECT_NE(text.find("80 x 25"), std::string::npos) << text;
  EXPECT_NE(text.find("79 x 25"), std::string::npos) << text;
}

TEST(SizeNoticeTest, EveryLineFits) {
  for (const int width : {1, 5, 12, 20, 40, 79}) {
    const auto lines = SizeNotice(width, 10);
    // Without this check an empty notice would pass, as the loop below would test nothing.
    ASSERT_FALSE(lines.empty()) << "width " << width;
    for (const auto& line : lines) {
      // size() counts bytes, so an accented letter in UTF-8 would count as two. At width 1 each
      // line must be exactly one byte.
      EXPECT_LE(static_cast<int>(line.size()), width) << "width " << width;
      EXPECT_FALSE(line.empty()) << "width " << width;
    }
  }
}

TEST(SizeNoticeTest, WideTerminalGetsFewLines) {
  EXPECT_LE(SizeNotice(79, 30).size(), 2u);
}

}  // namespace
}  // namespace zorvelan
