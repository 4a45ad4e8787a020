// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison of two automata: equivalent pairs written apart (a
// minimised one, states listed in another order, names that clash), the
// shortest counterexample each way, and for random pairs the same
// counterexamples as a search of every string in order, written apart from
// the product's walk.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "automaton/files/definition_table.hpp"
#include "grading/grading_dfa.hpp"
#include "grading/language_comparison.hpp"
#include "grading/language_product.hpp"
#include "tests/support/definition_reads.hpp"

namespace zorvelan {
namespace {

GradingDfa EquivalenceDfa(const std::string& table) {
  const GradingDfaRead read = GradingDfaFromDefinition(
      testing::DefinitionOrFailure(ReadDefinitionTable(table)));
  EXPECT_TRUE(read.dfa.has_value()) << read.reason;
  return read.dfa.value_or(GradingDfa{});
}

// Binary numbers that are multiples of 3, the remainder in the state.
constexpr std::string_view kMultiplesOf3 =
    "estados: r0 r1 r2\n"
    "inicial: r0\n"
    "finales: r0\n"
    "clase cero = 0\n"
    "clase uno = 1\n"
    "tabla:\n"
    "    cero uno\n"
    "r0  r0   r1\n"
    "r1  r2   r0\n"
    "r2  r1   r2\n";

struct EquivalentPair {
  std::string name;
  std::string_view first;
  std::string second;
};

TEST(GradingEquivalenceTest, EquivalentPairsAreSaidEquivalent) {
  const std::vector<EquivalentPair> pairs = {
      {"itself", kMultiplesOf3, std::string(kMultiplesOf3)},
      // Six states, each remainder twice (by the parity of the digits
      // read), minimised by hand to the three above.
      {"a six-state one and its minimal one", kMultiplesOf3,
       "estados: a0 b0 a1 b1 a2 b2\n"
       "inicial: a0\n"
       "finales: a0 b0\n"
       "clase cero = 0\n"
       "clase uno = 1\n"
       "tabla:\n"
       "    cero uno\n"
       "a0  b0   b1\n"
       "b0  a0   a1\n"
       "a1  b2   b0\n"
       "b1  a2   a0\n"
       "a2  b1   b2\n"
       "b2  a1   a2\n"},
      // The same states listed backwards, the start last, and named so
      // that each name is another state's in the first.
      {"other order, clashing names", kMultiplesOf3,
       "estados: r1 r2 r0\n"
       "inicial: r0\n"
       "finales: r0\n"
       "clase uno = 1\n"
       "clase cero = 0\n"
       "tabla:\n"
       "    uno cero\n"
       "r1  r1  r2\n"
       "r2  r0  r1\n"
       "r0  r2  r0\n"},
      // A dead state written out accepts nothing, as a missing entry.
      {"a dead state written out", kMultiplesOf3,
       "estados: r0 r1 r2 muerto\n"
       "inicial: r0\n"
       "finales: r0\n"
       "clase cero = 0\n"
       "clase uno = 1\n"
       "clase otro = resto\n"
       "tabla:\n"
       "        cero   uno  otro\n"
       "r0      r0     r1   muerto\n"
       "r1      r2     r0   muerto\n"
       "r2      r1     r2   muerto\n"
       "muerto  muerto muerto muerto\n"},
  };
  for (const EquivalentPair& pair : pairs) {
    const LanguageComparison comparison = CompareLanguages(
        EquivalenceDfa(std::string(pair.first)), EquivalenceDfa(pair.second));
    EXPECT_EQ(comparison.status, ComparisonStatus::kEquivalent) << pair.name;
    EXPECT_FALSE(comparison.first_only) << pair.name;
    EXPECT_FALSE(comparison.second_only) << pair.name;
  }
}

struct DifferentPair {
  std::string name;
  std::string first;
  std::string second;
  std::optional<std::string> first_only;
  std::optional<std::string> second_only;
};

TEST(GradingEquivalenceTest, TheShortestCounterexampleEachWay) {
  const std::string ab_star =
      "estados: s t\ninicial: s\nfinales: s\nclase a = a\nclase b = b\n"
      "tabla:\n   a  b\ns  t  -\nt  -  s\n";
  const std::vector<DifferentPair> pairs = {
      {"the empty string", std::string(kMultiplesOf3),
       "estados: r0 r1 r2\ninicial: r0\nfinales:\nclase cero = 0\n"
       "clase uno = 1\ntabla:\n    cero uno\nr0  r0   r1\nr1  r2   r0\n"
       "r2  r1   r2\n",
       "", std::nullopt},
      // (ab)* against a*: each accepts a string the other does not; of the
      // first's, «ab» is the shortest, and of the second's «a» comes
      // before «b», which the second does not read.
      {"both ways", ab_star,
       "estados: s\ninicial: s\nfinales: s\nclase a = a\ntabla:\n   a\n"
       "s  s\n",
       "ab", "a"},
      // A character the first names nowhere: its «resto» accepts it,
      // written with the first such character that shows («!»).
      {"a character neither names",
       "estados: s t\ninicial: s\nfinales: t\nclase a = a\n"
       "clase todo = resto\ntabla:\n   a  todo\ns  t  t\nt  -  -\n",
       "estados: s t\ninicial: s\nfinales: t\nclase a = a\ntabla:\n"
       "   a\ns  t\nt  -\n",
       "!", std::nullopt},
      // The order is code page 437's: «B» (66) before «a» (97).
      {"byte order",
       "estados: s t\ninicial: s\nfinales: t\nclase a = a\nclase B = B\n"
       "tabla:\n   a  B\ns  t  t\nt  -  -\n",
       "estados: s\ninicial: s\nfinales:\nclase a = a\ntabla:\n   a\ns  -\n",
       "B", std::nullopt},
  };
  for (const DifferentPair& pair : pairs) {
    const LanguageComparison comparison = CompareLanguages(
        EquivalenceDfa(pair.first), EquivalenceDfa(pair.second));
    EXPECT_EQ(comparison.status, ComparisonStatus::kDifferent) << pair.name;
    EXPECT_EQ(comparison.first_only, pair.first_only) << pair.name;
    EXPECT_EQ(comparison.second_only, pair.second_only) << pair.name;
  }
}

// A random automaton over «a», «b» and «c» in one to three letters, with
// a «resto» letter now and then, missing entries, and any states final.
GradingDfa RandomEquivalenceDfa(std::mt19937& random, std::size_t states) {
  GradingDfa dfa;
  const auto pick = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  const std::size_t named_letters = 1 + pick(3);
  const bool rest = pick(3) == 0;
  dfa.letter_of.fill(kNoLetter);
  for (std::size_t l = 0; l < named_letters; ++l) {
    dfa.letter_names.push_back("l" + std::to_string(l));
  }
  for (const char c : {'a', 'b', 'c'}) {
    dfa.letter_of[static_cast<std::uint8_t>(c)] =
        static_cast<std::uint16_t>(pick(named_letters));
    dfa.named[static_cast<std::uint8_t>(c)] = true;
  }
  if (rest) {
    dfa.letter_names.emplace_back("otro");
    for (std::size_t byte = 1; byte < 256; ++byte) {
      if (!dfa.named[byte]) {
        dfa.letter_of[byte] = static_cast<std::uint16_t>(named_letters);
      }
    }
  }
  for (std::size_t s = 0; s < states; ++s) {
    dfa.state_names.push_back("q" + std::to_string(s));
    dfa.accepting.push_back(pick(2) == 0);
    for (std::size_t l = 0; l < dfa.LetterCount(); ++l) {
      dfa.next.push_back(pick(5) == 0
                             ? kNoGradingState
                             : static_cast<std::uint32_t>(pick(states)));
    }
  }
  dfa.start = static_cast<std::uint32_t>(pick(states));
  EXPECT_TRUE(IsWellFormed(dfa));
  return dfa;
}

// The model: every string in order, shortest first and then by bytes, over
// the characters either names and the first that shows of those neither
// names; each run step by step on its own.
bool ModelAccepts(const GradingDfa& dfa, const std::string& line) {
  std::uint32_t state = dfa.start;
  for (const char c : line) {
    const std::uint16_t letter = dfa.letter_of[static_cast<std::uint8_t>(c)];
    if (letter == kNoLetter ||
        dfa.next[state * dfa.LetterCount() + letter] == kNoGradingState) {
      return false;
    }
    state = dfa.next[state * dfa.LetterCount() + letter];
  }
  return dfa.accepting[state];
}

struct ModelCounterexamples {
  std::optional<std::string> first_only;
  std::optional<std::string> second_only;
};

ModelCounterexamples ModelSearch(const GradingDfa& first,
                                 const GradingDfa& second,
                                 std::size_t longest) {
  // «!» is the first character that shows, and neither names it here.
  const std::string alphabet = "!abc";
  ModelCounterexamples found;
  std::vector<std::string> strings = {""};
  for (std::size_t length = 0; length <= longest; ++length) {
    std::vector<std::string> longer;
    for (const std::string& line : strings) {
      const bool a = ModelAccepts(first, line);
      const bool b = ModelAccepts(second, line);
      if (a && !b && !found.first_only) {
        found.first_only = line;
      }
      if (b && !a && !found.second_only) {
        found.second_only = line;
      }
      if (length < longest) {
        for (const char c : alphabet) {
          longer.push_back(line + c);
        }
      }
    }
    strings = std::move(longer);
  }
  return found;
}

TEST(GradingEquivalenceTest, RandomPairsAgreeWithASearchOfEveryString) {
  std::mt19937 random(29);
  constexpr std::size_t kLongest = 6;
  for (int round = 0; round < 300; ++round) {
    const GradingDfa first = RandomEquivalenceDfa(random, 1 + round % 4);
    const GradingDfa second = RandomEquivalenceDfa(random, 1 + (round / 4) % 4);
    const LanguageComparison comparison = CompareLanguages(first, second);
    const ModelCounterexamples model = ModelSearch(first, second, kLongest);
    const auto agrees = [&](const std::optional<std::string>& code,
                            const std::optional<std::string>& searched,
                            bool first_accepts) {
      if (searched) {
        EXPECT_EQ(code, searched) << "round " << round;
        return;
      }
      // Longer than the search went: still a counterexample, and long.
      if (code) {
        EXPECT_GT(code->size(), kLongest) << "round " << round;
        EXPECT_EQ(ModelAccepts(first, *code), first_accepts);
        EXPECT_EQ(ModelAccepts(second, *code), !first_accepts);
      }
    };
    agrees(comparison.first_only, model.first_only, true);
    agrees(comparison.second_only, model.second_only, false);
    EXPECT_EQ(comparison.status, comparison.first_only || comparison.second_only
                                     ? ComparisonStatus::kDifferent
                                     : ComparisonStatus::kEquivalent);
  }
}

TEST(GradingEquivalenceTest, AWalkStopsAtItsLimitAndSaysSo) {
  // Counts of «a» modulo 5 and modulo 7: 35 pairs, and the pair of dead
  // states that any other character leads to.
  const auto counter = [](int modulo, bool accepting_zero) {
    std::string table = "estados:";
    std::string rows;
    for (int s = 0; s < modulo; ++s) {
      table += " c" + std::to_string(s);
      rows += "c" + std::to_string(s) + "  c" +
              std::to_string((s + 1) % modulo) + "\n";
    }
    return table + "\ninicial: c0\nfinales:" + (accepting_zero ? " c0" : "") +
           "\nclase a = a\ntabla:\n   a\n" + rows;
  };
  const GradingDfa five = EquivalenceDfa(counter(5, true));
  const GradingDfa seven = EquivalenceDfa(counter(7, true));
  const LanguageProduct whole = WalkProduct(five, seven, ProductWalk::kWhole);
  EXPECT_TRUE(whole.whole);
  EXPECT_EQ(whole.pairs.size(), 36u);
  const LanguageProduct cut = WalkProduct(five, seven, ProductWalk::kWhole, 10);
  EXPECT_TRUE(cut.too_large);
  EXPECT_FALSE(cut.whole);
  EXPECT_EQ(cut.pairs.size(), 10u);
  EXPECT_EQ(StringTo(whole, *whole.first_only), "aaaaa");
  EXPECT_EQ(StringTo(whole, *whole.second_only), "aaaaaaa");
}

TEST(GradingEquivalenceTest, TheIntegerAutomatonIsNotCompared) {
  const GradingDfaRead read = GradingDfaFromDefinition(BuiltInDefinition());
  EXPECT_FALSE(read.dfa);
  EXPECT_NE(read.reason.find("enteros"), std::string::npos);
}

}  // namespace
}  // namespace zorvelan
