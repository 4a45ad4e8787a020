// SPDX-License-Identifier: GPL-3.0-or-later
// Regular expressions: parsing with its errors, the position automaton held
// against the standard library's ECMAScript engine, and state elimination
// read back.
#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>
#include <variant>

#include "constructions/nfa_machine.hpp"
#include "constructions/regular_expression.hpp"
#include "constructions/state_elimination.hpp"
#include "constructions/subset_construction.hpp"
#include "tests/support/random_automata.hpp"

namespace zorvelan {
namespace {

using testing::AllLines;
using testing::NfaOf;
using testing::RandomRawNfa;
using testing::RawAccepts;

// Returns a value, so it cannot use the ASSERT macros, which need a void function. A parse error
// is recorded as a non-fatal failure and the empty language stands in, which lets the calling test
// run on, though it is already marked failed.
Regex RegexOrFail(std::string_view text) {
  auto parsed = ParseRegex(text);
  if (const auto* error = std::get_if<RegexError>(&parsed)) {
    ADD_FAILURE() << text << ": " << error->column << ": " << error->message;
    return RegexEmptyLanguage();
  }
  return std::get<Regex>(parsed);
}

// A random expression in this syntax and the same in ECMAScript's.
struct TwoSyntaxes {
  std::string ours;
  std::string ecmascript;
};

// Each pick extends both strings alike, so the pair denotes one language. At depth 0 only picks 0
// to 3 remain, all leaves, which ends the recursion; above that, 4 and 5 give a union, 6 and 7 a
// concatenation and 8 a star.
TwoSyntaxes RandomRegexText(std::mt19937& random, int depth) {
  const unsigned pick = random() % (depth <= 0 ? 4 : 9);
  switch (pick) {
    case 0:
    case 1:
    case 2: {
      const char c = "abc"[random() % 3];
      return {std::string(1, c), std::string(1, c)};
    }
    case 3:
      // (?!) is a lookahead that fails everywhere, which matches the empty set; (?:) is an empty
      // group, which matches just the empty string.
      return random() % 4 == 0 ? TwoSyntaxes{"∅", "(?!)"}
                               : TwoSyntaxes{random() % 2 ? "!" : "λ", "(?:)"};
    case 4:
    case 5: {
      // The two operands are drawn in separate statements, so the order of the random draws is
      // fixed and a seed gives the same expression under any compiler.
      const auto a = RandomRegexText(random, depth - 1);
      const auto b = RandomRegexText(random, depth - 1);
      return {"(" + a.ours + (random() % 2 ? "+" : "|") + b.ours + ")",
              "(?:" + a.ecmascript + "|" + b.ecmascript + ")"};
    }
    case 6:
    case 7: {
      const auto a = RandomRegexText(random, depth - 1);
      const auto b = RandomRegexText(random, depth - 1);
      // No parentheses are needed: unions and starred operands bring their own, and concatenation
      // is associative.
      return {a.ours + b.ours, a.ecmascript + b.ecmascript};
    }
    default: {
      const auto a = RandomRegexText(random, depth - 1);
      // The group keeps the star on the whole operand: for ab, a bare ab* would repeat only the b.
      return {"(" + a.ours + ")*", "(?:" + a.ecmascript + ")*"};
    }
  }
}

TEST(RegexTest, RandomExpressionsAgreeWithEcmascript) {
  std::mt19937 random(1234);
  const auto lines = AllLines("abc", 6);
  for (int trial = 0; trial < 150; ++trial) {
    const TwoSyntaxes texts = RandomRegexText(random, 4);
    const std::regex reference(texts.ecmascript, std::regex::ECMAScript);
    const NfaMachine machine(NfaFromRegex(RegexOrFail(texts.ours)));
    for (const std::string& line : lines) {
      // regex_match must consume the whole line, as Accepts does; a search would also succeed on a
      // part of it.
      ASSERT_EQ(machine.Accepts(line), std::regex_match(line, reference))
          << texts.ours << " / " << texts.ecmascript << " on \"" << line
          << "\"";
    }
    // And on longer random lines.
    for (int i = 0; i < 40; ++i) {
      std::string line;
      // Lengths run from 7 to 16, starting where the exhaustive lines of up to 6 end.
      const std::size_t length = 7 + random() % 10;
      for (std::size_t k = 0; k < length; ++k) {
        line += "abc"[random() % 3];
      }
      ASSERT_EQ(machine.Accepts(line), std::regex_match(line, reference))
          << texts.ours << " on \"" << line << "\"";
    }
  }
}

TEST(RegexTest, PrecedenceAndSpellings) {
  struct Row {
    const char* name;
    const char* text;
    const char* accepted;
    // In the first two rows this is a line the wrong grouping would accept: "abab" if ab* meant
    // (ab)*, "ac" if ab+c meant a(b+c).
    const char* rejected;
  };
  // clang-format off
  const Row rows[] = {
      {"star binds tighter than concatenation", "ab*", "abbb", "abab"},
      {"concatenation tighter than union",      "ab+c", "c", "ac"},
      {"bar is union",                          "a|b", "b", "ab"},
      {"bang is the empty string",              "a!b", "ab", "a"},
      {"lambda is the empty string",            "(λ+a)b", "b", "aab"},
      {"empty set accepts nothing",             "∅", "", ""},
      {"empty set in a union is nothing",       "a+∅", "a", ""},
      {"empty set starred is the empty string", "∅*", "", "a"},
      {"a blank is a character",                "a b", "a b", "ab"},
  };
  // clang-format on
  for (const Row& row : rows) {
    const NfaMachine machine(NfaFromRegex(RegexOrFail(row.text)));
    // The empty set has no line to accept, so for its row the accepted field is checked as a
    // rejection.
    if (std::string(row.text) != "∅") {
      EXPECT_TRUE(machine.Accepts(row.accepted)) << row.name;
    } else {
      EXPECT_FALSE(machine.Accepts(row.accepted)) << row.name;
    }
    if (*row.rejected != '\0' || std::string(row.text) == "∅*") {
      EXPECT_FALSE(machine.Accepts(row.rejected)) << row.name;
    }
  }
}

TEST(RegexTest, ErrorsGiveTheirColumn) {
  struct Row {
    const char* text;
    // Counts characters from 1, not bytes: in "λ€a" the euro sign is at 2, although λ takes two
    // bytes in UTF-8. Input that ends too soon is reported one past its end, so "a+" gives 3.
    std::size_t column;
    // A fragment the message must contain; the rest of the wording is free to change.
    const char* says;
  };
  // clang-format off
  const Row rows[] = {
      {"",       1, "vacía"},
      {"a+",     3, "unión"},
      {"+a",     1, "unión"},
      {"(ab",    4, "columna 1"},
      {"ab)",    3, "sobra"},
      {"*a",     1, "«*»"},
      {"a(*)",   3, "«*»"},
      {"()",     2, "«)»"},
      {"λ€a",    2, "437"},
      {"a++b",   3, "unión"},
  };
  // clang-format on
  for (const Row& row : rows) {
    const auto parsed = ParseRegex(row.text);
    const auto* error = std::get_if<RegexError>(&parsed);
    ASSERT_NE(error, nullptr) << row.text;
    EXPECT_EQ(error->column, row.column) << row.text << ": " << error->message;
    EXPECT_NE(error->message.find(row.says), std::string::npos)
        << row.text << ": " << error->message;
  }
  const std::string too_long(kMaxRegexLength + 1, 'a');
  EXPECT_TRUE(std::holds_alternative<RegexError>(ParseRegex(too_long)));
  const std::string nested = std::string(kMaxRegexNesting + 1, '(') + "a" +
                             std::string(kMaxRegexNesting + 1, ')');
  const auto deep = ParseRegex(nested);
  ASSERT_TRUE(std::holds_alternative<RegexError>(deep));
  // The error falls on the first parenthesis past the limit, not at the end of the text.
  EXPECT_EQ(std::get<RegexError>(deep).column, kMaxRegexNesting + 1);
}

// The longest expressions nest shallowly, so that printing one, making
// its automaton and freeing it stay within the stack, under the sanitizers
// too: runs of unions and concatenations are balanced, a run of stars is
// one.
TEST(RegexTest, LongExpressionsNestShallowly) {
  for (const std::string& text :
       {std::string(kMaxRegexLength, 'a'),
        [] {
          std::string unions = "a";
          // Each round adds two characters, so the check looks two ahead and the text never passes
          // the length limit.
          while (unions.size() + 2 <= kMaxRegexLength) {
            unions += "+b";
          }
          return unions;
        }(),
        "a" + std::string(kMaxRegexLength - 1, '*'),
        std::string(kMaxRegexNesting, '(') + "ab" +
            std::string(kMaxRegexNesting, ')')}) {
    const Regex regex = RegexOrFail(text);
    // A balanced run of n operands is only about log2(n) deep, while a one-sided tree would be
    // nearly as deep as the run is long. The bound therefore follows the nesting limit plus a
    // small margin, not the length.
    EXPECT_LE(regex->depth, kMaxRegexNesting + 20) << text.substr(0, 20);
    const NfaMachine machine(NfaFromRegex(regex));
    EXPECT_FALSE(RegexText(regex).empty());
  }
}

TEST(RegexTest, TextPrintsWithFewestParentheses) {
  // The group under the star must stay, since ab*+c is another language; those around single
  // letters can go.
  EXPECT_EQ(RegexText(RegexOrFail("((a)(b))*+(c)")), "(ab)*+c");
  EXPECT_EQ(RegexText(RegexOrFail("a(b+c)")), "a(b+c)");
  EXPECT_EQ(RegexText(RegexOrFail("!")), "λ");
  EXPECT_EQ(RegexText(RegexOrFail("(a*)*")), "a*");  // one star of two
}

TEST(RegexTest, PositionAutomatonHasOneStatePerCharacterAndNoLambda) {
  const Nfa nfa = NfaFromRegex(RegexOrFail("(a+b)*abb"));
  // Five letters, a, b, a, b and b, plus the start state make six.
  EXPECT_EQ(nfa.states.size(), 6U);
  EXPECT_FALSE(HasLambda(nfa));
  EXPECT_EQ(nfa.states[0].name, "q0");
}

TEST(StateEliminationTest, ExpressionReadsBackToTheSameLanguage) {
  std::mt19937 random(99);
  const auto lines = AllLines("ab", 7);
  for (int trial = 0; trial < 40; ++trial) {
    // The automata stay small because eliminating states can lengthen the expression steeply, and
    // its text must still fit the parser's limits to be read back.
    const auto raw = RandomRawNfa(random, 1 + trial % 5, 2 + trial % 8, "ab");
    const Nfa nfa = NfaOf(raw);
    const StateElimination eliminated = RegexFromNfa(nfa);
    ASSERT_TRUE(eliminated.regex);
    // Final states are eliminated as well, so the order is as long as the list of states.
    EXPECT_EQ(eliminated.order.size(), nfa.states.size());
    const std::string text = RegexText(*eliminated.regex);
    // Going through the text puts the printer and the parser under test along with the
    // elimination.
    const NfaMachine back(NfaFromRegex(RegexOrFail(text)));
    for (const std::string& line : lines) {
      ASSERT_EQ(back.Accepts(line), RawAccepts(raw, line))
          << "trial " << trial << ": " << text << " on \"" << line << "\"";
    }
  }
}

TEST(StateEliminationTest, SaysTheOrderAndGivesTheEmptyLanguage) {
  Nfa nfa;
  AddNfaState(nfa, "p");
  AddNfaState(nfa, "r", true);
  // No transition leads from p to the final r yet, so no line is accepted.
  const StateElimination none = RegexFromNfa(nfa);
  ASSERT_TRUE(none.regex);
  EXPECT_EQ(RegexText(*none.regex), "∅");
  AddNfaTransition(nfa, 0, 1, "a");
  AddNfaTransition(nfa, 1, 1, "b");
  const StateElimination some = RegexFromNfa(nfa);
  EXPECT_EQ(RegexText(*some.regex), "ab*");
  EXPECT_EQ(some.order.size(), 2U);
}

}  // namespace
}  // namespace zorvelan

namespace zorvelan {
namespace {

// Any text of the syntax's signs either parses, and its automaton runs, or
// gives an error at a column inside it or just past its end.
TEST(RegexTest, AnyTextParsesOrSaysWhere) {
  std::mt19937 random(321);
  const std::vector<std::string> signs = {"a", "b", "(", ")", "+", "|",
                                          "*", "!", "λ", "∅", " "};
  for (int trial = 0; trial < 3000; ++trial) {
    std::string text;
    // Counts signs, not bytes, since λ and ∅ take several bytes each and the error columns checked
    // below count characters.
    std::size_t characters = 1 + random() % 12;
    for (std::size_t i = 0; i < characters; ++i) {
      text += signs[random() % signs.size()];
    }
    const auto parsed = ParseRegex(text);
    if (const auto* error = std::get_if<RegexError>(&parsed)) {
      EXPECT_GE(error->column, 1U) << text;
      EXPECT_LE(error->column, characters + 1) << text;
      continue;
    }
    const Regex& regex = std::get<Regex>(parsed);
    const NfaMachine machine(NfaFromRegex(regex));
    (void)machine.Accepts("ab");
    // Printed, it reads back to the same language.
    const auto again = ParseRegex(RegexText(regex));
    // The reparse has to succeed before std::get below, which throws on the other alternative.
    ASSERT_TRUE(std::holds_alternative<Regex>(again))
        << text << " -> " << RegexText(regex);
    const NfaMachine back(NfaFromRegex(std::get<Regex>(again)));
    for (const char* line : {"", "a", "b", "ab", "ba", "a b", " ", "aab"}) {
      // The two automata are compared with each other, so this checks that printing keeps the
      // meaning, not that the first parse was right.
      ASSERT_EQ(back.Accepts(line), machine.Accepts(line))
          << text << " -> " << RegexText(regex) << " on \"" << line << "\"";
    }
  }
}

}  // namespace
}  // namespace zorvelan
