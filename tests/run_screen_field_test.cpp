// SPDX-License-Identifier: GPL-3.0-or-later
// The run screen's input field as the main loop reads it: the keys that give
// a line to run, the help key and the way out, and what each leaves on the
// screen.
#include "automaton/run_screen_field.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/pc_keys.hpp"
#include "tests/support/run_pace.hpp"
#include "tests/support/toolkit_fixture.hpp"
#include "toolkit/display_state.hpp"

namespace zorvelan {
namespace {

using testing::kMainField;
using testing::ToolkitFixture;

TEST(RunScreenFieldTest, WhatTheFieldWasLeftWith) {
  struct Row {
    const char* name;
    std::string typed;
    bool f1_after;  // F1 follows what was typed
    FieldRequest request;
    std::string line;
  };
  const Row rows[] = {
      {"a line", "12\r", false, FieldRequest::kRun, "12"},
      {"leading and inner blanks stay, trailing ones go", " 1 2  \r", false,
       FieldRequest::kRun, " 1 2"},
      {"a blank typed alone is a blank line", " \r", false,
       FieldRequest::kLeave, ""},
      {"Enter on the untouched field", "\r", false, FieldRequest::kLeave, ""},
      {"Esc", "\x1b", false, FieldRequest::kLeave, ""},
      {"Esc after typing", "ab\x1b", false, FieldRequest::kLeave, ""},
      {"the help key", "12", true, FieldRequest::kHelp, ""},
      {"the semicolon", "12;", false, FieldRequest::kHelp, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ToolkitFixture f;
    ToolkitStart(f.tk);
    f.machine.TypeAt(0, row.typed);
    if (row.f1_after) {
      f.machine.ExtendedKeyAt(0, pc_scan::kF1);
    }
    const FieldEntry entry = ReadInputField(f.tk, kMainField);
    EXPECT_EQ(entry.request, row.request);
    EXPECT_EQ(entry.line, row.line);
    EXPECT_EQ(f.machine.NowMs(), 0u) << "no wait";
    EXPECT_EQ(f.machine.PendingKeys(), 0u) << "every key read";
  }
}

// The field starts blank whatever stood there, and is all that is drawn: the
// typed text stays in it.
TEST(RunScreenFieldTest, DrawsTheFieldAlone) {
  ToolkitFixture f;
  ToolkitStart(f.tk);
  f.machine.FillScreen('.', 0x07);
  f.machine.PutText(39, 14, "OLD", 0x07);
  f.machine.TypeAt(0, "7x\x1b");
  static_cast<void>(ReadInputField(f.tk, kMainField));
  for (int row = 1; row <= kRows; ++row) {
    const std::string expected = row == 14 ? std::string(38, '.') + "7x" +
                                                 std::string(8, ' ') +
                                                 std::string(32, '.')
                                           : std::string(kColumns, '.');
    EXPECT_EQ(f.machine.RowText(row), expected) << "row " << row;
  }
  EXPECT_EQ(f.machine.AttrAt(39, 14), 0x1F) << "white on blue";
  EXPECT_EQ(f.machine.AttrAt(49, 14), 0x07);
}

}  // namespace
}  // namespace zorvelan
