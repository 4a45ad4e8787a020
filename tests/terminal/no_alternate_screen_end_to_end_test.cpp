// SPDX-License-Identifier: GPL-3.0-or-later
// The way out on a terminal without an alternate screen (TERM=vt100) in a
// real terminal (tmux): the program's last picture stays, with its
// elapsed-time line on row 25 once, and the shell goes on below it, in a
// window of exactly 25 rows and in a larger one.
#include <gtest/gtest.h>

#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/terminal/fast_program_test.hpp"

namespace zorvelan {
namespace {

std::vector<std::string> Rows(const std::string& screen) {
  std::vector<std::string> rows;
  std::istringstream lines(screen);
  for (std::string line; std::getline(lines, line);) {
    rows.push_back(line);
  }
  return rows;
}

struct WindowRow {
  const char* name;
  int columns;
  int rows;
  // The pane's row (from 0) that holds the elapsed-time line at the end:
  // the program's row 25, moved up by as many rows as the shell's lines
  // have scrolled the window.
  int time_row;
};

void PrintTo(const WindowRow& row, std::ostream* out) { *out << row.name; }

class NoAlternateScreenTest : public testing::FastProgramTest,
                              public ::testing::WithParamInterface<WindowRow> {
};

TEST_P(NoAlternateScreenTest, ElapsedTimeLineOnceAndTheShellBelowIt) {
  const WindowRow& window = GetParam();
  Start("vt100", window.columns, window.rows);
  ASSERT_EQ(session_->Format("#{alternate_on}"), "0\n");
  ToTheInputField();
  session_->Keys({"Escape"});
  EXPECT_EQ(ExitCode(), 0);
  ASSERT_TRUE(session_->WaitFor("finished", kShort)) << session_->Screen();

  const std::string screen = session_->Screen();
  const std::regex time_line(
      "^Tiempo Transcurrido: [0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{2}$");
  const std::vector<std::string> rows = Rows(screen);
  int found = 0;
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    if (rows[row].find("Tiempo Transcurrido") != std::string::npos) {
      ++found;
      EXPECT_EQ(row, window.time_row) << screen;
      EXPECT_TRUE(std::regex_match(rows[row], time_line)) << rows[row];
      ASSERT_LT(row + 1, static_cast<int>(rows.size())) << screen;
      EXPECT_EQ(rows[row + 1], "finished") << screen;
    }
  }
  EXPECT_EQ(found, 1) << screen;
}

INSTANTIATE_TEST_SUITE_P(Windows, NoAlternateScreenTest,
                         ::testing::Values(WindowRow{"Larger", 100, 30, 24},
                                           WindowRow{"ExactlyTheScreen", 80, 25,
                                                     22}),
                         [](const ::testing::TestParamInfo<WindowRow>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace zorvelan
