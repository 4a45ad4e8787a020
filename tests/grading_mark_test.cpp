// SPDX-License-Identifier: GPL-3.0-or-later
// Students graded against a reference: marks worked by hand (a final state
// swapped, one too many, an automaton that accepts everything, one right up
// to length 3 only, one wrong only past the mark's length), the share
// against a count of every string, and the one change that mends an
// automaton, checked by comparing it again.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "automaton/files/definition_table.hpp"
#include "grading/language_comparison.hpp"
#include "grading/mark.hpp"
#include "grading/student_grade.hpp"
#include "tests/support/definition_reads.hpp"

namespace zorvelan {
namespace {

GradingDfa MarkDfa(const std::string& table) {
  const GradingDfaRead read = GradingDfaFromDefinition(
      testing::DefinitionOrFailure(ReadDefinitionTable(table)));
  EXPECT_TRUE(read.dfa.has_value()) << read.reason;
  return read.dfa.value_or(GradingDfa{});
}

// Strings of «a» and «b» that end in «a».
const std::string kEndsInA =
    "estados: P Q\ninicial: P\nfinales: Q\nclase a = a\nclase b = b\n"
    "tabla:\n   a  b\nP  Q  P\nQ  Q  P\n";

// «a» repeated k times, k up to `most`: states q0 to q<most>, all final.
std::string UpToAs(int most) {
  std::string states;
  std::string rows;
  for (int s = 0; s <= most; ++s) {
    const std::string name = "q" + std::to_string(s);
    states += " " + name;
    rows += name + "  " + (s < most ? "q" + std::to_string(s + 1) : "-") + "\n";
  }
  return "estados:" + states + "\ninicial: q0\nfinales:" + states +
         "\nclase a = a\ntabla:\n   a\n" + rows;
}

struct HandMark {
  std::string name;
  std::string reference;
  std::string student;
  // The share worked by hand, and the mark it rounds to.
  double share;
  int tenths;
  std::string reason;
};

TEST(GradingMarkTest, MarksWorkedByHand) {
  const std::vector<HandMark> marks = {
      // The final mark on P instead of Q: every string of «a» and «b»
      // answered wrongly; with «otro», (2/3)^k of length k. n = 4:
      // (5 - 211/81) / 5 = 194/405.
      {"the final state swapped", kEndsInA,
       "estados: P Q\ninicial: P\nfinales: P\nclase a = a\nclase b = b\n"
       "tabla:\n   a  b\nP  Q  P\nQ  Q  P\n",
       194.0 / 405.0, 48,
       "no la corrige el cambio de un estado final ni de una transición"},
      // P final too: λ wrong, and 2^(k-1) of 3^k strings ending in «b».
      // (0 + 2/3 + 7/9 + 23/27 + 73/81) / 5 = 259/405.
      {"one final state too many", kEndsInA,
       "estados: P Q\ninicial: P\nfinales: P Q\nclase a = a\nclase b = b\n"
       "tabla:\n   a  b\nP  Q  P\nQ  Q  P\n",
       259.0 / 405.0, 64, "con el estado P no final sería correcta"},
      // Every character at all: right only on the 2^(k-1) strings of «a»
      // and «b» that end in «a», of 3^k with «otro». n = 3:
      // (0 + 1/3 + 2/9 + 4/27) / 4 = 19/108.
      {"accepts everything", kEndsInA,
       "estados: T\ninicial: T\nfinales: T\nclase todo = resto\ntabla:\n"
       "   todo\nT  T\n",
       19.0 / 108.0, 18,
       "no la corrige el cambio de un estado final ni de una transición"},
      // Every string of «a» and «b», but no other character: wrong on
      // 2^(k-1) of 3^k. (0 + 2/3 + 7/9 + 23/27) / 4 = 62/108.
      {"accepts every string of the alphabet", kEndsInA,
       "estados: T\ninicial: T\nfinales: T\nclase a = a\nclase b = b\n"
       "tabla:\n   a  b\nT  T  T\n",
       62.0 / 108.0, 57,
       "no la corrige el cambio de un estado final ni de una transición"},
      // a* against a^0..a^3: right on every string up to length 3, and on
      // all but one of the 2^k of «a» and «otro» past it. n = 1 + 4 = 5:
      // (4 + 15/16 + 31/32) / 6 = 63/64.
      {"right up to length 3 only",
       "estados: s\ninicial: s\nfinales: s\nclase a = a\ntabla:\n   a\ns  s\n",
       UpToAs(3), 63.0 / 64.0, 98,
       "con la transición de q0 por «a» a q0 sería correcta"},
      // Wrong only at lengths 15 and 16 of n = 16: a share that rounds to
      // 10, which only a right automaton gets.
      {"wrong only on long strings",
       "estados: s\ninicial: s\nfinales: s\nclase a = a\ntabla:\n   a\ns  s\n",
       UpToAs(14), 1.0 - (std::pow(2.0, -15) + std::pow(2.0, -16)) / 17.0, 99,
       "con la transición de q0 por «a» a q0 sería correcta"},
  };
  for (const HandMark& mark : marks) {
    const GradingDfa reference = MarkDfa(mark.reference);
    const GradingDfa student = MarkDfa(mark.student);
    const LanguageProduct product =
        WalkProduct(reference, student, ProductWalk::kWhole);
    EXPECT_NEAR(AgreementShare(product, reference, student,
                               MarkLength(reference, student)),
                mark.share, 1e-12)
        << mark.name;
    const StudentGrade grade = GradeStudent(reference, student);
    EXPECT_FALSE(grade.right) << mark.name;
    EXPECT_EQ(grade.mark_tenths, mark.tenths) << mark.name;
    EXPECT_EQ(grade.reason, mark.reason) << mark.name;
  }
}

TEST(GradingMarkTest, ARightAutomatonGetsTen) {
  const StudentGrade grade =
      GradeStudent(MarkDfa(kEndsInA),
                   MarkDfa("estados: X Y\ninicial: Y\nfinales: X\nclase b = b\n"
                           "clase a = a\ntabla:\n   b  a\nX  Y  X\nY  Y  X\n"));
  EXPECT_TRUE(grade.right);
  EXPECT_EQ(grade.mark_tenths, kFullMarkTenths);
  EXPECT_FALSE(grade.accepts_too_much);
  EXPECT_FALSE(grade.rejects_too_much);
  EXPECT_FALSE(grade.change);
}

TEST(GradingMarkTest, TheCounterexamplesAreNamedByWhoAcceptsThem) {
  // P final too: λ and «b» accepted, nothing rejected that should not be.
  const StudentGrade grade = GradeStudent(
      MarkDfa(kEndsInA),
      MarkDfa("estados: P Q\ninicial: P\nfinales: P Q\nclase a = a\n"
              "clase b = b\ntabla:\n   a  b\nP  Q  P\nQ  Q  P\n"));
  EXPECT_EQ(grade.accepts_too_much, "");
  EXPECT_FALSE(grade.rejects_too_much);
}

// The share by counting: every string over the characters either names and
// one «otro», length by length, each run on both.
double CountedShare(const GradingDfa& reference, const GradingDfa& student,
                    std::size_t length) {
  std::string alphabet;
  for (std::size_t byte = 1; byte < 256; ++byte) {
    if (reference.named[byte] || student.named[byte]) {
      alphabet.push_back(static_cast<char>(byte));
    }
  }
  alphabet.push_back('!');
  double sum = 0;
  std::vector<std::string> strings = {""};
  for (std::size_t k = 0; k <= length; ++k) {
    std::size_t agreed = 0;
    std::vector<std::string> longer;
    for (const std::string& line : strings) {
      agreed += GradingDfaAccepts(reference, line) ==
                GradingDfaAccepts(student, line);
      if (k < length) {
        for (const char c : alphabet) {
          longer.push_back(line + c);
        }
      }
    }
    sum += static_cast<double>(agreed) / static_cast<double>(strings.size());
    strings = std::move(longer);
  }
  return sum / static_cast<double>(length + 1);
}

TEST(GradingMarkTest, TheShareIsTheCountOfEveryString) {
  const std::vector<std::string> automata = {
      kEndsInA,
      "estados: s t\ninicial: s\nfinales: t\nclase a = a\nclase bc = b c\n"
      "tabla:\n   a  bc\ns  t  s\nt  -  s\n",
      "estados: s\ninicial: s\nfinales: s\nclase c = c\n"
      "clase otro = resto\ntabla:\n   c  otro\ns  s  -\n",
      "estados: u v w\ninicial: w\nfinales: u w\nclase ab = a b\n"
      "clase x = resto\ntabla:\n   ab  x\nu  v   w\nv  u   -\nw  -   u\n",
  };
  for (const std::string& reference_text : automata) {
    for (const std::string& student_text : automata) {
      const GradingDfa reference = MarkDfa(reference_text);
      const GradingDfa student = MarkDfa(student_text);
      const LanguageProduct product =
          WalkProduct(reference, student, ProductWalk::kWhole);
      for (std::size_t length = 0; length <= 5; ++length) {
        EXPECT_NEAR(AgreementShare(product, reference, student, length),
                    CountedShare(reference, student, length), 1e-12)
            << reference_text << "\n"
            << student_text << length;
      }
    }
  }
}

TEST(GradingMarkTest, EveryChangeFoundMendsTheAutomaton) {
  // Each change of a right automaton, made and then looked for again: what
  // is found must make it right, whether or not it is the change made.
  const GradingDfa reference = MarkDfa(
      "estados: r0 r1 r2\ninicial: r0\nfinales: r0\nclase cero = 0\n"
      "clase uno = 1\ntabla:\n    cero uno\nr0  r0   r1\nr1  r2   r0\n"
      "r2  r1   r2\n");
  int found = 0;
  for (std::uint32_t state = 0; state < 3; ++state) {
    for (std::uint16_t letter = 0; letter < reference.LetterCount(); ++letter) {
      for (std::uint32_t target = 0; target < 3; ++target) {
        OneChange change{.kind = OneChangeKind::kRedirect,
                         .state = state,
                         .letter = letter,
                         .target = target};
        const GradingDfa student = WithChange(reference, change);
        const StudentGrade grade = GradeStudent(reference, student);
        if (grade.right) {
          continue;
        }
        ASSERT_TRUE(grade.change) << state << letter << target;
        ++found;
        EXPECT_EQ(
            CompareLanguages(reference, WithChange(student, *grade.change))
                .status,
            ComparisonStatus::kEquivalent);
      }
    }
  }
  EXPECT_GT(found, 0);
}

}  // namespace
}  // namespace zorvelan
