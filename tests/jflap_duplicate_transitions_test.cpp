// SPDX-License-Identifier: GPL-3.0-or-later
// A JFLAP file that writes one transition twice, as an editor leaves it
// after a copy: the same automaton as with it once, still deterministic;
// the same character to another state is what is refused.
#include <gtest/gtest.h>

#include <string>

#include "automaton/files/jflap_reader.hpp"
#include "tests/support/definition_accepts.hpp"
#include "tests/support/definition_reads.hpp"

namespace zorvelan {
namespace {

std::string TwiceJflap(const std::string& transitions) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<structure>\n"
         "<type>fa</type>\n<automaton>\n"
         "<state id=\"0\" name=\"q0\"><initial/></state>\n"
         "<state id=\"1\" name=\"q1\"><final/></state>\n" +
         transitions + "</automaton>\n</structure>\n";
}

std::string TwiceTransition(int from, int to, char read) {
  return "<transition><from>" + std::to_string(from) + "</from><to>" +
         std::to_string(to) + "</to><read>" + std::string(1, read) +
         "</read></transition>\n";
}

TEST(JflapDuplicateTransitionsTest, TheSameTransitionTwiceIsReadAsOnce) {
  const std::string once =
      TwiceTransition(0, 1, 'a') + TwiceTransition(1, 1, 'b');
  const std::string twice = TwiceTransition(0, 1, 'a') +
                            TwiceTransition(1, 1, 'b') +
                            TwiceTransition(0, 1, 'a');
  const AutomatonDefinition read_once =
      testing::DefinitionOrFailure(ReadJflap(TwiceJflap(once)), "once");
  const AutomatonDefinition read_twice =
      testing::DefinitionOrFailure(ReadJflap(TwiceJflap(twice)), "twice");
  EXPECT_EQ(read_twice, read_once);
  EXPECT_TRUE(testing::Accepts(read_twice, "ab"));
  EXPECT_FALSE(testing::Accepts(read_twice, "aa"));
}

TEST(JflapDuplicateTransitionsTest, TheSameCharacterToAnotherStateIsRefused) {
  testing::ExpectErrorSaying(ReadJflap(TwiceJflap(TwiceTransition(0, 1, 'a') +
                                                  TwiceTransition(0, 0, 'a'))),
                             "two ways on a", "no es determinista");
}

}  // namespace
}  // namespace zorvelan
