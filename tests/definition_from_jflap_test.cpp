// SPDX-License-Identifier: GPL-3.0-or-later
// The one check of a JFLAP document, whichever parser filled it: a document
// of plain values becomes the definition, and each fault is reported at the
// place the parser gave its element, or at line 0 where it gave none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "automaton/files/jflap_document.hpp"
#include "tests/support/definition_accepts.hpp"
#include "tests/support/definition_reads.hpp"

namespace zorvelan {
namespace {

constexpr JflapPlace kRoot{1, 1};
constexpr JflapPlace kType{2, 3};
constexpr JflapPlace kAutomaton{3, 3};
constexpr JflapPlace kFirstState{4, 5};
constexpr JflapPlace kSecondState{5, 5};
constexpr JflapPlace kTransition{6, 5};
constexpr JflapPlace kUnknownPlace{};

// a* b over states 0 and 1, as a parser hands it over: the texts as the
// file holds them, blanks around ids and the type included.
JflapDocument AStarB() {
  JflapDocument document;
  document.root = "structure";
  document.root_place = kRoot;
  document.type = " fa\n";
  document.type_place = kType;
  document.automaton_place = kAutomaton;
  document.states = {{"0", "q0", true, false, kFirstState},
                     {"1", "fin de a", false, true, kSecondState}};
  document.transitions = {{"0", "0", "a", kTransition},
                          {" 0 ", "\n1\n", "b", {7, 5}}};
  return document;
}

TEST(DefinitionFromJflapTest, MakesTheDefinitionOfPlainValues) {
  const AutomatonDefinition definition =
      testing::DefinitionOrFailure(DefinitionFromJflap(AStarB()));
  ASSERT_TRUE(IsWellFormed(definition));
  ASSERT_EQ(definition.states.size(), 2u);
  EXPECT_EQ(definition.states[1].name, "fin de a");  // blanks kept
  EXPECT_EQ(definition.class_names,
            (std::vector<std::string>{"a", "b", "otro", "fin"}));
  EXPECT_TRUE(testing::Accepts(definition, "aab"));
  EXPECT_FALSE(testing::Accepts(definition, "aba"));
}

// One row per fault: how the document is spoilt, where the error must be.
TEST(DefinitionFromJflapTest, EachFaultIsAtItsElementsPlace) {
  struct Row {
    const char* name;
    void (*spoil)(JflapDocument&);
    JflapPlace place;
    const char* says;
  };
  const Row rows[] = {
      {"another root", [](JflapDocument& d) { d.root = "automaton"; }, kRoot,
       "falta el elemento <structure>"},
      {"no type", [](JflapDocument& d) { d.type.reset(); }, kRoot,
       "falta el tipo"},
      {"another type", [](JflapDocument& d) { d.type = "pda"; }, kType,
       "de tipo «pda»"},
      {"no states", [](JflapDocument& d) { d.states.clear(); }, kAutomaton,
       "no tiene ningún estado"},
      {"no initial", [](JflapDocument& d) { d.states[0].initial = false; },
       kAutomaton, "ningún estado es inicial"},
      {"two initial", [](JflapDocument& d) { d.states[1].initial = true; },
       kSecondState, "más de un estado inicial"},
      {"no id", [](JflapDocument& d) { d.states[1].id.reset(); }, kSecondState,
       "sin el atributo id"},
      {"one id twice", [](JflapDocument& d) { d.states[1].id = "0"; },
       kSecondState, "dos estados con el id «0»"},
      {"the empty string", [](JflapDocument& d) { d.transitions[0].read = ""; },
       kTransition, "la cadena vacía"},
      {"two characters", [](JflapDocument& d) { d.transitions[0].read = "ab"; },
       kTransition, "lee «ab», más de un carácter"},
      {"to a state not declared",
       [](JflapDocument& d) { d.transitions[0].to = "7"; }, kTransition,
       "llega a un estado no declarado: «7»"},
      {"not deterministic",
       [](JflapDocument& d) { d.transitions[1].read = "a"; },
       {7, 5},
       "no es determinista: desde «q0» hay dos transiciones con «a»"},
      // The browser's parser could not place the element.
      {"no place",
       [](JflapDocument& d) {
         d.transitions[0].read = "";
         d.transitions[0].place = kUnknownPlace;
       },
       kUnknownPlace, "la cadena vacía"},
  };
  for (const Row& row : rows) {
    JflapDocument document = AStarB();
    row.spoil(document);
    // Line 0 comes with column 0, which says that neither is known.
    testing::ExpectLocatedError(DefinitionFromJflap(document), row.name,
                                row.place.line, row.place.column, row.says);
  }
}

}  // namespace
}  // namespace zorvelan
