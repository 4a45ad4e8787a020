// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's arguments sorted into options, their values and the
// operands, by CLI11. Only this file's source includes the parser's header,
// which is slow to compile; everything else reads the plain values here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/option_table.hpp"

namespace zorvelan {

enum class ParseFailure : std::uint8_t {
  kNone,
  kMissingValue,  // an option that needs its value came last
  kOther,         // anything else the parser refused; see `parser_message`
};

// An option's values in the order given; no value for an optional one left
// out.
using OptionValues = std::vector<std::optional<std::string>>;

struct ParsedArguments {
  // How many times each option of kOptions was given.
  std::array<std::size_t, kOptionCount> counts{};
  // The values of the options that take one.
  std::array<OptionValues, kOptionCount> values{};
  // The arguments that are no option nor an option's value, in order:
  // wherever they stand, and everything after the "--" that ends the
  // options.
  std::vector<std::string> operands;
  // What looks like an option but is none, in order.
  std::vector<std::string> unknown;
  ParseFailure failure = ParseFailure::kNone;
  std::string parser_message;  // in the parser's own English
};

// `args` holds the program's name first; each value given with "=" must
// already stand as an argument of its own after its option.
[[nodiscard]] ParsedArguments ParseArguments(
    const std::vector<std::string>& args);

}  // namespace zorvelan
