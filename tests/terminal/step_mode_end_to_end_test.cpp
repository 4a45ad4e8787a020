// SPDX-License-Identifier: GPL-3.0-or-later
// The built zorvelan with --pasos --rapido in a real terminal (tmux, 80 x
// 25): the step mode's introduction, the step panel below the main window,
// one step per Space over " 3 2", the rejection in the student's words, the
// panel still up below the result window, and the way out.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/terminal/program_session.hpp"

namespace zorvelan {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr const char* kBinary = ZORVELAN_BINARY;
constexpr auto kShort = seconds(15);

class StepModeEndToEndTest : public testing::ProgramTest {
 protected:
  StepModeEndToEndTest() : ProgramTest(kBinary, "zorvelan-pasos") {}

  void SetUp() override {
    ProgramTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    ASSERT_TRUE(LaunchProgram("--pasos --rapido --silencio"));
  }
};

TEST_F(StepModeEndToEndTest, SpaceReadsOneCharacterAtATime) {
  ASSERT_TRUE(session_->WaitFor(" Acerca ", kShort)) << session_->Screen();
  ASSERT_TRUE(session_->WaitFor("OK", kShort)) << session_->Screen();
  session_->Keys({"Enter"});
  ASSERT_TRUE(session_->WaitFor("El autómata, paso a paso", kShort))
      << session_->Screen();
  ASSERT_TRUE(session_->WaitFor("Intro/Esc: empezar", kShort))
      << session_->Screen();
  session_->Keys({"Enter"});
  ASSERT_TRUE(session_->WaitFor("INTRODUCE UN ENTERO:", kShort))
      << session_->Screen();
  ASSERT_TRUE(WaitForTheField()) << session_->Screen();
  session_->Literal(" 3 2");
  session_->Keys({"Enter"});

  // Before the first character, the panel waits.
  ASSERT_TRUE(session_->WaitFor("Antes de leer el primer carácter", kShort))
      << session_->Screen();
  EXPECT_NE(session_->Screen().find(" Línea [ 3 2       ] n.º 1, un blanco"),
            std::string::npos)
      << session_->Screen();

  // One Space, one character: the program stays on it until the next.
  session_->Keys({"Space"});
  ASSERT_TRUE(session_->WaitFor("Un blanco, clase Blanco", kShort))
      << session_->Screen();
  std::this_thread::sleep_for(milliseconds(500));
  std::string screen = session_->Screen();
  EXPECT_NE(screen.find("Inicio ── Saltar ──► Inicio"), std::string::npos)
      << screen;
  EXPECT_EQ(screen.find("«3»"), std::string::npos)
      << "a single Space read more than one character:\n"
      << screen;

  session_->Keys({"Space"});
  ASSERT_TRUE(session_->WaitFor("El carácter «3», clase Dígito", kShort))
      << session_->Screen();
  EXPECT_TRUE(session_->WaitFor("Valor hasta aquí: 3, signo +", kShort));
  session_->Keys({"Space"});
  ASSERT_TRUE(session_->WaitFor("Dígitos ── FinDígitos ──► Cola", kShort))
      << session_->Screen();
  session_->Keys({"Space"});
  ASSERT_TRUE(session_->WaitFor("RECHAZADA con el error 106:", kShort))
      << session_->Screen();
  EXPECT_TRUE(session_->WaitFor("en Cola no se admite la clase Dígito", kShort))
      << session_->Screen();
  EXPECT_TRUE(session_->WaitFor("Formato Numérico Inválido", kShort))
      << "the error box over the run window:\n"
      << session_->Screen();

  // The error box closed, the panel stays below the result window.
  session_->Keys({"Enter"});
  ASSERT_TRUE(session_->WaitFor("Repetir la Operación? [S/N]", kShort))
      << session_->Screen();
  screen = session_->Screen();
  EXPECT_NE(screen.find("POSICION: 2 ->  3 2"), std::string::npos) << screen;
  EXPECT_NE(screen.find(" Línea [ 3 2       ] n.º 4, posición 2"),
            std::string::npos)
      << screen;
  EXPECT_NE(screen.find("La posición no cuenta los blancos."),
            std::string::npos)
      << screen;
  session_->Literal("N");
  EXPECT_EQ(ExitCode(), 0) << session_->Screen();
}

}  // namespace
}  // namespace zorvelan
