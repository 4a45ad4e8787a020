// SPDX-License-Identifier: GPL-3.0-or-later
// The practice's questions and marks as plain values: the table's answer
// for a step of the program's automaton and of a teacher's plain one, the
// keys, the reasons in words, the marks.
#include "step_mode/practice_question.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "automaton/automaton_core_definition.hpp"
#include "automaton/files/definition_table.hpp"
#include "step_mode/practice_tally.hpp"
#include "platform/cp437.hpp"
#include "tests/support/automaton_files.hpp"
#include "tests/support/panel_run.hpp"

namespace zorvelan {
namespace {

using testing::ExamplePath;
using testing::FileText;
using testing::Identifiers;

ClassId ClassOf(const AutomatonDefinition& definition, char c) {
  return definition.class_of[static_cast<std::uint8_t>(c)];
}

constexpr StateId kSigned = ToStateId(AutomatonState::StateSigned);
constexpr StateId kStart = ToStateId(AutomatonState::StateStart);
constexpr StateId kDigits = ToStateId(AutomatonState::StateDigits);
constexpr StateId kFirst = StateAt(0);
constexpr StateId kSecond = StateAt(1);
constexpr auto kAccumulate =
    static_cast<std::uint8_t>(AutomatonAction::ActDigit);
constexpr auto kAccept = static_cast<std::uint8_t>(AutomatonAction::ActAccept);
constexpr auto kRejectAction =
    static_cast<std::uint8_t>(AutomatonAction::ActReject);

struct PredictionCase {
  const char* name;
  bool plain;  // identificadores, else the program's own
  StateId state;
  char character;
  StepPrediction expected;
  std::string reason;  // UTF-8
};

TEST(PracticeQuestionTest, TheTableAnswersEachStepAndSaysWhy) {
  const AutomatonDefinition built_in = BuiltInDefinition();
  const AutomatonDefinition plain = Identifiers();
  // clang-format off
  const PredictionCase kCases[] = {
      {"DigitAfterTheSign", false, kSigned, '1',
       {kAccumulate, StepGoal::kState, kDigits},
       "El carácter «1» es de la clase Dígito; en Signo la tabla lleva a Dígitos."},
      // The range check is the action's: the table still leads to Dígitos.
      {"DigitAfterDigits", false, kDigits, '9',
       {kAccumulate, StepGoal::kState, kDigits},
       "El carácter «9» es de la clase Dígito; en Dígitos la tabla lleva a Dígitos."},
      {"EndAfterDigits", false, kDigits, '\0',
       {kAccept, StepGoal::kAccepts, kFirst},
       "La marca de fin es de la clase Fin; en Dígitos la tabla acepta la línea."},
      {"EndAtTheStart", false, kStart, '\0',
       {kRejectAction, StepGoal::kRejects, kFirst},
       "La marca de fin es de la clase Fin; en Inicio la tabla rechaza la línea."},
      {"BlankAtTheStart", false, kStart, ' ',
       {std::uint8_t{0}, StepGoal::kState, kStart},
       "Un blanco es de la clase Blanco; en Inicio la tabla lleva a Inicio."},
      {"PlainLetter", true, kFirst, 'a',
       {std::nullopt, StepGoal::kState, kSecond},
       "El carácter «a» es de la clase letra; en Inicio la tabla lleva a Ident."},
      {"PlainDigitFirst", true, kFirst, '7',
       {std::nullopt, StepGoal::kRejects, kFirst},
       "El carácter «7» es de la clase dígito: carácter no esperado en el estado Inicio."},
      {"PlainEndInAFinalState", true, kSecond, '\0',
       {std::nullopt, StepGoal::kAccepts, kFirst},
       "La marca de fin es de la clase fin; Ident es final: la línea se acepta."},
      {"PlainEndInAStateNotFinal", true, kFirst, '\0',
       {std::nullopt, StepGoal::kRejects, kFirst},
       "La línea termina en el estado Inicio, que no es final."},
  };
  // clang-format on
  for (const PredictionCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const AutomatonDefinition& definition = c.plain ? plain : built_in;
    const ClassId char_class = ClassOf(definition, c.character);
    const std::optional<StepPrediction> got =
        TablePrediction(definition, c.state, char_class);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, c.expected);
    EXPECT_EQ(Utf8FromCp437(ReasonText(definition, c.state,
                                       static_cast<std::uint8_t>(c.character),
                                       char_class, *got)),
              c.reason);
  }
}

TEST(PracticeQuestionTest, AnEntryThatIsNoActionIsNotAsked) {
  TransitionTableType damaged = TransitionTable;
  damaged[0] = 9;
  EXPECT_FALSE(
      TablePrediction(DefinitionFromTable(damaged), StateAt(0), ClassAt(0)));
}

TEST(PracticeQuestionTest, KeysPickTheirChoices) {
  const AutomatonDefinition plain = Identifiers();
  const std::vector<PracticeChoice> goals = GoalChoices(plain);
  const std::vector<PracticeChoice> actions = ActionChoices();
  // clang-format off
  const struct {
    const char* name;
    // Points at one of the two lists above, which must outlive the table.
    const std::vector<PracticeChoice>* choices;
    std::uint8_t key;
    // No label means that the key picks nothing from that list.
    std::optional<std::string> label;
  } kCases[] = {
      {"FirstState",      &goals,   '1', "Inicio"},
      {"SecondState",     &goals,   '2', "Ident"},
      {"NoThirdState",    &goals,   '3', std::nullopt},
      {"Accepts",         &goals,   'S', "acepta"},
      {"RejectsLower",    &goals,   'n', "rechaza"},
      {"Accumulate",      &actions, '4', "Acum"},
      {"Reject",          &actions, '7', "Rech"},
      {"NoEighthAction",  &actions, '8', std::nullopt},
      {"NoEndsForActions", &actions, 'S', std::nullopt},
  };
  // clang-format on
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::optional<PracticeChoice> got = ChoiceForKey(*c.choices, c.key);
    // Compares presence first, so that reading the expected label below is valid whenever a choice
    // was found.
    ASSERT_EQ(got.has_value(), c.label.has_value());
    if (got) {
      EXPECT_EQ(got->label, *c.label);
    }
  }
  // The program's own automaton ends through its actions, not its states.
  EXPECT_EQ(GoalChoices(BuiltInDefinition()).size(), 4u);
}

// Sixteen states: keys 1 to 9 and A to G; short names are cut so that
// every choice fits the panel's two rows of 40, and where three characters
// a name would not fit, the keys stand alone.
TEST(PracticeQuestionTest, SixteenStatesFitTwoRows) {
  AutomatonDefinition many;
  for (int s = 0; s < 16; ++s) {
    many.states.push_back({"Estado" + std::to_string(s), "", false});
  }
  const std::vector<PracticeChoice> choices = GoalChoices(many);
  ASSERT_EQ(choices.size(), 18u);
  EXPECT_EQ(choices[9].key, 'A');
  EXPECT_EQ(choices[15].key, 'G');
  // Two rows of 40 hold no label for eighteen: the keys alone.
  const std::vector<std::string> rows = ChoiceRows(choices, 40, 2);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], "1 2 3 4 5 6 7 8 9 A B C D E F G S N");
  AutomatonDefinition eight;
  for (int s = 0; s < 8; ++s) {
    eight.states.push_back({"Estado" + std::to_string(s), "", false});
  }
  // Shortened apart, with the "~" that says so; the ends stay whole.
  EXPECT_EQ(
      ChoiceRows(GoalChoices(eight), 40, 2),
      (std::vector<std::string>{"1 E~0  2 E~1  3 E~2  4 E~3  5 E~4  6 E~5",
                                "7 E~6  8 E~7  S acepta  N rechaza"}));
  // Four short names keep them whole, on one row.
  EXPECT_EQ(Utf8FromCp437(
                ChoiceRows(GoalChoices(BuiltInDefinition()), 40, 2).front()),
            "1 Inicio  2 Signo  3 Dígitos  4 Cola");
}

TEST(PracticeQuestionTest, WordsWrapBetweenWords) {
  // What does not fit is marked, never dropped unseen.
  EXPECT_EQ(WrapWords("uno dos tres cuatro", 8, 2),
            (std::vector<std::string>{"uno dos", "tres..."}));
  EXPECT_EQ(WrapWords("uno dos tres", 8, 2),
            (std::vector<std::string>{"uno dos", "tres"}));
  // A word wider than a row goes on in the next.
  EXPECT_EQ(WrapWords("abcdefghij k", 4, 3),
            (std::vector<std::string>{"abcd", "efgh", "ij k"}));
}

TEST(PracticeTallyTest, MarksCountTheQuestionsAsked) {
  PracticeTally tally;
  // The wording turns on the number asked: 0 and 4 take the plural, 1 the singular.
  EXPECT_EQ(LineMarkText(tally), "0 de 0 pasos acertados");
  tally.Mark(1, true);
  EXPECT_EQ(LineMarkText(tally), "1 de 1 paso acertado");
  tally.Mark(2, false);
  tally.Mark(3, true);
  tally.Mark(4, false);
  EXPECT_EQ(LineMarkText(tally), "2 de 4 pasos acertados");
  // Keeps the step of the first wrong answer; the later one at step 4 does not replace it.
  EXPECT_EQ(tally.first_wrong, std::uint16_t{2});

  SessionTally session;
  EXPECT_EQ(Utf8FromCp437(SessionTotalText(session)),
            "Práctica: ninguna línea");
  session.Add(tally);
  EXPECT_EQ(Utf8FromCp437(SessionTotalText(session)),
            "Práctica: 1 línea, 2 de 4 pasos acertados");
  // The same tally added again counts as another line, and its marks are summed: 2 + 2 right of 4
  // + 4 asked.
  session.Add(tally);
  EXPECT_EQ(Utf8FromCp437(SessionTotalText(session)),
            "Práctica: 2 líneas, 4 de 8 pasos acertados");
}

}  // namespace
}  // namespace zorvelan
