// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the rows' parts that the tables of whole inputs would show only
// at rare lines: a row's number counted up past each power of ten.
#include "app/printing/batch_rows.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zorvelan {
namespace {

TEST(RowNumberTest, CountsUpAsTheNumbersDo) {
  for (const std::uint64_t first :
       {1ULL, 8ULL, 99'990ULL, 999'999'999ULL, 9'999'999'999'999'999'990ULL}) {
    RowNumber number(first);
    for (std::uint64_t n = first; n < first + 20; ++n) {
      ASSERT_EQ(number.digits(), std::to_string(n));
      number.Next();
    }
  }
}

}  // namespace
}  // namespace zorvelan
