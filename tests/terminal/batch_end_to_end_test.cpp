// SPDX-License-Identifier: GPL-3.0-or-later
// --lote typed at a real terminal (tmux): the header shows before the first
// line is typed, each line's row as soon as the line is entered, and the
// summary once Ctrl-D ends the input.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/terminal/program_session.hpp"

namespace zorvelan {
namespace {

constexpr const char* kBatchBinary = ZORVELAN_BINARY;
// Generous: CI machines are slow, and the sanitizer build slower.
constexpr auto kBatchWait = std::chrono::seconds(15);

class BatchAtATerminalTest : public testing::ProgramTest {
 protected:
  BatchAtATerminalTest() : ProgramTest(kBatchBinary, "zorvelan-lote") {}
};

TEST_F(BatchAtATerminalTest, EachRowShowsWhenItsLineIsEntered) {
  ASSERT_TRUE(LaunchProgram("--lote"));
  ASSERT_TRUE(session_->WaitFor("veredicto", kBatchWait))
      << "no header before the first line:\n"
      << session_->Screen();
  session_->Literal("12");
  session_->Keys({"Enter"});
  ASSERT_TRUE(session_->WaitFor("\"12\"          ACEPTA     12", kBatchWait))
      << session_->Screen();
  session_->Literal("1x");
  session_->Keys({"Enter"});
  ASSERT_TRUE(session_->WaitFor("RECHAZA", kBatchWait)) << session_->Screen();
  EXPECT_EQ(session_->Screen().find("Líneas:"), std::string::npos)
      << session_->Screen();
  session_->Keys({"C-d"});
  ASSERT_TRUE(session_->WaitFor("Líneas: 2", kBatchWait)) << session_->Screen();
  EXPECT_EQ(ExitCode(), 1);
}

}  // namespace
}  // namespace zorvelan
