// SPDX-License-Identifier: GPL-3.0-or-later
// The name the main window gives a loaded automaton, from its file's name.
#include "app/automaton_title.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zorvelan {
namespace {

TEST(AutomatonTitleTest, TheFilesNameWithoutFoldersOrExtension) {
  struct Row {
    const char* file_name;
    std::string title;
  };
  const Row rows[] = {
      {"identificadores.jff", "identificadores"},
      {"examples/reales.txt", "reales"},
      {"/home/ana/clase.2/binarios.v2.jff", "binarios.v2"},
      {"sin_extension", "sin_extension"},
      {".jff", ".jff"},
      {"carpeta/", ""},
      // UTF-8 names in code page 437; what it lacks, and bytes that are
      // not UTF-8, as "?".
      {"dígitos.txt", "d\xA1gitos"},
      {"señal€.jff",
       "se\xA4"
       "al?"},
      {"a\xFF"
       "b.txt",
       "a?b"},
      {"tab\tla.txt", "tab?la"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(AutomatonTitle(row.file_name), row.title) << row.file_name;
  }
}

}  // namespace
}  // namespace zorvelan
