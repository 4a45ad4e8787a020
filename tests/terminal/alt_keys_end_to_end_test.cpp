// SPDX-License-Identifier: GPL-3.0-or-later
// Alt and Ctrl-Alt with letters in the input field, in a real terminal
// (tmux, 80 x 25): the terminal sends ESC and the letter or its control
// byte, and none of them is the Esc key that ends the program, nor a
// character typed into the field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/terminal/fast_program_test.hpp"

namespace zorvelan {
namespace {

class AltKeysTest : public testing::FastProgramTest {};

TEST_F(AltKeysTest, AltAndCtrlAltLettersLeaveTheFieldAsItWas) {
  Start("tmux-256color");
  ToTheInputField();
  session_->Literal("12");
  ASSERT_TRUE(WaitForCursorAt(40)) << session_->Screen();

  std::vector<std::string> keys;
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    keys.push_back(std::string("M-") + letter);
    keys.push_back(std::string("M-") + static_cast<char>(letter - 'a' + 'A'));
    keys.push_back(std::string("C-M-") + letter);
  }
  session_->Keys(keys);
  // A key typed after them shows that all of them have been read.
  session_->Literal("3");
  ASSERT_TRUE(WaitForCursorAt(41)) << session_->Screen();
  const std::string screen = session_->Screen();
  EXPECT_NE(screen.find("INTRODUCE UN ENTERO:"), std::string::npos) << screen;
  EXPECT_NE(screen.find(" 123        "), std::string::npos)
      << "the field changed:\n"
      << screen;
  EXPECT_EQ(ProcessState().find_first_of("TZ"), std::string::npos);

  session_->Keys({"Escape"});
  EXPECT_EQ(ExitCode(), 0);
}

}  // namespace
}  // namespace zorvelan
