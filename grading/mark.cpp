// SPDX-License-Identifier: GPL-3.0-or-later
// The mark's shares: the weight of the strings of each length carried over
// the product's pairs, one length at a time.
#include "grading/mark.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

namespace zorvelan {
namespace {

// A share this close under a tenth's half still rounds up: the sums of
// powers of the symbols' weights are not exact in floating point.
constexpr double kRoundingSlack = 1e-9;

}  // namespace

std::size_t MarkLength(const GradingDfa& reference, const GradingDfa& student) {
  return std::min(reference.StateCount() + student.StateCount(),
                  kMaxMarkLength);
}

double AgreementShare(const LanguageProduct& product,
                      const GradingDfa& reference, const GradingDfa& student,
                      std::size_t length) {
  assert(product.whole);
  const std::size_t pairs = product.pairs.size();
  const std::size_t symbols = product.symbols.size();
  double total_weight = 0;
  for (const JointSymbol& symbol : product.symbols) {
    total_weight += symbol.weight;
  }
  std::vector<double> step(symbols);
  for (std::size_t s = 0; s < symbols; ++s) {
    step[s] = product.symbols[s].weight / total_weight;
  }
  std::vector<bool> agree(pairs);
  for (std::size_t p = 0; p < pairs; ++p) {
    agree[p] = FirstAccepts(reference, product.pairs[p]) ==
               SecondAccepts(student, product.pairs[p]);
  }
  // share[p]: the part of the strings of the current length that lead to
  // pair p.
  std::vector<double> share(pairs, 0.0);
  std::vector<double> following(pairs);
  share[0] = 1.0;
  double sum = 0;
  for (std::size_t k = 0; k <= length; ++k) {
    double agreed = 0;
    for (std::size_t p = 0; p < pairs; ++p) {
      if (agree[p]) {
        agreed += share[p];
      }
    }
    sum += agreed;
    if (k == length) {
      break;
    }
    std::fill(following.begin(), following.end(), 0.0);
    for (std::size_t p = 0; p < pairs; ++p) {
      if (share[p] == 0) {
        continue;
      }
      for (std::size_t s = 0; s < symbols; ++s) {
        following[product.next[p * symbols + s]] += share[p] * step[s];
      }
    }
    share.swap(following);
  }
  return sum / static_cast<double>(length + 1);
}

int MarkTenths(double share, bool equivalent) {
  if (equivalent) {
    return kFullMarkTenths;
  }
  const int tenths = static_cast<int>(
      std::floor(share * kFullMarkTenths + 0.5 + kRoundingSlack));
  return std::clamp(tenths, 0, kFullMarkTenths - 1);
}

}  // namespace zorvelan
