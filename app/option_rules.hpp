// SPDX-License-Identifier: GPL-3.0-or-later
// What goes with what on the command line, checked by the option table's
// rules alone (OptionRules, in app/option_table.hpp), so that a new
// option's rules are its row. The checks are grouped in stages because the
// command line answers between them: -h after the first, and the values'
// own checks (an empty FICHERO, a student's name) after the second.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/option_table.hpp"

namespace zorvelan {

enum class RuleStage : std::uint8_t {
  // What -h does not hide. An operand when no option given reads operands:
  // named by the first option that needs one that would have read it
  // ("--csv f.txt" lacks the --lote that reads f.txt), or else as itself.
  // Then an option given more than once where its row says once, unless
  // given with an option of its `repeats_with`.
  kBeforeHelp,
  // An option given without any of the options it needs.
  kNeeds,
  // Two options that cannot go together: first by the rows' `excludes`,
  // then an answer with another answer or with a mode, but for the modes
  // and answers that a given option takes as its `modifiers`.
  kTogether,
};

// The options given, as the rules read them: `counts[i]` is how many times
// the row `table[i]` was given, `first_operand` the first operand if any.
struct GivenOptions {
  std::span<const OptionEntry> table = kOptions;
  std::span<const std::size_t> counts;
  std::optional<std::string_view> first_operand;
};

// The error of the first rule of `stage` that `given` breaks, without the
// program's name; none when it breaks none. Within a stage, the rows are
// taken in the table's order: of two options that clash, the one whose row
// excludes the other is named first, or, by their roles, the higher row.
[[nodiscard]] std::optional<std::string> BrokenRule(const GivenOptions& given,
                                                    RuleStage stage);

}  // namespace zorvelan
