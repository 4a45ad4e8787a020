// SPDX-License-Identifier: GPL-3.0-or-later
// One walk of the whole product gives the counterexamples, the mark's
// shares and the pairs the one change is looked for in.
#include "grading/student_grade.hpp"

#include "grading/language_product.hpp"
#include "grading/mark.hpp"

namespace zorvelan {

StudentGrade GradeStudent(const GradingDfa& reference,
                          const GradingDfa& student) {
  // The argument order fixes the meaning of the results: the reference is first and the student
  // second, so swapping them would exchange the two kinds of counterexample below.
  const LanguageProduct product =
      WalkProduct(reference, student, ProductWalk::kWhole);
  StudentGrade grade;
  // A partial walk could miss a counterexample, so nothing is judged from it: `right` stays false,
  // the mark, strings and change stay empty, and only the reason is filled.
  if (!product.whole) {
    grade.reason = "los dos autómatas juntos pasan de " +
                   std::to_string(kMaxProductPairs) +
                   " pares de estados, y no se comparan";
    return grade;
  }
  if (product.second_only) {
    grade.accepts_too_much = StringTo(product, *product.second_only);
  }
  if (product.first_only) {
    grade.rejects_too_much = StringTo(product, *product.first_only);
  }
  // Absence of both strings proves equality only because the walk was whole. An empty string still
  // counts as a counterexample, since the optional is tested and not its text.
  grade.right = !grade.accepts_too_much && !grade.rejects_too_much;
  grade.mark_tenths = MarkTenths(AgreementShare(product, reference, student,
                                                MarkLength(reference, student)),
                                 grade.right);
  if (grade.right) {
    grade.reason = "acepta el mismo lenguaje que la referencia";
    return grade;
  }
  grade.change = FindOneChange(reference, student, product);
  grade.reason = grade.change
                     ? DescribeOneChange(student, *grade.change)
                     : "no la corrige el cambio de un estado final ni de "
                       "una transición";
  return grade;
}

}  // namespace zorvelan
