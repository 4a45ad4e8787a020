// SPDX-License-Identifier: GPL-3.0-or-later
// A text in memory takes appends as a file under AppendUnderLock does: for
// the same bytes before, compose sees the same text, size and line end
// (the whole, or only the head past kHeadBytes), and the same bytes are
// there after; a run of appends leaves what they added, in order.
#include "platform/memory_file.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/append_file.hpp"
#include "tests/support/scratch_folder.hpp"

namespace zorvelan {
namespace {

struct MemoryFileRow {
  const char* name;
  std::string before;
  bool read_whole;
};

std::string MemoryFileTestRead(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(MemoryFileTest, SeesAndLeavesWhatAFileDoes) {
  const MemoryFileRow rows[] = {
      {"empty", "", false},
      {"ended line", "a;b\n", false},
      {"unended line", "a;b", true},
      {"a NUL inside", std::string("x\0y\r\n", 5), true},
      {"past the head, head only", std::string(kHeadBytes + 10, 'h') + "\n",
       false},
      {"past the head, whole", std::string(kHeadBytes + 10, 'w'), true},
  };
  const testing::ScratchFolder folder;
  int number = 0;
  for (const MemoryFileRow& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string path =
        folder.File("informe" + std::to_string(++number) + ".csv", row.before);
    FileSoFar on_disk;
    const auto disk_compose = [&](const FileSoFar& so_far) {
      on_disk = so_far;
      return std::string("fila\n");
    };
    ASSERT_TRUE(AppendUnderLock(path, row.read_whole, disk_compose).ok());

    MemoryFile memory;
    ASSERT_TRUE(
        memory.Append(true, [&](const FileSoFar&) { return row.before; }).ok());
    FileSoFar in_memory;
    const auto memory_compose = [&](const FileSoFar& so_far) {
      in_memory = so_far;
      return std::string("fila\n");
    };
    ASSERT_TRUE(memory.Append(row.read_whole, memory_compose).ok());

    EXPECT_EQ(in_memory.text, on_disk.text);
    EXPECT_EQ(in_memory.size, on_disk.size);
    EXPECT_EQ(in_memory.readable, on_disk.readable);
    EXPECT_EQ(in_memory.ends_in_line_end, on_disk.ends_in_line_end);
    EXPECT_EQ(memory.text(), MemoryFileTestRead(path));
  }
}

TEST(MemoryFileTest, KeepsAppendsInOrder) {
  MemoryFile memory;
  for (const char* row : {"cabecera\n", "uno\n", "", "dos"}) {
    ASSERT_TRUE(
        memory
            .Append(false, [row](const FileSoFar&) { return std::string(row); })
            .ok());
  }
  EXPECT_EQ(memory.text(), "cabecera\nuno\ndos");
}

}  // namespace
}  // namespace zorvelan
