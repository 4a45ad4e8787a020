// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own automaton as a definition: its classes, entries and next
// states against the constant table and the steps the core takes, its names
// against the step panel's, and the checks of a well-formed definition.
#include "automaton/automaton_core_definition.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/cp437.hpp"
#include "tests/support/definition_accepts.hpp"

namespace zorvelan {
namespace {

TEST(BuiltInDefinitionTest, ClassesAgreeWithClassifyChar) {
  const AutomatonDefinition definition = BuiltInDefinition();
  ASSERT_EQ(definition.ClassCount(), static_cast<std::size_t>(kCharClassCount));
  for (int code = 0; code < 256; ++code) {
    double remaining = 1;
    BlankCounters counters;
    const CharClass expected =
        ClassifyChar(static_cast<std::uint8_t>(code), remaining, counters);
    EXPECT_EQ(definition.class_of[static_cast<std::size_t>(code)],
              ToClassId(expected))
        << "byte " << code;
  }
  EXPECT_EQ(definition.EndClass(), ToClassId(CharClass::ClassEnd));
}

// Each entry's action is the table's, and its next state is where one real
// step on a character of the class leaves the run (the digit 0, which keeps
// the range check out of the way); a rejecting step is a missing entry.
TEST(BuiltInDefinitionTest, EntriesAgreeWithTheTableAndItsSteps) {
  const AutomatonDefinition definition = BuiltInDefinition();
  constexpr std::array<char, kCharClassCount> kSamples = {' ', '+',        '-',
                                                          '0', kEndMarker, 'x'};
  for (int s = 0; s < kAutomatonStateCount; ++s) {
    for (int c = 0; c < kCharClassCount; ++c) {
      const std::string where =
          "state " + std::to_string(s) + ", class " + std::to_string(c);
      const char sample = kSamples[static_cast<std::size_t>(c)];
      AutomatonRun run =
          StartRun(sample == kEndMarker ? std::string_view()
                                        : std::string_view(&sample, 1));
      run.state = StateAt(static_cast<std::size_t>(s));
      BlankCounters counters;
      const StepResult step = AutomatonStep(run, counters);
      ASSERT_FALSE(step.internal_error) << where;
      EXPECT_EQ(
          step.action,
          TransitionTable[static_cast<std::size_t>(s * kCharClassCount + c)])
          << where;
      const auto& entry = definition.Entry(static_cast<std::size_t>(s),
                                           static_cast<std::size_t>(c));
      if (run.done && run.error_code != 0) {
        EXPECT_FALSE(entry.has_value()) << where;
        continue;
      }
      ASSERT_TRUE(entry.has_value()) << where;
      EXPECT_EQ(static_cast<std::uint8_t>(entry->action), step.action) << where;
      // A step that accepts ends the run where it stood.
      EXPECT_EQ(entry->next_state, run.state) << where;
    }
  }
  EXPECT_EQ(definition.start_state, ToStateId(AutomatonState::StateStart));
  EXPECT_EQ(definition.kind, AutomatonKind::kBuiltInInteger);
}

// The same words as the step panel and the table text, in the cells' code.
TEST(BuiltInDefinitionTest, NamesAreTheScreensOwn) {
  const AutomatonDefinition definition = BuiltInDefinition();
  const std::vector<std::string_view> state_names = {
      "Inicio"_cp437, "Signo"_cp437, "Dígitos"_cp437, "Cola"_cp437};
  const std::vector<std::string_view> meanings = {
      "solo blancos leídos hasta ahora"_cp437,
      "leído un signo, aún ningún dígito"_cp437,
      "al menos un dígito leído, sin blanco después"_cp437,
      "blancos después de los dígitos"_cp437};
  const std::vector<bool> accepting = {false, false, true, true};
  ASSERT_EQ(definition.states.size(), state_names.size());
  for (std::size_t s = 0; s < state_names.size(); ++s) {
    EXPECT_EQ(definition.states[s].name, state_names[s]);
    EXPECT_EQ(definition.states[s].meaning, meanings[s]);
    EXPECT_EQ(definition.states[s].accepting, accepting[s]) << s;
  }
  const std::vector<std::string_view> class_names = {
      "Blanco"_cp437, "Más"_cp437, "Menos"_cp437,
      "Dígito"_cp437, "Fin"_cp437, "Otro"_cp437};
  EXPECT_EQ(std::vector<std::string_view>(definition.class_names.begin(),
                                          definition.class_names.end()),
            class_names);
}

// The definition, run as the reference run reads it, accepts exactly the
// lines the program's scan accepts: every line of up to five characters
// over a blank, the signs, three digits, a letter and code 0, and lines at
// the range limit.
TEST(BuiltInDefinitionTest, AcceptsWhatTheScanAccepts) {
  const AutomatonDefinition definition = BuiltInDefinition();
  const std::string alphabet = std::string(" +-019x") + '\0';
  std::function<void(const std::string&)> each = [&](const std::string& line) {
    EXPECT_EQ(testing::Accepts(definition, line),
              ScanInteger(line).error_code == 0)
        << "\"" << line << "\"";
    if (line.size() < 5) {
      for (const char c : alphabet) {
        each(line + c);
      }
    }
  };
  each("");
  for (const std::string line :
       {"32767", "32768", "-32767", "-32768", "  99999", "40000x"}) {
    EXPECT_EQ(testing::Accepts(definition, line),
              ScanInteger(line).error_code == 0)
        << line;
  }
}

TEST(BuiltInDefinitionTest, IsWellFormed) {
  EXPECT_TRUE(IsWellFormed(BuiltInDefinition()));
}

// A small plain automaton (a's then one b), damaged one way per row.
AutomatonDefinition AsThenB() {
  AutomatonDefinition d;
  d.kind = AutomatonKind::kPlain;
  d.states = {{"q0", "", false}, {"q1", "", true}};
  d.class_names = {"a", "b", "otro", "fin"};
  d.class_of.fill(ClassAt(2));
  d.class_of['a'] = ClassAt(0);
  d.class_of['b'] = ClassAt(1);
  d.class_of[0] = ClassAt(3);
  using A = AutomatonAction;
  d.entries = {DefinitionEntry{A::ActSkip, StateAt(0)},
               DefinitionEntry{A::ActSkip, StateAt(1)},
               std::nullopt,
               std::nullopt,
               std::nullopt,
               std::nullopt,
               std::nullopt,
               DefinitionEntry{A::ActAccept, StateAt(1)}};
  return d;
}

TEST(IsWellFormedTest, CatchesEachBrokenRule) {
  ASSERT_TRUE(IsWellFormed(AsThenB()));
  EXPECT_TRUE(testing::Accepts(AsThenB(), "aab"));
  EXPECT_FALSE(testing::Accepts(AsThenB(), "aa"));
  using A = AutomatonAction;
  struct Row {
    const char* name;
    std::function<void(AutomatonDefinition&)> damage;
  };
  const Row rows[] = {
      {"no states",
       [](AutomatonDefinition& d) {
         d.states.clear();
         d.entries.clear();
       }},
      {"start out of range",
       [](AutomatonDefinition& d) { d.start_state = StateAt(2); }},
      {"entries of the wrong size",
       [](AutomatonDefinition& d) { d.entries.pop_back(); }},
      {"a byte's class out of range",
       [](AutomatonDefinition& d) { d.class_of['z'] = ClassAt(4); }},
      {"another byte in the end marker's class",
       [](AutomatonDefinition& d) { d.class_of['z'] = ClassAt(3); }},
      {"next state out of range",
       [](AutomatonDefinition& d) { d.Entry(0, 0)->next_state = StateAt(2); }},
      {"a reject stored as an entry",
       [](AutomatonDefinition& d) {
         d.Entry(0, 2) = {A::ActReject, StateAt(0)};
       }},
      {"an integer action in a plain automaton",
       [](AutomatonDefinition& d) { d.Entry(0, 0)->action = A::ActDigit; }},
      {"accepting on a character",
       [](AutomatonDefinition& d) {
         d.Entry(0, 0) = {A::ActAccept, StateAt(0)};
       }},
      {"accepting flag without its end entry",
       [](AutomatonDefinition& d) { d.states[0].accepting = true; }},
      {"end entry of a state not accepting",
       [](AutomatonDefinition& d) { d.Entry(1, 3).reset(); }},
      {"a plain end entry that moves on",
       [](AutomatonDefinition& d) {
         d.Entry(0, 3) = {A::ActSkip, StateAt(1)};
       }},
  };
  for (const Row& row : rows) {
    AutomatonDefinition definition = AsThenB();
    row.damage(definition);
    EXPECT_FALSE(IsWellFormed(definition)) << row.name;
  }
}

}  // namespace
}  // namespace zorvelan
