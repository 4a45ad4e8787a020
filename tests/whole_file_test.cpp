// SPDX-License-Identifier: GPL-3.0-or-later
// A file read whole: every byte back, NULs and line ends included, past
// the size of one read and at it exactly; an empty file is an empty text,
// not a missing one; a missing file and a folder are nothing.
#include "platform/whole_file.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/scratch_folder.hpp"

namespace zorvelan {
namespace {

struct WholeFileRow {
  const char* name;
  std::string bytes;
};

TEST(WholeFileTest, GivesBackEveryByte) {
  constexpr std::size_t kOneRead = 4096;
  const WholeFileRow rows[] = {
      {"empty", ""},
      {"one line", "a;b\r\n"},
      {"nul inside", std::string("x\0y\n", 4)},
      {"one read exactly", std::string(kOneRead, 'r')},
      {"past one read", std::string(kOneRead * 3 + 7, '\xe9')},
  };
  const testing::ScratchFolder folder;
  for (const WholeFileRow& row : rows) {
    SCOPED_TRACE(row.name);
    const std::optional<std::string> text =
        ReadWholeFile(folder.File("informe.csv", row.bytes));
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, row.bytes);
  }
}

TEST(WholeFileTest, MissingFileOrFolderIsNothing) {
  const testing::ScratchFolder folder;
  EXPECT_FALSE(ReadWholeFile(folder.path() + "/no-such-file").has_value());
  EXPECT_FALSE(ReadWholeFile(folder.path()).has_value());
}

}  // namespace
}  // namespace zorvelan
