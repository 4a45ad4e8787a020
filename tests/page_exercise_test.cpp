// SPDX-License-Identifier: GPL-3.0-or-later
// An exercise on the page: the reference read from the page's file and
// refused in the page's words where it cannot be used, and the student's
// automaton answered in --comparar's words, the first counterexample the
// one the page offers to run, whichever way it goes.
#include "web/page_exercise.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "automaton/files/definition_table.hpp"
#include "tests/support/automaton_files.hpp"
#include "tests/support/definition_reads.hpp"

namespace zorvelan {
namespace {

PageExerciseReference ExerciseReferenceOf(std::string_view name,
                                          std::string_view text) {
  PageExerciseRead read = ReadExerciseReference(
      "ejercicio", {std::string(name), std::string(text), ""});
  if (const auto* refusal = std::get_if<std::string>(&read)) {
    ADD_FAILURE() << *refusal;
    return {};
  }
  return std::get<PageExerciseReference>(read);
}

AutomatonDefinition ExerciseStudentOf(std::string_view text) {
  return testing::DefinitionOrFailure(ReadDefinitionTable(text));
}

// Lines of «a» and «b» that end in «a»; λ and «b» too; and b*a.
constexpr std::string_view kExerciseEndsInA =
    "estados: P Q\ninicial: P\nfinales: Q\nclase a = a\nclase b = b\n"
    "tabla:\n   a  b\nP  Q  P\nQ  Q  P\n";
constexpr std::string_view kEndsInAOrEmpty =
    "estados: P Q\ninicial: P\nfinales: P Q\nclase a = a\nclase b = b\n"
    "tabla:\n   a  b\nP  Q  P\nQ  Q  P\n";
constexpr std::string_view kBStarA =
    "estados: P Q\ninicial: P\nfinales: Q\nclase a = a\nclase b = b\n"
    "tabla:\n   a  b\nP  Q  P\nQ  -  -\n";
// Renamed, the other way round: the same language as kExerciseEndsInA.
constexpr std::string_view kEndsInARenamed =
    "estados: Y X\ninicial: X\nfinales: Y\nclase b = b\nclase a = a\n"
    "tabla:\n   b  a\nY  X  Y\nX  X  Y\n";

TEST(PageExerciseTest, TheStudentIsAnsweredAsTheCommandLineAnswers) {
  const PageExerciseReference reference =
      ExerciseReferenceOf("acaba_en_a.txt", kExerciseEndsInA);
  struct Row {
    const char* name;
    std::string_view student;
    std::string text;
    bool equivalent;
    std::optional<std::string> counterexample;
  };
  const Row rows[] = {
      {"right, renamed", kEndsInARenamed,
       "acaba_en_a.txt y escrito.txt aceptan el mismo lenguaje\n", true,
       std::nullopt},
      {"the student's way only", kEndsInAOrEmpty,
       "escrito.txt acepta λ y acaba_en_a.txt no\n", false, ""},
      {"the reference's way only", kBStarA,
       "acaba_en_a.txt acepta «aa» y escrito.txt no\n", false, "aa"},
  };
  for (const Row& row : rows) {
    const PageExerciseAnswer answer = AnswerExercise(
        reference, ExerciseStudentOf(row.student), "escrito.txt");
    EXPECT_EQ(answer.text, row.text) << row.name;
    EXPECT_EQ(answer.equivalent, row.equivalent) << row.name;
    EXPECT_EQ(answer.verdict, row.equivalent ? "Correcto." : "No es correcto.")
        << row.name;
    EXPECT_EQ(answer.counterexample, row.counterexample) << row.name;
  }
  // Both ways: the shorter first, whichever way it goes.
  const PageExerciseReference b_star_a =
      ExerciseReferenceOf("b_a.txt", kBStarA);
  const PageExerciseAnswer both =
      AnswerExercise(b_star_a, ExerciseStudentOf(kEndsInAOrEmpty), "mio.jff");
  EXPECT_EQ(both.text, "mio.jff acepta λ y b_a.txt no\n");
  EXPECT_EQ(both.counterexample, "");
  EXPECT_EQ(ShownCounterexample(""), "λ");
  EXPECT_EQ(ShownCounterexample("a\xA4"), "«añ»");
}

TEST(PageExerciseTest, AnIntegerAutomatonIsNoExercise) {
  const std::string integer = WriteDefinitionTable(BuiltInDefinition());
  PageExerciseRead read =
      ReadExerciseReference("entero", {"entero.txt", integer, ""});
  ASSERT_TRUE(std::holds_alternative<std::string>(read));
  EXPECT_TRUE(std::get<std::string>(read).starts_with(
      "El ejercicio «entero» no se puede usar: entero.txt: "))
      << std::get<std::string>(read);
  // A reference that does not read: the file's place, as ?automata= says.
  read = ReadExerciseReference("roto",
                               {"roto.txt", "estados: P\ninicial: X\n", ""});
  ASSERT_TRUE(std::holds_alternative<std::string>(read));
  EXPECT_TRUE(std::get<std::string>(read).starts_with(
      "El ejercicio «roto» no se puede usar: roto.txt, línea "))
      << std::get<std::string>(read);
  // A student's integer automaton is answered, not compared.
  const PageExerciseAnswer answer =
      AnswerExercise(ExerciseReferenceOf("acaba_en_a.txt", kExerciseEndsInA),
                     BuiltInDefinition(), "escrito.txt");
  EXPECT_FALSE(answer.equivalent);
  EXPECT_EQ(answer.verdict, "No se ha comparado.");
  EXPECT_FALSE(answer.counterexample.has_value());
  EXPECT_TRUE(answer.text.starts_with("escrito.txt: ")) << answer.text;
}

TEST(PageExerciseTest, TheExampleExerciseIsItsExpression) {
  const PageExerciseReference reference = ExerciseReferenceOf(
      "termina_en_abb.txt",
      testing::FileText(testing::ExamplePath("termina_en_abb.txt")));
  // (a+b)*abb written by a student with other names.
  const std::string student =
      "estados: s0 s1 s2 s3\ninicial: s0\nfinales: s3\nclase a = a\n"
      "clase b = b\ntabla:\n    a   b\ns0  s1  s0\ns1  s1  s2\n"
      "s2  s1  s3\ns3  s1  s0\n";
  EXPECT_TRUE(AnswerExercise(reference, ExerciseStudentOf(student), "a.txt")
                  .equivalent);
  EXPECT_EQ(NoPageExerciseText("x"),
            "No se encontró el ejercicio «x»: ni automatas/x.jff ni "
            "automatas/x.txt junto a la página.");
}

}  // namespace
}  // namespace zorvelan
