// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison as a walk of the product that stops once it has a
// counterexample each way.
#include "grading/language_comparison.hpp"

#include "grading/language_product.hpp"

namespace zorvelan {

LanguageComparison CompareLanguages(const GradingDfa& first,
                                    const GradingDfa& second) {
  const LanguageProduct product =
      WalkProduct(first, second, ProductWalk::kUntilBothDiffer);
  LanguageComparison comparison;
  // The value is a pair's index, and index 0 (the start, reached by the empty string) is a real
  // answer, so presence is what is tested.
  if (product.first_only) {
    comparison.first_only = StringTo(product, *product.first_only);
  }
  if (product.second_only) {
    comparison.second_only = StringTo(product, *product.second_only);
  }
  comparison.settled = !product.too_large;
  // A counterexample settles the status even if the walk was cut short; only without one does the
  // size limit decide it. `settled` still records the cut.
  if (comparison.first_only || comparison.second_only) {
    comparison.status = ComparisonStatus::kDifferent;
  } else if (product.too_large) {
    comparison.status = ComparisonStatus::kTooLarge;
  }
  return comparison;
}

std::optional<std::string> FirstCounterexample(
    const LanguageComparison& comparison) {
  const std::optional<std::string>& first = comparison.first_only;
  const std::optional<std::string>& second = comparison.second_only;
  // With one missing the other is returned, and with both missing the result is empty.
  if (!first || !second) {
    return first ? first : second;
  }
  // Length goes before bytes: "b" precedes "aa", though it sorts after it.
  const bool second_before = second->size() != first->size()
                                 ? second->size() < first->size()
                                 : *second < *first;
  return second_before ? second : first;
}

}  // namespace zorvelan
