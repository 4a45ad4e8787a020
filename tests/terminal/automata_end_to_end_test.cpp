// SPDX-License-Identifier: GPL-3.0-or-later
// The built zorvelan with a teacher's automaton from a JFLAP file in a real
// terminal (tmux, 80 x 25), at the fast pace: the main window names it, a
// rejected line gets its reason in words and the place it stopped, an
// accepted one says so, and the program ends as always.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/terminal/program_session.hpp"

namespace zorvelan {
namespace {

using std::chrono::seconds;

constexpr const char* kBinary = ZORVELAN_BINARY;
constexpr auto kShort = seconds(15);

class AutomataEndToEndTest : public testing::ProgramTest {
 protected:
  AutomataEndToEndTest() : ProgramTest(kBinary, "zorvelan-automata") {}

  void SetUp() override {
    ProgramTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    ASSERT_TRUE(
        LaunchProgram("--rapido --silencio --automata '" ZORVELAN_SOURCE_DIR
                      "/examples/identificadores.jff'"));
  }
};

TEST_F(AutomataEndToEndTest, ARejectedAndAnAcceptedLine) {
  ASSERT_TRUE(session_->WaitFor("OK", kShort)) << session_->Screen();
  session_->Keys({"Enter"});
  ASSERT_TRUE(session_->WaitFor("Autómata: identificadores", kShort))
      << session_->Screen();
  ASSERT_TRUE(session_->WaitFor("INTRODUCE UNA LINEA:", kShort))
      << session_->Screen();
  EXPECT_EQ(session_->Screen().find("Rango de Enteros"), std::string::npos)
      << session_->Screen();
  ASSERT_TRUE(WaitForTheField()) << session_->Screen();
  session_->Literal("1a");
  session_->Keys({"Enter"});

  ASSERT_TRUE(session_->WaitFor("Línea Rechazada", kShort))
      << session_->Screen();
  EXPECT_TRUE(
      session_->WaitFor("Carácter no esperado en el estado Inicio.", kShort))
      << session_->Screen();
  EXPECT_EQ(session_->Screen().find("Formato Numérico Inválido"),
            std::string::npos)
      << session_->Screen();
  session_->Keys({"Enter"});
  ASSERT_TRUE(session_->WaitFor("EL AUTOMATA SE DETUVO EN LA POSICION: 1 -> 1a",
                                kShort))
      << session_->Screen();
  ASSERT_TRUE(session_->WaitFor("Repetir la Operación? [S/N]", kShort))
      << session_->Screen();
  session_->Literal("S");

  ASSERT_TRUE(WaitForTheField()) << session_->Screen();
  session_->Literal("ab_1");
  session_->Keys({"Enter"});
  ASSERT_TRUE(session_->WaitFor("LA LINEA ES ACEPTADA", kShort))
      << session_->Screen();
  ASSERT_TRUE(session_->WaitFor("Repetir la Operación? [S/N]", kShort))
      << session_->Screen();
  session_->Literal("N");
  EXPECT_EQ(ExitCode(), 0) << session_->Screen();
  EXPECT_NE(session_->Screen().find("Tiempo Transcurrido:"), std::string::npos)
      << session_->Screen();
}

}  // namespace
}  // namespace zorvelan
