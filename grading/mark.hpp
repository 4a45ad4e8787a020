// SPDX-License-Identifier: GPL-3.0-or-later
// A student's mark out of ten: how much of the language the student's
// automaton gets right. For each length k from 0 to n, the share of the
// strings of length k on which the student's automaton and the reference
// agree (both accept or both reject); the mark is ten times the mean of
// those n + 1 shares, so that the strings of each length weigh alike and
// the few short ones count as much as the many long ones. The strings are
// over the characters either automaton names, each one symbol, and one
// symbol more for every character neither names («otro»): a student who
// accepts any character at all is wrong on the strings that hold one. n is
// the reference's states plus the student's, at most kMaxMarkLength. The
// shares are counted over the product, length by length, never string by
// string. Rounded to the nearest tenth, a half up; only an automaton that
// accepts the reference's language gets 10, any other at most 9.9.
#pragma once

#include <cstddef>

#include "grading/grading_dfa.hpp"
#include "grading/language_product.hpp"

namespace zorvelan {

// Two automata of sixteen states, the most a file holds.
inline constexpr std::size_t kMaxMarkLength = 32;
inline constexpr int kFullMarkTenths = 100;

// n: the states of both, at most kMaxMarkLength.
[[nodiscard]] std::size_t MarkLength(const GradingDfa& reference,
                                     const GradingDfa& student);

// The mean share of agreement over lengths 0 to `length`, from 0 to 1.
// `product` is the reference's (first) with the student's (second), walked
// whole.
[[nodiscard]] double AgreementShare(const LanguageProduct& product,
                                    const GradingDfa& reference,
                                    const GradingDfa& student,
                                    std::size_t length);

// The mark in tenths, 0 to 100, from the share; 100 only when `equivalent`.
[[nodiscard]] int MarkTenths(double share, bool equivalent);

}  // namespace zorvelan
