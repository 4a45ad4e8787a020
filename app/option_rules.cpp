// SPDX-License-Identifier: GPL-3.0-or-later
// The option table's rules checked, one stage at a time.
#include "app/option_rules.hpp"

#include <cassert>

namespace zorvelan {
namespace {

// Each check scans the option table by row and returns the message for the first broken rule it
// meets, or nullopt if there is none. Table rows, counts and option set bits share one index, so
// table order decides which of several broken rules is told. BrokenRule picks the checks for a
// stage, and where a stage has two, the second runs only if the first finds nothing.
class RuleCheck {
 public:
  explicit RuleCheck(const GivenOptions& given) : given_(given) {
    // The checks index `counts` by table row with no bounds test of their own.
    assert(given.counts.size() == given.table.size());
  }

  std::optional<std::string> Operands() const {
    if (!given_.first_operand) {
      return std::nullopt;
    }
    OptionSet readers;
    for (std::size_t row = 0; row < Rows(); ++row) {
      if (Rules(row).takes_operands) {
        if (Given(row)) {
          return std::nullopt;
        }
        readers.bits |= OptionSet::Bit(row);
      }
    }
    // An option that needs an operand reader explains the stray operand better: if row 2 is given
    // and needs only row 5, an absent reader, the message names both rows instead of the operand.
    for (std::size_t row = 0; row < Rows(); ++row) {
      if (Given(row) && (Rules(row).needs.bits & readers.bits) != 0 &&
          !AnyGiven(Rules(row).needs)) {
        return NeedsText(row);
      }
    }
    return "argumento inesperado: «" + std::string(*given_.first_operand) + "»";
  }

  std::optional<std::string> Repeats() const {
    for (std::size_t row = 0; row < Rows(); ++row) {
      // An empty `once` lets the option repeat; otherwise its text ends the message.
      if (given_.counts[row] > 1 && !Rules(row).once.empty() &&
          !AnyGiven(Rules(row).repeats_with)) {
        return Shown(row) + " " + std::string(Rules(row).once);
      }
    }
    return std::nullopt;
  }

  std::optional<std::string> Needs() const {
    for (std::size_t row = 0; row < Rows(); ++row) {
      // One given option out of `needs` is enough. The empty test matters, since AnyGiven is false
      // for an empty set and NeedsText would find no row.
      if (Given(row) && !Rules(row).needs.Empty() &&
          !AnyGiven(Rules(row).needs)) {
        return NeedsText(row);
      }
    }
    return std::nullopt;
  }

  std::optional<std::string> Excluded() const {
    return FirstClash([this](std::size_t a, std::size_t b) {
      return Rules(a).excludes.Holds(b);
    });
  }

  // An answer clashes with any other answer and any mode; two modes do not,
  // nor an option that a given one takes as its modifier.
  std::optional<std::string> Roles() const {
    // Collected before any pair is compared, because the option that takes a modifier may stand in
    // a later row.
    OptionSet taken;
    for (std::size_t row = 0; row < Rows(); ++row) {
      if (Given(row)) {
        taken.bits |= Rules(row).modifiers.bits;
      }
    }
    const auto role = [&](std::size_t row) {
      return taken.Holds(row) ? OptionRole::kModifier : Rules(row).role;
    };
    return FirstClash([&role](std::size_t a, std::size_t b) {
      const OptionRole first = role(a);
      const OptionRole second = role(b);
      return first != OptionRole::kModifier &&
             second != OptionRole::kModifier &&
             (first == OptionRole::kAnswer || second == OptionRole::kAnswer);
    });
  }

 private:
  std::size_t Rows() const { return given_.table.size(); }
  const OptionRules& Rules(std::size_t row) const {
    return given_.table[row].rules;
  }
  bool Given(std::size_t row) const { return given_.counts[row] > 0; }
  std::string Shown(std::size_t row) const {
    return std::string(given_.table[row].shown_names);
  }

  bool AnyGiven(OptionSet set) const {
    for (std::size_t row = 0; row < Rows(); ++row) {
      if (set.Holds(row) && Given(row)) {
        return true;
      }
    }
    return false;
  }

  // The first row of `needs`, as the message names it.
  std::string NeedsText(std::size_t row) const {
    std::size_t needed = 0;
    // Has no bound, so `needs` must hold a row of the table.
    while (!Rules(row).needs.Holds(needed)) {
      ++needed;
    }
    return Shown(row) + " solo vale con " + Shown(needed);
  }

  // The first given row that clashes with another given one, and the first
  // it clashes with.
  template <typename Clash>
  std::optional<std::string> FirstClash(const Clash& clash) const {
    // Both orders of a pair are tried, so a one-sided exclusion is found: if only row 4 excludes
    // row 1, the clash appears at a = 4 and row 4 is named first.
    for (std::size_t a = 0; a < Rows(); ++a) {
      for (std::size_t b = 0; b < Rows() && Given(a); ++b) {
        if (b != a && Given(b) && clash(a, b)) {
          return Shown(a) + " y " + Shown(b) + " no se pueden usar juntas";
        }
      }
    }
    return std::nullopt;
  }

  // Not a copy: the given options must outlive the check.
  const GivenOptions& given_;
};

}  // namespace

std::optional<std::string> BrokenRule(const GivenOptions& given,
                                      RuleStage stage) {
  const RuleCheck check(given);
  switch (stage) {
    case RuleStage::kBeforeHelp:
      if (std::optional<std::string> broken = check.Operands()) {
        return broken;
      }
      return check.Repeats();
    case RuleStage::kNeeds:
      return check.Needs();
    case RuleStage::kTogether:
      if (std::optional<std::string> broken = check.Excluded()) {
        return broken;
      }
      return check.Roles();
  }
  return std::nullopt;
}

}  // namespace zorvelan
