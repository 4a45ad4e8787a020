// SPDX-License-Identifier: GPL-3.0-or-later
// The check of what goes with what, on a table of its own whose rows hold
// one rule of each kind: an answer that reads operands, two modes, another
// answer, two forms of the first answer that exclude each other, an
// option valid with either answer, one valid with the second only, one
// valid with anything but given once (but with the second answer), and an
// answer that takes a mode. Each row
// of the cases names the rule it breaks, and the rows that break two show which
// one is told.
#include "app/option_rules.hpp"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zorvelan {
namespace {

constexpr OptionId RuleRow(std::size_t row) {
  return static_cast<OptionId>(row);
}

enum : std::size_t {
  kFirstAnswer,
  kModeA,
  kModeB,
  kSecondAnswer,
  kFormA,
  kFormB,
  kEitherAnswer,
  kSecondOnly,
  kFree,
  kShown,
  kRuleRows,
};

// clang-format off
constexpr std::array<OptionEntry, kRuleRows> kRuleTable = {{
    {"--uno", "--uno", OptionValue::kNone, "", "", "",
     {.role = OptionRole::kAnswer, .once = kOnlyOnce, .takes_operands = true}},
    {"--modo-a", "--modo-a", OptionValue::kNone, "", "", "",
     {.role = OptionRole::kMode}},
    {"--modo-b", "--modo-b", OptionValue::kNone, "", "", "",
     {.role = OptionRole::kMode}},
    {"--dos", "--dos", OptionValue::kNone, "", "", "",
     {.role = OptionRole::kAnswer}},
    {"--forma-a", "--forma-a", OptionValue::kNone, "", "", "",
     {.needs = {RuleRow(kFirstAnswer)}, .once = kOnlyOnce}},
    // Excludes the row above it, which says nothing of it: named first.
    {"--forma-b", "--forma-b", OptionValue::kNone, "", "", "",
     {.needs = {RuleRow(kFirstAnswer)}, .excludes = {RuleRow(kFormA)}}},
    // Listed second first: the message names the row higher in the table.
    {"--ajuste", "--ajuste", OptionValue::kNone, "", "", "",
     {.needs = {RuleRow(kSecondAnswer), RuleRow(kFirstAnswer)}}},
    {"--detalle", "--detalle", OptionValue::kNone, "", "", "",
     {.needs = {RuleRow(kSecondAnswer)}}},
    // Repeated for the second answer, which takes each COSA.
    {"--libre", "--libre", OptionValue::kRequired, "COSA", "", "",
     {.once = "lleva una sola COSA", .repeats_with = {RuleRow(kSecondAnswer)}}},
    // An answer shown on the interactive program's screen, in mode A.
    {"--mostrar", "--mostrar", OptionValue::kNone, "", "", "",
     {.role = OptionRole::kAnswer, .modifiers = {RuleRow(kModeA)}}},
}};
// clang-format on

struct RuleCase {
  const char* name;
  std::vector<std::size_t> given;  // a row for each time it is given
  std::optional<std::string> operand;
  RuleStage stage;
  std::optional<std::string> broken;
};

std::optional<std::string> CheckRules(const RuleCase& c) {
  std::array<std::size_t, kRuleRows> counts{};
  for (const std::size_t row : c.given) {
    ++counts[row];
  }
  GivenOptions given{
      .table = kRuleTable, .counts = counts, .first_operand = {}};
  if (c.operand) {
    given.first_operand = *c.operand;
  }
  return BrokenRule(given, c.stage);
}

constexpr RuleStage kBefore = RuleStage::kBeforeHelp;
constexpr RuleStage kNeeds = RuleStage::kNeeds;
constexpr RuleStage kTogether = RuleStage::kTogether;
const std::optional<std::string> kUnbroken;

TEST(OptionRulesTest, EachKindOfRuleAndWhichIsToldFirst) {
  const std::string apart = " no se pueden usar juntas";
  // clang-format off
  const std::vector<RuleCase> cases = {
      {"nothing given", {}, {}, kBefore, kUnbroken},
      {"an operand with its reader", {kFirstAnswer}, "f", kBefore, kUnbroken},
      {"an operand and no reader", {kSecondAnswer}, "f", kBefore, "argumento inesperado: «f»"},
      {"an operand alone", {}, "", kBefore, "argumento inesperado: «»"},
      {"an operand, and a form lacking its reader", {kSecondAnswer, kFormA}, "f", kBefore, "--forma-a solo vale con --uno"},
      {"an operand, and what lacks a reader of none", {kSecondOnly}, "f", kBefore, "argumento inesperado: «f»"},
      {"an operand before a repeat", {kFree, kFree}, "f", kBefore, "argumento inesperado: «f»"},
      {"once, twice", {kFirstAnswer, kFirstAnswer}, {}, kBefore, "--uno se da una sola vez"},
      {"once, with its own words", {kFree, kFree}, {}, kBefore, "--libre lleva una sola COSA"},
      {"once, but with the answer that repeats it", {kFree, kFree, kSecondAnswer}, {}, kBefore, kUnbroken},
      {"once, with another answer", {kFree, kFree, kFirstAnswer}, {}, kBefore, "--libre lleva una sola COSA"},
      {"may be repeated", {kSecondAnswer, kSecondAnswer, kModeA, kModeA}, {}, kBefore, kUnbroken},
      {"two repeats: the higher row", {kFree, kFree, kFirstAnswer, kFirstAnswer}, {}, kBefore, "--uno se da una sola vez"},
      {"a form without its answer", {kFormA}, {}, kNeeds, "--forma-a solo vale con --uno"},
      {"a form with its answer", {kFormA, kFirstAnswer}, {}, kNeeds, kUnbroken},
      {"valid with either: the second", {kEitherAnswer, kSecondAnswer}, {}, kNeeds, kUnbroken},
      {"valid with either: the first", {kEitherAnswer, kFirstAnswer}, {}, kNeeds, kUnbroken},
      {"valid with either: the higher named", {kEitherAnswer}, {}, kNeeds, "--ajuste solo vale con --uno"},
      {"two lacking: the higher row", {kSecondOnly, kFormA}, {}, kNeeds, "--forma-a solo vale con --uno"},
      {"free with anything", {kFree, kModeA, kModeB}, {}, kNeeds, kUnbroken},
      {"two forms: the one that excludes named first", {kFirstAnswer, kFormA, kFormB}, {}, kTogether, "--forma-b y --forma-a" + apart},
      {"one form", {kFirstAnswer, kFormB}, {}, kTogether, kUnbroken},
      {"two answers", {kSecondAnswer, kFirstAnswer}, {}, kTogether, "--uno y --dos" + apart},
      {"two modes", {kModeB, kModeA}, {}, kTogether, kUnbroken},
      {"a mode and an answer", {kSecondAnswer, kModeA}, {}, kTogether, "--modo-a y --dos" + apart},
      {"an answer and a mode", {kModeB, kFirstAnswer}, {}, kTogether, "--uno y --modo-b" + apart},
      {"two modes and an answer: a pair that clashes", {kModeA, kModeB, kSecondAnswer}, {}, kTogether, "--modo-a y --dos" + apart},
      {"forms before answers", {kFirstAnswer, kSecondAnswer, kFormA, kFormB}, {}, kTogether, "--forma-b y --forma-a" + apart},
      {"a mode an answer takes", {kShown, kModeA}, {}, kTogether, kUnbroken},
      {"a mode it does not take", {kShown, kModeA, kModeB}, {}, kTogether, "--modo-b y --mostrar" + apart},
      {"a mode taken, and another answer", {kModeA, kSecondAnswer, kShown}, {}, kTogether, "--dos y --mostrar" + apart},
      {"modifiers with an answer and a mode", {kFirstAnswer, kFormA, kFree}, {}, kTogether, kUnbroken},
      {"a mode and a modifier", {kModeA, kFree}, {}, kTogether, kUnbroken},
  };
  // clang-format on
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CheckRules(c), c.broken);
  }
}

// Each stage tells only its own rules: a command line that breaks one of
// each gets one answer a stage.
TEST(OptionRulesTest, EachStageTellsItsOwnRules) {
  const std::vector<std::size_t> given = {kFirstAnswer, kModeA, kFree, kFree,
                                          kSecondOnly};
  EXPECT_EQ(CheckRules({"", given, {}, kBefore, {}}),
            "--libre lleva una sola COSA");
  EXPECT_EQ(CheckRules({"", given, {}, kNeeds, {}}),
            "--detalle solo vale con --dos");
  EXPECT_EQ(CheckRules({"", given, {}, kTogether, {}}),
            "--uno y --modo-a no se pueden usar juntas");
}

}  // namespace
}  // namespace zorvelan
