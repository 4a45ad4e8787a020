// SPDX-License-Identifier: GPL-3.0-or-later
// The built zorvelan with --practica --rapido in a real terminal (tmux, 80
// x 25): a whole line practised, its questions answered by keys, a wrong
// answer explained, the line's mark under the result, the session's total
// on the normal screen after the elapsed time, and the report's row.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "tests/support/scratch_folder.hpp"
#include "tests/terminal/program_session.hpp"

namespace zorvelan {
namespace {

using std::chrono::seconds;

constexpr const char* kBinary = ZORVELAN_BINARY;
constexpr auto kShort = seconds(15);

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class PracticeEndToEndTest : public testing::ProgramTest {
 protected:
  PracticeEndToEndTest() : ProgramTest(kBinary, "zorvelan-practica") {}

  void SetUp() override {
    ProgramTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    report_ = folder_.path() + "/clase.csv";
    ASSERT_TRUE(LaunchProgram("--practica --rapido --silencio --informe '" +
                              report_ + "' --alumno ana"));
  }

  testing::ScratchFolder folder_;
  std::string report_;
};

TEST_F(PracticeEndToEndTest, AWholeLinePractised) {
  ASSERT_TRUE(session_->WaitFor("OK", kShort)) << session_->Screen();
  session_->Keys({"Enter"});
  ASSERT_TRUE(session_->WaitFor("INTRODUCE UN ENTERO:", kShort))
      << session_->Screen();
  ASSERT_TRUE(WaitForTheField()) << session_->Screen();
  session_->Literal("12");
  session_->Keys({"Enter"});

  // The first character: its action, then its state.
  ASSERT_TRUE(session_->WaitFor("En Inicio, «1»: ¿acción?", kShort))
      << session_->Screen();
  EXPECT_NE(session_->Screen().find("1 Salt  2 Pos  3 Neg  4 Acum  5 FinD"),
            std::string::npos)
      << session_->Screen();
  session_->Literal("4");
  ASSERT_TRUE(session_->WaitFor("Acum ──► ¿estado?", kShort))
      << session_->Screen();
  session_->Literal("3");
  // Right: marked under the next question.
  ASSERT_TRUE(session_->WaitFor("En Dígitos, «2»: ¿acción?", kShort))
      << session_->Screen();
  EXPECT_TRUE(session_->WaitFor("¡Bien! Aciertos: 1 de 1", kShort))
      << session_->Screen();
  // Wrong: the right answer and why, until Space.
  session_->Literal("4");
  ASSERT_TRUE(session_->WaitFor("Acum ──► ¿estado?", kShort))
      << session_->Screen();
  session_->Literal("4");
  ASSERT_TRUE(session_->WaitFor("No: Dígitos ── Acumular ──► Dígitos", kShort))
      << session_->Screen();
  EXPECT_TRUE(
      session_->WaitFor("Elegiste Acum ──► Cola: mal el estado.", kShort))
      << session_->Screen();
  session_->Keys({"Space"});
  // The end of the line is asked too.
  ASSERT_TRUE(session_->WaitFor("En Dígitos, fin: ¿acción?", kShort))
      << session_->Screen();
  session_->Literal("6");
  ASSERT_TRUE(session_->WaitFor("Espacio/Intro: terminar", kShort))
      << session_->Screen();
  session_->Keys({"Space"});

  ASSERT_TRUE(session_->WaitFor("Repetir la Operación? [S/N]", kShort))
      << session_->Screen();
  std::string screen = session_->Screen();
  EXPECT_NE(screen.find("EL VALOR ES: 12"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Esta línea: 2 de 3 pasos acertados"),
            std::string::npos)
      << screen;
  session_->Literal("N");
  EXPECT_EQ(ExitCode(), 0) << session_->Screen();
  screen = session_->Screen();
  EXPECT_TRUE(std::regex_search(
      screen,
      std::regex("Tiempo Transcurrido: [0-9:.]{11}\n"
                 "Práctica: 1 línea, 2 de 3 pasos acertados\nfinished")))
      << screen;

  EXPECT_TRUE(std::regex_match(
      FileText(report_),
      std::regex("fecha y hora,línea,veredicto,pasos,aciertos,primer fallo,"
                 "[^\r]*\r\n"
                 "[-0-9T:]{19},,,,,,inicio,,,,,,ana,1,enteros,[0-9a-f]{8},"
                 "2\\.0\r\n"
                 "[-0-9T:]{19},\"12\",aceptada,3,2,2,línea,3,0,,,,ana,1,"
                 "enteros,[0-9a-f]{8},2\\.0\r\n"
                 "[-0-9T:]{19},,,3,2,,resumen,3,0,,,1,ana,1,enteros,"
                 "[0-9a-f]{8},2\\.0\r\n")))
      << FileText(report_);
}

}  // namespace
}  // namespace zorvelan
