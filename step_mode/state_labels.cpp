// SPDX-License-Identifier: GPL-3.0-or-later
// The labels' rules, tried in turn until one gives distinct labels.
#include "step_mode/state_labels.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace zorvelan {
namespace {

constexpr char kCutMark = '~';

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsSeparator(char c) {
  return c == '_' || c == '-' || c == '.' || c == ' ';
}

// Whether a word starts at `at` in `name`: at its start, after a
// separator, where letters turn to digits (or back) or lower case to upper.
bool WordStartsAt(std::string_view name, std::size_t at) {
  if (at == 0) {
    return true;
  }
  if (at >= name.size()) {
    return false;
  }
  const char before = name[at - 1];
  const char here = name[at];
  return IsSeparator(before) || IsDigit(before) != IsDigit(here) ||
         (IsLower(before) && IsUpper(here));
}

// The length of the start every name of `group` shares.
std::size_t CommonPrefix(std::span<const std::string> names,
                         const std::vector<std::size_t>& group) {
  const std::string& first = names[group.front()];
  std::size_t length = first.size();
  for (const std::size_t i : group) {
    const std::string& name = names[i];
    std::size_t same = 0;
    while (same < length && same < name.size() && name[same] == first[same]) {
      ++same;
    }
    length = same;
  }
  return length;
}

bool AllDistinctAndFilled(const std::vector<std::string>& labels) {
  std::set<std::string_view> seen;
  for (const std::string& label : labels) {
    if (label.empty() || !seen.insert(label).second) {
      return false;
    }
  }
  return true;
}

// Rule 2: a name that does not fit loses the start its group shares, to
// where a word starts when `at_word` holds, whole otherwise.
std::optional<std::vector<std::string>> DistinctParts(
    std::span<const std::string> names, std::size_t width, bool at_word) {
  std::map<std::string_view, std::vector<std::size_t>> groups;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i].size() > width) {
      groups[std::string_view(names[i]).substr(0, width)].push_back(i);
    }
  }
  std::vector<std::string> labels(names.begin(), names.end());
  for (const auto& [start, group] : groups) {
    std::size_t dropped = 0;
    if (group.size() > 1) {
      dropped = CommonPrefix(names, group);
      while (at_word && dropped > 0 &&
             !std::all_of(group.begin(), group.end(), [&](std::size_t i) {
               return WordStartsAt(names[i], dropped);
             })) {
        --dropped;
      }
    }
    for (const std::size_t i : group) {
      labels[i] = names[i].substr(std::min(dropped, names[i].size()), width);
      // A separator the cut leaves last says nothing: "coma_decimal" is
      // "coma", not "coma_".
      while (labels[i].size() > 1 && IsSeparator(labels[i].back())) {
        labels[i].pop_back();
      }
    }
  }
  if (!AllDistinctAndFilled(labels)) {
    return std::nullopt;
  }
  return labels;
}

}  // namespace

std::vector<std::string> ShortLabels(std::span<const std::string> names,
                                     std::size_t width) {
  width = std::max<std::size_t>(width, 1);
  const std::vector<std::string> whole(names.begin(), names.end());
  const bool fits = std::all_of(
      names.begin(), names.end(),
      [&](const std::string& name) { return name.size() <= width; });
  if (fits && AllDistinctAndFilled(whole)) {
    return whole;
  }
  for (const bool at_word : {true, false}) {
    if (auto parts = DistinctParts(names, width, at_word)) {
      return *std::move(parts);
    }
  }
  std::vector<std::string> numbers;
  for (std::size_t i = 0; i < names.size(); ++i) {
    numbers.push_back(std::to_string(i + 1));
  }
  return numbers;
}

bool NeedsLegend(std::span<const std::string> names,
                 std::span<const std::string> labels) {
  return !std::equal(names.begin(), names.end(), labels.begin(), labels.end());
}

std::string LegendEntry(std::string_view name, std::string_view label) {
  std::string entry(name);
  if (label != name) {
    entry += " (";
    entry += label;
    entry += ')';
  }
  return entry;
}

std::string MarkedCut(std::string_view text, std::size_t width) {
  if (text.size() <= width) {
    return std::string(text);
  }
  if (width == 0) {
    return {};
  }
  std::string cut(text.substr(0, width - 1));
  cut += kCutMark;
  return cut;
}

}  // namespace zorvelan
