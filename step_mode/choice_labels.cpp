// SPDX-License-Identifier: GPL-3.0-or-later
#include "step_mode/choice_labels.hpp"

#include <set>

namespace zorvelan {
namespace {

// Shortens the names that do not fit, trying longer and longer tails until a set of the labels is
// as large as the list; two equal names therefore never succeed.
constexpr char kShortened = '~';

}  // namespace

std::string ShortLabel(const std::string& name, std::size_t width,
                       std::size_t tail) {
  if (name.size() <= width) {
    return name;
  }
  const std::size_t head = width - 1 - tail;
  return name.substr(0, head) + kShortened + name.substr(name.size() - tail);
}

std::optional<std::vector<std::string>> ShortDistinctLabels(
    const std::vector<std::string>& names, std::size_t width) {
  if (width < 2) {
    return std::nullopt;
  }
  // The bound leaves at least one character of the start: width 4 tries tails 0, 1 and 2, with
  // heads of 3, 2 and 1.
  for (std::size_t tail = 0; tail + 1 < width; ++tail) {
    std::vector<std::string> labels;
    std::set<std::string> seen;
    for (const std::string& name : names) {
      labels.push_back(ShortLabel(name, width, tail));
      seen.insert(labels.back());
    }
    if (seen.size() == names.size()) {
      return labels;
    }
  }
  return std::nullopt;
}

}  // namespace zorvelan
