// SPDX-License-Identifier: GPL-3.0-or-later
// The elapsed-time line: formatting, rounding, midnight, and the report.
#include "messages/elapsed_time.hpp"

#include <gtest/gtest.h>

#include "tests/support/toolkit_fixture.hpp"

namespace zorvelan {
namespace {

using testing::ToolkitFixture;

// Seconds are rounded to hundredths with carry, so 59.999 becomes a full minute. A value past one
// day wraps: 86461 seconds show as the 61 left over, 00:01:01.00.
TEST(FormatElapsedTimeTest, Fields) {
  struct Row {
    double seconds;
    const char* shown;
  };
  const Row rows[] = {
      {75.23, "00:01:15.23"},        {0.45, "00:00:00.45"},
      {1800.0, "00:30:00.00"},       {11730.25, "03:15:30.25"},
      {3725.5, "01:02:05.50"},       {12.339999, "00:00:12.34"},
      {59.999, "00:01:00.00"},       {86399.99, "23:59:59.99"},
      {86400.0 + 61, "00:01:01.00"},
  };
  for (const Row& row : rows) {
    const std::string line = FormatElapsedTime(row.seconds);
    EXPECT_EQ(line, std::string("Tiempo Transcurrido: ") + row.shown)
        << row.seconds;
    // The label takes 21 columns and the time 11, so the line keeps a fixed width of 32 whatever
    // the value.
    EXPECT_EQ(line.size(), 32u) << row.seconds;
  }
}

TEST(ElapsedTimeTest, ReportsTheRunAtTheCursor) {
  struct Row {
    const char* name;
    TimeOfDay start;
    std::uint64_t run_ms;
    const char* shown;
  };
  const Row rows[] = {
      {"half an hour", {18, 0, 0, 0}, 1'800'000, "00:30:00.00"},
      {"evening", {20, 0, 0, 0}, 11'730'250, "03:15:30.25"},
      {"past midnight", {23, 59, 50, 0}, 20'000, "00:00:20.00"},
  };
  for (const Row& row : rows) {
    // A new machine per row starts at the row's own time of day. The last row ends at 00:00:10,
    // earlier than its start at 23:59:50, and must still give 20 seconds.
    ToolkitFixture f({.start_time = row.start});
    StartClock(f.tk);
    f.tk.console().WaitMs(static_cast<std::uint32_t>(row.run_ms));
    f.tk.console().CursorTo(1, 25);
    ReportElapsedTime(f.tk);
    EXPECT_EQ(f.machine.RowText(25, 1, 32),
              std::string("Tiempo Transcurrido: ") + row.shown)
        << row.name;
    // The text fills columns 1 to 32, so column 33 means the cursor still stands on the same row.
    EXPECT_EQ(f.tk.console().cursor().column, 33) << "no line end";
  }
}

TEST(ElapsedTimeTest, NothingBeforeTheClockStarted) {
  ToolkitFixture f;
  f.machine.FillScreen('.', 7);
  // StartClock has not run here, so the report must leave both the screen and the stored last line
  // untouched.
  ReportElapsedTime(f.tk);
  EXPECT_EQ(f.machine.RowText(1, 1, 3), "...");
  EXPECT_TRUE(f.tk.clock.last_line.empty());
}

}  // namespace
}  // namespace zorvelan
