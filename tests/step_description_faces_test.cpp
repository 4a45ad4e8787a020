// SPDX-License-Identifier: GPL-3.0-or-later
// The faces render what a producer of step descriptions says, whatever
// produced it: a made-up producer, whose steps no table of the definition
// would take and whose reason is its own, is rendered by the trace, the
// --lote verdict, the practice's right answer, the step panel and the
// page's narration of it. And the producers the faces now take their
// answers from agree with the run: the last step described without
// watching the run, and the next step described before it is taken.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/printing/automaton_trace.hpp"
#include "app/printing/batch_verdicts.hpp"
#include "automaton/automaton_core_step.hpp"
#include "automaton/files/definition_table.hpp"
#include "platform/browser/screen_narration.hpp"
#include "platform/cp437.hpp"
#include "platform/screen_landmarks.hpp"
#include "step_mode/practice_question.hpp"
#include "step_mode/step_panel.hpp"
#include "tests/support/automaton_files.hpp"
#include "tests/support/definition_reads.hpp"
#include "tests/support/screen_text.hpp"
#include "tests/support/toolkit_fixture.hpp"
#include "toolkit/colours.hpp"
#include "toolkit/window.hpp"

namespace zorvelan {
namespace {

AutomatonDefinition FacesIdentifiers() {
  const std::string path = testing::ExamplePath("identificadores.txt");
  return testing::DefinitionOrFailure(
      ReadDefinitionTable(testing::FileText(path)), path);
}

// The made-up producer: it swaps between the first two states at every
// character, which identificadores' table never does (Ident reads a
// letter into Ident), and rejects at the end marker with words of its
// own, made from the names of the definition it is handed.
constexpr std::string_view kMadeUpReason = "ninguno de sus estados es final";

std::string MadeUpReason(const AutomatonDefinition& named) {
  return std::string(kMadeUpReason) + " (" + named.states[0].name + ", " +
         named.states[1].name + ")";
}

std::vector<StepDescription> MadeUpRun(const AutomatonDefinition& named,
                                       std::string_view line) {
  std::vector<StepDescription> steps;
  for (std::size_t i = 0; i <= line.size(); ++i) {
    StepDescription step;
    step.index = static_cast<std::int32_t>(i + 1);
    step.shown_position = step.index;
    step.end_marker = i == line.size();
    step.character = step.end_marker ? 0 : static_cast<std::uint8_t>(line[i]);
    step.char_class = ToIndex(named.class_of[step.character]);
    step.from = i % 2;
    step.to = (i + 1) % 2;
    if (step.end_marker) {
      step.to = step.from;
      step.verdict = StepVerdict::kRejected;
      step.reason = MadeUpReason(named);
    }
    steps.push_back(step);
  }
  return steps;
}

// `text` with every run of blanks one blank, without blanks at its ends.
std::string Squeezed(std::string_view text) {
  std::string squeezed;
  bool blank = false;
  for (const char c : text) {
    if (c == ' ') {
      blank = !squeezed.empty();
      continue;
    }
    if (blank) {
      squeezed += ' ';
      blank = false;
    }
    squeezed += c;
  }
  return squeezed;
}

TEST(StepDescriptionFacesTest, TheTraceWritesEachDescribedStep) {
  const AutomatonDefinition identifiers = FacesIdentifiers();
  const std::vector<StepDescription> steps = MadeUpRun(identifiers, "ab");
  std::ostringstream out;
  EXPECT_EQ(TraceDescribedSteps("ab", steps, out, identifiers),
            TraceOutcome::kRejected);
  std::vector<std::string> rows;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) {
    rows.push_back(Squeezed(line));
  }
  const std::string end_class =
      Utf8FromCp437(identifiers.class_names[ToIndex(identifiers.EndClass())]);
  // The second step goes back to Inicio, as described: the table would
  // have stayed in Ident.
  const std::vector<std::string> expected = {
      "pos carácter clase estado nuevo estado",
      "1 a letra Inicio Ident",
      "2 b letra Ident Inicio",
      "3 fin " + end_class + " Inicio RECHAZA",
      "",
      "rechazada: " + std::string(kMadeUpReason) + " (Inicio, Ident)",
      "posición: 3 -> ab"};
  EXPECT_EQ(rows, expected) << out.str();
}

TEST(StepDescriptionFacesTest, TheBatchVerdictIsTheLastStepDescribed) {
  StepDescription end;
  end.index = 7;
  end.shown_position = 5;  // a producer's own count of positions
  end.from = 1;
  end.end_marker = true;
  end.verdict = StepVerdict::kRejected;
  end.reason = "sus propias palabras";
  const BatchVerdict rejected = VerdictOfRunEnd(end);
  EXPECT_EQ(rejected.kind, BatchVerdictKind::kRejected);
  EXPECT_EQ(rejected.error_code, 0);
  EXPECT_EQ(rejected.position, 5);
  EXPECT_EQ(rejected.state, StateAt(1));
  EXPECT_TRUE(rejected.at_end);

  end.error_code = kRangeErrorCode;
  const BatchVerdict numbered = VerdictOfRunEnd(end);
  EXPECT_EQ(numbered.error_code, kRangeErrorCode);
  EXPECT_EQ(numbered.position, 5);
  // A numbered rejection is told by its number, not by a state.
  EXPECT_EQ(numbered.state, StateAt(0));
  EXPECT_FALSE(numbered.at_end);

  StepDescription accepted;
  accepted.verdict = StepVerdict::kAccepted;
  EXPECT_EQ(VerdictOfRunEnd(accepted).kind, BatchVerdictKind::kAccepted);
  EXPECT_EQ(VerdictOfRunEnd(accepted).value, 0);
  accepted.value =
      StepDescription::IntegerValue{.accumulated = 0, .after = -12};
  EXPECT_EQ(VerdictOfRunEnd(accepted).value, -12);

  StepDescription damaged;
  damaged.index = 4;
  damaged.verdict = StepVerdict::kInternalError;
  EXPECT_EQ(VerdictOfRunEnd(damaged).kind, BatchVerdictKind::kInternalError);
  EXPECT_EQ(VerdictOfRunEnd(damaged).position, 4);
}

TEST(StepDescriptionFacesTest, ThePracticesAnswerIsTheStepDescribed) {
  const std::vector<StepDescription> steps =
      MadeUpRun(FacesIdentifiers(), "ab");
  // Where the description goes, not where the table leads.
  EXPECT_EQ(PredictionOfStep(steps[1]),
            (StepPrediction{.action = std::nullopt,
                            .goal = StepGoal::kState,
                            .state = StateId{}}));
  EXPECT_EQ(PredictionOfStep(steps[2]),
            (StepPrediction{.action = std::nullopt,
                            .goal = StepGoal::kRejects,
                            .state = StateId{}}));
  EXPECT_EQ(RangeBreakOf(steps[2]), std::nullopt);

  // With actions, any rejection is answered Rechazar, the range's too.
  StepDescription range = steps[1];
  range.action = static_cast<std::uint8_t>(AutomatonAction::ActDigit);
  range.verdict = StepVerdict::kRejected;
  range.error_code = kRangeErrorCode;
  range.value = StepDescription::IntegerValue{.accumulated = 40000, .after = 0};
  EXPECT_EQ(PredictionOfStep(range),
            (StepPrediction{
                .action = static_cast<std::uint8_t>(AutomatonAction::ActReject),
                .goal = StepGoal::kRejects,
                .state = StateId{}}));
  EXPECT_EQ(RangeBreakOf(range), 40000);

  StepDescription damaged = steps[0];
  damaged.verdict = StepVerdict::kInternalError;
  EXPECT_EQ(PredictionOfStep(damaged), std::nullopt);
}

// The panel of the made-up step `index` (0-based) over "ab", drawn under
// the run window on a fresh machine.
struct MadeUpPanel {
  testing::ToolkitFixture f;

  explicit MadeUpPanel(
      std::size_t index,
      const AutomatonDefinition& identifiers = FacesIdentifiers()) {
    DrawWindow(f.tk, 10, 11, 70, 15, kWhite, kBlue, true, 0, ' ', 2,
               landmarks::kRunTitle);
    StepPanelDescribed(
        "ab", identifiers,
        [index](const AutomatonDefinition& named) {
          return MadeUpRun(named, "ab")[index];
        },
        StepPanelPrompt::kNext)
        .Show(f.tk);
  }

  [[nodiscard]] std::string Rows() const {
    std::string rows;
    for (int row = landmarks::kStepPanelTop; row <= landmarks::kStepPanelBottom;
         ++row) {
      rows += testing::ToUtf8(testing::PageText(f.machine.Cells(), row)) + "\n";
    }
    return rows;
  }
};

TEST(StepDescriptionFacesTest, TheStepPanelWritesTheStepDescribed) {
  const MadeUpPanel swap(1);
  EXPECT_NE(swap.Rows().find("Ident ── letra ──► Inicio"), std::string::npos)
      << swap.Rows();
  const MadeUpPanel end(2);
  EXPECT_NE(end.Rows().find("RECHAZADA: ninguno de sus estados es"),
            std::string::npos)
      << end.Rows();
}

TEST(StepDescriptionFacesTest, TheNarrationSaysTheStepDescribed) {
  const MadeUpPanel swap(1);
  const Narration said = NarrationOf(swap.f.machine.Cells());
  EXPECT_EQ(said.moment, Moment::kRunning);
  EXPECT_NE(said.text.find("Ident letra ► Inicio"), std::string::npos)
      << said.text;
  // The lit entry is the table's, under a loaded automaton's headings.
  EXPECT_NE(said.text.find("casilla iluminada: Ident con letra, Ident"),
            std::string::npos)
      << said.text;
  const MadeUpPanel end(2);
  EXPECT_NE(NarrationOf(end.f.machine.Cells())
                .text.find("RECHAZADA: ninguno de sus estados es final"),
            std::string::npos)
      << NarrationOf(end.f.machine.Cells()).text;
}

// A loaded automaton's names that the program's own table shows short
// for its actions are said as shown: only under that table's headings do
// they stand for anything.
TEST(StepDescriptionFacesTest, TheNarrationSaysALoadedAutomatonsNamesAsShown) {
  AutomatonDefinition renamed = FacesIdentifiers();
  renamed.states[0].name = "Pos";
  renamed.states[1].name = "Neg";
  const MadeUpPanel panel(0, renamed);
  const std::string said = NarrationOf(panel.f.machine.Cells()).text;
  // The lit entry is the last thing said.
  EXPECT_TRUE(said.ends_with("casilla iluminada: Pos con letra, Neg")) << said;
}

// The producers' own definitions: the program's automaton, the same
// actions read from a file, and two plain ones.
std::vector<std::pair<std::string, AutomatonDefinition>> ProducerDefinitions() {
  std::vector<std::pair<std::string, AutomatonDefinition>> definitions = {
      {"built in", BuiltInDefinition()}};
  for (const std::string name :
       {"entero.txt", "identificadores.txt", "reales.txt"}) {
    const std::string path = testing::ExamplePath(name);
    definitions.emplace_back(
        name, testing::DefinitionOrFailure(
                  ReadDefinitionTable(testing::FileText(path)), path));
  }
  return definitions;
}

// Lines of the characters these automata tell apart, blanks among them.
std::vector<std::string> ProducerLines() {
  std::vector<std::string> lines = {"",      " ",      "-",     "+1",
                                    "32767", "-32768", "99999", " 12 ",
                                    "1 2",   "a_1",    "1.5e3"};
  std::mt19937 generator(27);
  constexpr std::string_view kAlphabet = " +-0123456789aZ_.eE;#";
  for (int i = 0; i < 400; ++i) {
    std::string line(generator() % 12, ' ');
    for (char& c : line) {
      c = kAlphabet[generator() % kAlphabet.size()];
    }
    lines.push_back(line);
  }
  return lines;
}

TEST(StepDescriptionFacesTest, TheEndDescribedAloneIsTheRunsLastStep) {
  for (const auto& named : ProducerDefinitions()) {
    const std::string& name = named.first;
    const AutomatonDefinition& definition = named.second;
    for (const std::string& line : ProducerLines()) {
      const StepDescription end = DescribeEnd(definition, line);
      const StepDescription last = DescribeRun(definition, line).back();
      const std::string where = name + " \"" + line + "\"";
      EXPECT_EQ(end.verdict, last.verdict) << where;
      EXPECT_EQ(end.index, last.index) << where;
      EXPECT_EQ(end.from, last.from) << where;
      EXPECT_EQ(end.end_marker, last.end_marker) << where;
      EXPECT_EQ(end.error_code, last.error_code) << where;
      EXPECT_EQ(end.shown_position, last.shown_position) << where;
      EXPECT_EQ(StepReason(definition, end), last.reason) << where;
      ASSERT_EQ(end.value.has_value(), last.value.has_value()) << where;
      if (end.value) {
        EXPECT_EQ(end.value->after, last.value->after) << where;
      }
      // And as the scan, which the result window shows, tells it.
      if (HasIntegerLayer(definition) &&
          end.verdict == StepVerdict::kRejected) {
        EXPECT_EQ(end.shown_position,
                  ShownPosition(ScanInteger(line, definition)))
            << where;
      }
    }
  }
}

TEST(StepDescriptionFacesTest, TheNextStepDescribedIsTheOneTaken) {
  for (const auto& named : ProducerDefinitions()) {
    const std::string& name = named.first;
    const AutomatonDefinition& definition = named.second;
    for (const std::string& line : ProducerLines()) {
      AutomatonRun run = StartRun(line);
      BlankCounters counters;
      // Named above rather than bound: the page's compiler lets no lambda
      // capture a structured binding.
      std::vector<StepDescription> ahead;
      AutomatonRun watched = run;
      BlankCounters watched_counters;
      // Each step described before it is taken, on the run as it stands.
      RunSteps(watched, watched_counters, definition,
               [&](const StepRecord&, const AutomatonRun& after) {
                 if (!after.done) {
                   ahead.push_back(
                       DescribeNextStep(definition, after, watched_counters));
                 }
               });
      if (!run.done) {
        ahead.insert(ahead.begin(),
                     DescribeNextStep(definition, run, counters));
      }
      const std::vector<StepDescription> taken = DescribeRun(definition, line);
      const std::string where = name + " \"" + line + "\"";
      ASSERT_GE(ahead.size(), taken.size()) << where;
      for (std::size_t i = 0; i < taken.size(); ++i) {
        EXPECT_EQ(ahead[i].index, taken[i].index) << where << " step " << i;
        EXPECT_EQ(ahead[i].from, taken[i].from) << where << " step " << i;
        EXPECT_EQ(ahead[i].to, taken[i].to) << where << " step " << i;
        EXPECT_EQ(ahead[i].verdict, taken[i].verdict) << where << " step " << i;
        EXPECT_EQ(ahead[i].reason, taken[i].reason) << where << " step " << i;
      }
    }
  }
}

// The practice's answer from the description against the one the table
// gives, with the range's rejection: every state, byte and a few values
// on both sides of the range.
TEST(StepDescriptionFacesTest, ThePracticesAnswerIsTheTablesWithTheRange) {
  for (const auto& named : ProducerDefinitions()) {
    const std::string& name = named.first;
    const AutomatonDefinition& definition = named.second;
    for (std::size_t state = 0; state < definition.states.size(); ++state) {
      for (int code = 0; code < 256; ++code) {
        for (const std::int32_t accumulator : {0, 3276, 3277, 32767}) {
          const char character = static_cast<char>(code);
          AutomatonRun run =
              StartRun(std::string_view(&character, 1), definition);
          run.state = StateAt(state);
          run.accumulator = accumulator;
          const auto byte = static_cast<std::uint8_t>(code);
          const ClassId char_class = definition.class_of[byte];
          EXPECT_EQ(PredictionOfStep(DescribeNextStep(definition, run, {})),
                    RunPrediction(definition, StateAt(state), char_class, byte,
                                  accumulator))
              << name << " state " << state << " byte " << code << " value "
              << accumulator;
          EXPECT_EQ(RangeBreakOf(DescribeNextStep(definition, run, {})),
                    RangeBreak(definition, StateAt(state), char_class, byte,
                               accumulator))
              << name << " state " << state << " byte " << code;
        }
      }
    }
  }
}

}  // namespace
}  // namespace zorvelan
