// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the integer automaton: its edge cases, the road of a line step by
// step, a second recognizer over many lines, and damaged tables.
#include "automaton/automaton_core.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/reference_integer_recognizer.hpp"

namespace zorvelan {
namespace {

using namespace std::string_literals;

// The line with its blanks as '_' and its codes 0 as "<0>", so that a failing
// line can be read off the test output.
std::string Visible(std::string_view line) {
  // The quotes mark where the line starts and ends, so an empty line still prints as "" and " 5"
  // prints as "_5". A real '_' in the line looks the same as a blank, so the result is for reading
  // only, not for comparing.
  std::string shown = "\"";
  for (const char c : line) {
    if (c == ' ') {
      shown += '_';
    } else if (c == '\0') {
      shown += "<0>";
    } else {
      shown += c;
    }
  }
  return shown + "\"";
}

// The three unsigned arguments share one type, so the compiler cannot catch a swapped pair: keep
// the order code, index, blanks at each call.
std::string Describe(std::int16_t value, std::uint16_t code,
                     std::uint16_t index, std::uint16_t blanks) {
  return "value " + std::to_string(value) + ", code " + std::to_string(code) +
         ", index " + std::to_string(index) + ", blanks " +
         std::to_string(blanks);
}

// The table is stored state by state, with kCharClassCount entries to a state. With six classes,
// state 2 and class 3 give 2 * 6 + 3 = 15.
std::size_t EntryIndex(AutomatonState state, CharClass char_class) {
  return static_cast<std::size_t>(state) * kCharClassCount +
         static_cast<std::size_t>(char_class);
}

// ---------------------------------------------------------------------------
// Edge cases of whole lines.

struct EdgeCase {
  // Becomes the last part of the test's name, so GoogleTest needs it unique and made of letters,
  // digits and underscores.
  std::string name;
  // A std::string and not a C string, because some rows hold a code 0 in the middle of the line.
  std::string line;
  std::int16_t value;
  std::uint16_t error_code;
  // Counted from 1, with blanks included, and 0 when the line is accepted. A line that ends too
  // early fails at its end marker, one past the last character: "+" gives 2.
  std::uint16_t error_index;
  // Counts the blanks read before the scan stopped, in rejected lines too: "12 3" fails at index 4
  // with one blank counted.
  std::uint16_t blank_count;
  // The position ShownPosition should give. In the failing rows it equals error_index less
  // blank_count, as in "  99999": 7 - 2 = 5. In the accepted rows it is 0, however many blanks
  // were read.
  std::uint16_t shown;
};

// Keeps test names short: a long line is shown by its length.
void PrintTo(const EdgeCase& c, std::ostream* os) {
  // GoogleTest finds PrintTo through the namespace of its argument, so the function has to stay in
  // the namespace of EdgeCase. Without it, the rows of 255 and 40000 characters would not be
  // shortened in the test output.
  constexpr std::size_t kShownLength = 16;
  *os << (c.line.size() <= kShownLength
              ? Visible(c.line)
              : std::to_string(c.line.size()) + " characters");
}

// Holds no state of its own. It ties the EdgeCase rows to the test body below, so that each row
// runs and fails as a test by itself.
class AutomatonEdgeCaseTest : public ::testing::TestWithParam<EdgeCase> {};

// The line is scanned once and each field is checked with EXPECT, so a failing row reports all its
// wrong fields together.
TEST_P(AutomatonEdgeCaseTest, ScanGivesTheDocumentedOutcome) {
  const EdgeCase& c = GetParam();
  const ScanOutcome outcome = ScanInteger(c.line);
  SCOPED_TRACE("line " + Visible(c.line));
  EXPECT_EQ(outcome.value, c.value);
  EXPECT_EQ(outcome.error_code, c.error_code);
  EXPECT_EQ(outcome.error_index, c.error_index);
  EXPECT_EQ(outcome.blank_count, c.blank_count);
  EXPECT_EQ(ShownPosition(outcome), c.shown);
  // An internal error is a different outcome from a rejection: no line may cause one while the
  // program's own table is in use.
  EXPECT_FALSE(outcome.internal_error);
}

// As long as a line may be, 254 characters. Used whole it is still scanned, and its end marker is
// rejected at 255; with an "x" in front it has 255 characters and is refused unread.
const std::string k254Blanks(kMaxScanLine, ' ');

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lines, AutomatonEdgeCaseTest,
    ::testing::Values(
        // name                      line             value  code idx blanks shown
        EdgeCase{"Empty",            "",                  0, 106,  1, 0, 1},
        EdgeCase{"ThreeBlanks",      "   ",               0, 106,  4, 3, 1},
        EdgeCase{"PlusAlone",        "+",                 0, 106,  2, 0, 2},
        EdgeCase{"MinusAlone",       "-",                 0, 106,  2, 0, 2},
        EdgeCase{"SignThenBlank",    "- ",                0, 106,  3, 1, 2},
        EdgeCase{"BlanksAround",     " 12 ",             12,   0,  0, 2, 0},
        EdgeCase{"BlanksAroundSign", " + 5 ",             5,   0,  0, 3, 0},
        EdgeCase{"BlankAfterMinus",  "- 5",              -5,   0,  0, 1, 0},
        EdgeCase{"BlankInDigits",    "12 3",              0, 106,  4, 1, 3},
        EdgeCase{"SignAfterBlank",   "5 -",               0, 106,  3, 1, 2},
        EdgeCase{"Largest",          "32767",         32767,   0,  0, 0, 0},
        EdgeCase{"LargestPlus",      "+32767",        32767,   0,  0, 0, 0},
        EdgeCase{"OnePastLargest",   "32768",             0, 201,  5, 0, 5},
        EdgeCase{"Smallest",         "-32767",       -32767,   0,  0, 0, 0},
        EdgeCase{"Int16Minimum",     "-32768",            0, 201,  6, 0, 6},
        EdgeCase{"LeadingZeros",     "007",               7,   0,  0, 0, 0},
        EdgeCase{"ZerosThenLargest", "0000032767",    32767,   0,  0, 0, 0},
        EdgeCase{"NegativeOne",      "-00001",           -1,   0,  0, 0, 0},
        EdgeCase{"NegativeZero",     "-0",                0,   0,  0, 0, 0},
        EdgeCase{"TenZeros",         "0000000000",        0,   0,  0, 0, 0},
        EdgeCase{"TwoSigns",         "+-5",               0, 106,  2, 0, 2},
        EdgeCase{"SignAfterDigit",   "5-",                0, 106,  2, 0, 2},
        EdgeCase{"DecimalPoint",     "1.5",               0, 106,  2, 0, 2},
        EdgeCase{"LetterAfter",      "12a",               0, 106,  3, 0, 3},
        EdgeCase{"TabIsNoBlank",     "\t5",               0, 106,  1, 0, 1},
        EdgeCase{"HighCode",         "5\xB5",             0, 106,  2, 0, 2},
        EdgeCase{"FiveNines",        "99999",             0, 201,  5, 0, 5},
        EdgeCase{"BlanksThenRange",  "  99999",           0, 201,  7, 2, 5},
        EdgeCase{"RangeBeforeOther", "40000x",            0, 201,  5, 0, 5},
        EdgeCase{"RangeBeforeBlank", "-40000 1",          0, 201,  6, 0, 6},
        EdgeCase{"CodeZeroEndsLine", "12\0x"s,           12,   0,  0, 0, 0},
        EdgeCase{"CodeZeroFirst",    "\0"s "5",           0, 106,  1, 0, 1},
        EdgeCase{"CodeZeroHidesRange", "1\0" "99999"s,    1,   0,  0, 0, 0},
        // The longest line that leaves room for the end marker.
        EdgeCase{"Longest",  std::string(250, ' ') + "1234", 1234, 0, 0, 250, 0},
        EdgeCase{"LongestBlanks",    k254Blanks,          0, 106, 255, 254, 1},
        // One more character leaves none: rejected where the end marker
        // would stand, with nothing read.
        EdgeCase{"TooLongDigits",    std::string(255, '1'), 0, 106, 255, 0, 255},
        EdgeCase{"TooLongBlanks",    std::string(255, ' '), 0, 106, 255, 0, 255},
        EdgeCase{"TooLongBadFirst",  "x" + k254Blanks,    0, 106, 255, 0, 255},
        EdgeCase{"FarTooLong",       std::string(40000, '7'), 0, 106, 255, 0, 255}),
    [](const ::testing::TestParamInfo<EdgeCase>& row) {
      return row.param.name;
    });
// clang-format on

// ---------------------------------------------------------------------------
// Classification.

TEST(AutomatonClassifyTest, ClassesAndBlankCounting) {
  struct Row {
    const char* name;
    std::uint8_t code;
    CharClass expected;
  };
  // clang-format off
  const Row rows[] = {
      {"zero digit",   '0', CharClass::ClassDigit},
      {"nine digit",   '9', CharClass::ClassDigit},
      {"slash",        '/', CharClass::ClassOther},  // just below "0"
      {"colon",        ':', CharClass::ClassOther},  // just above "9"
      {"space",        ' ', CharClass::ClassBlank},
      {"tab",          '\t', CharClass::ClassOther},
      {"plus",         '+', CharClass::ClassPlus},
      {"minus",        '-', CharClass::ClassMinus},
      {"code 0",       0,   CharClass::ClassEnd},
      {"letter",       'a', CharClass::ClassOther},
      {"full stop",    '.', CharClass::ClassOther},
      {"code 127",     127, CharClass::ClassOther},
      {"code 128",     128, CharClass::ClassOther},
      {"code 176",     176, CharClass::ClassOther},  // "0" with the top bit
      {"code 255",     255, CharClass::ClassOther},  // a blank in code page 437
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // New counters for each row, so that the checks below see the effect of this one character and
    // not of the rows before it.
    BlankCounters counters;
    // Any count above zero would do. It starts at 5 and must be 4 afterwards for every class, the
    // end marker included.
    double remaining = 5;
    EXPECT_EQ(ClassifyChar(row.code, remaining, counters), row.expected);
    EXPECT_EQ(remaining, 4);
    // Only the class decides whether a blank is counted, so code 255 must leave both counters
    // alone although it looks like a blank on the screen.
    const bool blank = row.expected == CharClass::ClassBlank;
    EXPECT_EQ(counters.blank_seen, blank);
    EXPECT_EQ(counters.blank_count, blank ? 1 : 0);
  }
}

// Three reads start from a count of 1, which goes to 0 and stays there instead of turning
// negative. The class returned does not depend on the count.
TEST(AutomatonClassifyTest, RemainingCountStopsAtZero) {
  BlankCounters counters;
  double remaining = 1;
  EXPECT_EQ(ClassifyChar(' ', remaining, counters), CharClass::ClassBlank);
  EXPECT_EQ(remaining, 0);
  EXPECT_EQ(ClassifyChar(' ', remaining, counters), CharClass::ClassBlank);
  EXPECT_EQ(remaining, 0);
  EXPECT_EQ(ClassifyChar(0, remaining, counters), CharClass::ClassEnd);
  EXPECT_EQ(remaining, 0);
  // Blanks are counted even once the counter is spent.
  EXPECT_EQ(counters.blank_count, 2);
}

// ---------------------------------------------------------------------------
// The run step by step, as the run screen drives it.

TEST(AutomatonStepTest, RemainingCountForTwelve) {
  AutomatonRun run = StartRun("12");
  BlankCounters counters;
  // The count before the first step is recorded too, so three steps give four values.
  std::vector<double> remaining = {run.remaining_count};
  while (!run.done) {
    // Has to be an ASSERT: a step with an internal error leaves the run not done, and the loop
    // would then never end.
    ASSERT_FALSE(AutomatonStep(run, counters).internal_error);
    remaining.push_back(run.remaining_count);
  }
  // The two digits take the count from 2 to 1 to 0. The third step reads the end marker, which is
  // not part of the line's length, and the count stays at 0.
  EXPECT_EQ(remaining, (std::vector<double>{2, 1, 0, 0}));
  EXPECT_EQ(run.accumulator, 12);
  EXPECT_EQ(run.error_index, 0);
}

// Follows one accepted line through all its steps. The sign is kept apart from the digits until
// the end: the accumulator grows as 1 and 12, and turns into -12 only in the accepting step.
TEST(AutomatonStepTest, RoadOfBlankMinusTwelve) {
  struct Expected {
    CharClass char_class;
    AutomatonAction action;
    AutomatonState state_after;
    double accumulator_after;
  };
  // clang-format off
  const Expected road[] = {
      {CharClass::ClassBlank, AutomatonAction::ActSkip,   AutomatonState::StateStart,    0},
      {CharClass::ClassMinus, AutomatonAction::ActMinus,  AutomatonState::StateSigned,   0},
      {CharClass::ClassDigit, AutomatonAction::ActDigit,  AutomatonState::StateDigits,   1},
      {CharClass::ClassDigit, AutomatonAction::ActDigit,  AutomatonState::StateDigits,  12},
      {CharClass::ClassEnd,   AutomatonAction::ActAccept, AutomatonState::StateDigits, -12},
  };
  // clang-format on
  AutomatonRun run = StartRun(" -12");
  EXPECT_EQ(run.line, " -12");
  EXPECT_EQ(run.remaining_count, 4);
  BlankCounters counters;
  for (std::size_t step = 0; step < std::size(road); ++step) {
    SCOPED_TRACE("step " + std::to_string(step + 1));
    ASSERT_FALSE(run.done);
    // Index counts from 1 and names the character about to be read. In the fifth step it is 5, one
    // past the four characters, where the end marker is read.
    EXPECT_EQ(run.index, static_cast<std::int16_t>(step + 1));
    const StepResult result = AutomatonStep(run, counters);
    EXPECT_FALSE(result.internal_error);
    EXPECT_EQ(result.char_class, ToClassId(road[step].char_class));
    EXPECT_EQ(result.action, static_cast<std::uint8_t>(road[step].action));
    // Accepting does not change the state: the last row expects StateDigits, the state in which
    // the end marker was met.
    EXPECT_EQ(run.state, ToStateId(road[step].state_after));
    EXPECT_EQ(run.accumulator, road[step].accumulator_after);
    // The sign starts at 1 and the leading blank leaves it so. The second step reads the minus and
    // sets -1, which then holds to the end.
    EXPECT_EQ(run.sign, step == 0 ? 1 : -1);
    // Index moves on after each step, the accepting one included, so it ends at 6 here.
    EXPECT_EQ(run.index, static_cast<std::int16_t>(step + 2));
  }
  EXPECT_TRUE(run.done);
  EXPECT_EQ(run.error_code, 0);
  // Stays 0 for an accepted line, although Index has moved past the end marker.
  EXPECT_EQ(run.error_index, 0);
  EXPECT_TRUE(counters.blank_seen);
  EXPECT_EQ(counters.blank_count, 1);
}

// Steps one to three read "1", "2" and the blank. The fourth meets the "3" in the trailing state,
// where a digit is not allowed, and ends the run.
TEST(AutomatonStepTest, RejectionStopsAtTheOffendingCharacter) {
  AutomatonRun run = StartRun("12 3x");
  BlankCounters counters;
  int steps = 0;
  while (!run.done) {
    ASSERT_FALSE(AutomatonStep(run, counters).internal_error);
    ++steps;
  }
  EXPECT_EQ(steps, 4);  // "x" is never read
  EXPECT_EQ(run.error_code, kInvalidNumberCode);
  EXPECT_EQ(run.error_index, 4);
  // The 12 gathered so far is dropped on rejection, so a failed run leaves no partial value
  // behind.
  EXPECT_EQ(run.accumulator, 0);
  // A rejection keeps the state in which it happened, so the state shows what the run was
  // expecting.
  EXPECT_EQ(run.state, ToStateId(AutomatonState::StateTrailing));
  // Four of the five characters were read, the rejected one included: 5 - 4 = 1.
  EXPECT_EQ(run.remaining_count, 1);
}

TEST(AutomatonStepTest, CountersOutliveTheRun) {
  // BlankSeen and BlankCount belong to the caller: a run neither clears
  // them nor keeps its own.
  BlankCounters counters{true, 5};
  // "7" has no blanks, so the flag and the count of 5 set above must come out unchanged.
  AutomatonRun first = StartRun("7");
  while (!first.done) {
    ASSERT_FALSE(AutomatonStep(first, counters).internal_error);
  }
  EXPECT_TRUE(counters.blank_seen);
  EXPECT_EQ(counters.blank_count, 5);
  // The same counters go on into a second run, whose two blanks raise the count from 5 to 7.
  AutomatonRun second = StartRun(" 7 ");
  while (!second.done) {
    ASSERT_FALSE(AutomatonStep(second, counters).internal_error);
  }
  EXPECT_EQ(counters.blank_count, 7);
}

TEST(AutomatonStepTest, OverlongLineGivesAFinishedRun) {
  // One character over the limit is refused by StartRun itself: the run is already done with its
  // error set, so a loop on done takes no step at all.
  const AutomatonRun run = StartRun(std::string(kMaxScanLine + 1, '1'));
  EXPECT_TRUE(run.done);
  EXPECT_EQ(run.error_code, kInvalidNumberCode);
  EXPECT_EQ(run.error_index, kMaxScanLine + 1);
  EXPECT_EQ(run.accumulator, 0);

  // Kept in a named string so that its characters are still there when CharAt looks at the run
  // below.
  const std::string longest_line(kMaxScanLine, '1');
  AutomatonRun longest = StartRun(longest_line);
  EXPECT_FALSE(longest.done);
  // Its end marker is read past the last character, where no copy put it.
  longest.index = static_cast<std::int16_t>(kMaxScanLine + 1);
  EXPECT_EQ(CharAt(longest), kEndMarker);
}

// ---------------------------------------------------------------------------
// The automaton against a second recognizer of the same language.

std::string Mismatch(std::string_view line) {
  // Returns an empty string when both recognizers agree on value, code, index and blanks. An
  // internal error counts as a mismatch even if the four numbers are equal.
  const ScanOutcome core = ScanInteger(line);
  const testing::ReferenceOutcome reference = testing::RecognizeInteger(line);
  if (!core.internal_error && core.value == reference.value &&
      core.error_code == reference.error_code &&
      core.error_index == reference.error_index &&
      core.blank_count == reference.blank_count) {
    return {};
  }
  return "line " + Visible(line) + ": automaton " +
         Describe(core.value, core.error_code, core.error_index,
                  core.blank_count) +
         (core.internal_error ? " (internal error)" : "") + "; reference " +
         Describe(reference.value, reference.error_code, reference.error_index,
                  reference.blank_count);
}

// Every character class, with one letter for all the others.
constexpr std::string_view kAlphabet("+-0123456789a \0", 15);

// Collects the outcomes seen, so a test can tell that its lines reached
// acceptance and both rejections.
struct Comparison {
  // Only lines on which both recognizers agree are sorted into accepted, invalid and out_of_range.
  // A mismatch returns early and raises its own count alone.
  void Check(std::string_view line) {
    const std::string mismatch = Mismatch(line);
    if (!mismatch.empty()) {
      // Each mismatch is counted but only the first ten are printed, so a broken automaton does
      // not flood the output with thousands of lines.
      if (++mismatches <= kReported) {
        ADD_FAILURE() << mismatch;
      }
      return;
    }
    const ScanOutcome outcome = ScanInteger(line);
    if (outcome.error_code == 0) {
      ++accepted;
    } else if (outcome.error_code == kInvalidNumberCode) {
      ++invalid;
    } else {
      ++out_of_range;
    }
  }

  static constexpr int kReported = 10;
  int mismatches = 0;
  int accepted = 0;
  int invalid = 0;
  int out_of_range = 0;
};

TEST(AutomatonAgainstReferenceTest, RandomLines) {
  constexpr int kLines = 200'000;
  constexpr std::size_t kLongest = 12;
  // A fixed seed and raw generator output: the same lines on every run and
  // every standard library.
  std::mt19937 generator(19'880'523);
  Comparison comparison;
  std::string line;
  for (int i = 0; i < kLines; ++i) {
    line.clear();
    // The remainder gives lengths from 0 to 12, so empty lines are compared as well.
    const std::size_t length = generator() % (kLongest + 1);
    for (std::size_t j = 0; j < length; ++j) {
      line += kAlphabet[generator() % kAlphabet.size()];
    }
    comparison.Check(line);
  }
  EXPECT_EQ(comparison.mismatches, 0);
  // Agreement alone would prove little if nearly all lines were rejected. These minimums make sure
  // that acceptance and both kinds of rejection were compared often.
  EXPECT_GT(comparison.accepted, 1000);
  EXPECT_GT(comparison.invalid, 1000);
  EXPECT_GT(comparison.out_of_range, 1000);
}

TEST(AutomatonAgainstReferenceTest, EveryShortLine) {
  constexpr std::size_t kLongest = 4;
  Comparison comparison;
  std::vector<std::size_t> digits;  // the line as a number in base 15
  for (std::size_t length = 0; length <= kLongest; ++length) {
    // For length 0 the vector is empty: the loop checks the empty line once and leaves, because
    // place and length are both 0.
    digits.assign(length, 0);
    while (true) {
      std::string line;
      for (const std::size_t d : digits) {
        line += kAlphabet[d];
      }
      comparison.Check(line);
      std::size_t place = 0;
      // Adds one to the first place and carries: a place that reaches 15 goes back to 0 and the
      // next one is raised, so {14, 0} becomes {0, 1}.
      while (place < length && ++digits[place] == kAlphabet.size()) {
        digits[place++] = 0;
      }
      // The carry ran past the last place, so every line of this length has been checked.
      if (place == length) {
        break;
      }
    }
  }
  // Out of range is not expected here: four characters reach 9999 at most, well below 32767.
  EXPECT_EQ(comparison.mismatches, 0);
  EXPECT_GT(comparison.accepted, 0);
  EXPECT_GT(comparison.invalid, 0);
}

// Every magnitude up to 99999, unsigned and with either sign: the range
// limit holds at both ends and rejects at the last digit.
TEST(AutomatonAgainstReferenceTest, EveryNumberAroundTheRange) {
  constexpr int kLargest = 32767;
  int failures = 0;
  for (int magnitude = 0; magnitude <= 99'999; ++magnitude) {
    for (const std::string sign : {"", "+", "-"}) {
      const std::string line = sign + std::to_string(magnitude);
      const ScanOutcome outcome = ScanInteger(line);
      const bool in_range = magnitude <= kLargest;
      // A rejected line must give 0 as its value. "-0" is in range and gives 0 as well, since
      // integers have no negative zero.
      const int value = in_range ? (sign == "-" ? -magnitude : magnitude) : 0;
      const std::uint16_t code = in_range ? 0 : kRangeErrorCode;
      // Each magnitude here that is too large has five digits and passes the limit only with the
      // fifth, so the error is at the line's last character: 5 for "32768", 6 for "-32768".
      const std::uint16_t index =
          in_range ? 0 : static_cast<std::uint16_t>(line.size());
      // The failure count is raised only when a field differs, because it stands after the &&. It
      // counts each bad line, while no more than ten are printed.
      if ((outcome.value != value || outcome.error_code != code ||
           outcome.error_index != index) &&
          ++failures <= 10) {
        ADD_FAILURE() << "line " << Visible(line) << ": "
                      << Describe(outcome.value, outcome.error_code,
                                  outcome.error_index, outcome.blank_count);
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

// ---------------------------------------------------------------------------
// Damaged tables: an action code outside 0..6.

TransitionTableType DamagedTable(std::size_t entry, std::uint8_t code) {
  // Works on a copy, so the program's constant table stays as it is for the other tests.
  TransitionTableType table = TransitionTable;
  table[entry] = code;
  return table;
}

// Leaves remaining_count out on purpose: a step that fails with an internal error has still read
// its character and counted it off.
void ExpectSameRunVariables(const AutomatonRun& actual,
                            const AutomatonRun& expected) {
  EXPECT_EQ(actual.line, expected.line);
  EXPECT_EQ(actual.index, expected.index);
  EXPECT_EQ(actual.state, expected.state);
  EXPECT_EQ(actual.sign, expected.sign);
  EXPECT_EQ(actual.accumulator, expected.accumulator);
  EXPECT_EQ(actual.done, expected.done);
  EXPECT_EQ(actual.error_code, expected.error_code);
  EXPECT_EQ(actual.error_index, expected.error_index);
}

TEST(AutomatonInternalErrorTest, StepPerformsNoAction) {
  // Only the entry for a digit in StateDigits is damaged. The "1" is read in StateSigned through
  // another entry, so the fault first shows at the "2".
  const AutomatonDefinition table = DefinitionFromTable(DamagedTable(
      EntryIndex(AutomatonState::StateDigits, CharClass::ClassDigit), 7));
  AutomatonRun run = StartRun("-12");
  BlankCounters counters;
  ASSERT_FALSE(AutomatonStep(run, counters, table).internal_error);  // "-"
  ASSERT_FALSE(AutomatonStep(run, counters, table).internal_error);  // "1"
  const AutomatonRun before = run;

  const StepResult result = AutomatonStep(run, counters, table);  // "2"
  EXPECT_TRUE(result.internal_error);
  EXPECT_EQ(result.char_class, ToClassId(CharClass::ClassDigit));
  // The bad code is handed back as it stands in the table, so the caller can report it.
  EXPECT_EQ(result.action, 7);
  // Not accumulated, no state change, no rejection, Index still at the "2".
  ExpectSameRunVariables(run, before);
  EXPECT_EQ(run.index, 3);
  EXPECT_EQ(run.accumulator, 1);
  EXPECT_FALSE(run.done);
  // The "2" was read, so it is counted off like any other character.
  EXPECT_EQ(run.remaining_count, before.remaining_count - 1);
}

TEST(AutomatonInternalErrorTest, BadCodeOnABlank) {
  // The same fault on a blank, which has a side effect of its own: the counters belong to the
  // caller and not to the run.
  const AutomatonDefinition table = DefinitionFromTable(DamagedTable(
      EntryIndex(AutomatonState::StateDigits, CharClass::ClassBlank), 255));
  AutomatonRun run = StartRun("1 2");
  BlankCounters counters;
  ASSERT_FALSE(AutomatonStep(run, counters, table).internal_error);
  const AutomatonRun before = run;
  const StepResult result = AutomatonStep(run, counters, table);
  EXPECT_TRUE(result.internal_error);
  EXPECT_EQ(result.char_class, ToClassId(CharClass::ClassBlank));
  EXPECT_EQ(result.action, 255);
  ExpectSameRunVariables(run, before);
  EXPECT_EQ(run.state,
            ToStateId(AutomatonState::StateDigits));  // not StateTrailing
  // The blank was counted when it was classified, before its action was looked up, so the failed
  // action does not undo it.
  EXPECT_EQ(counters.blank_count, 1);
}

TEST(AutomatonInternalErrorTest, ScanStopsAndReports) {
  struct Row {
    const char* name;
    std::size_t entry;
    std::uint8_t code;
    std::string line;
    std::uint16_t error_index;
    std::uint16_t blank_count;
  };
  // clang-format off
  const Row rows[] = {
      // Would otherwise be a range error at 6.
      {"first blank", EntryIndex(AutomatonState::StateStart, CharClass::ClassBlank), 7,
       " 99999", 1, 1},
      // Would otherwise be accepted with 12.
      {"end after blank", EntryIndex(AutomatonState::StateTrailing, CharClass::ClassEnd), 255,
       "12 ", 4, 1},
      // Would otherwise be rejected with 106 at 1.
      {"end of empty line", EntryIndex(AutomatonState::StateStart, CharClass::ClassEnd), 7,
       "", 1, 0},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row damages the one entry that its line reaches last, so the scan has to stop there and
    // not go on to the outcome noted above the row.
    const ScanOutcome outcome =
        ScanInteger(row.line, DamagedTable(row.entry, row.code));
    EXPECT_TRUE(outcome.internal_error);
    EXPECT_EQ(outcome.value, 0);
    // The error code stays 0 as for an accepted line, so a caller must look at internal_error
    // before it trusts the code or the value.
    EXPECT_EQ(outcome.error_code, 0);
    // The place of the character whose action failed. For "12 " that is the end marker, at 4.
    EXPECT_EQ(outcome.error_index, row.error_index);
    EXPECT_EQ(outcome.blank_count, row.blank_count);
  }
}

TEST(AutomatonInternalErrorTest, EveryCodeAboveSixAndNoOther) {
  const std::size_t entry =
      EntryIndex(AutomatonState::StateStart, CharClass::ClassDigit);
  // The counter is an int because a std::uint8_t would go from 255 back to 0 and the loop would
  // not end.
  for (int code = 0; code <= 255; ++code) {
    SCOPED_TRACE("code " + std::to_string(code));
    const ScanOutcome outcome =
        ScanInteger("5", DamagedTable(entry, static_cast<std::uint8_t>(code)));
    // Codes 0 to 6 may lead to acceptance or rejection here. The test asks only that none of them
    // is taken for an internal error.
    EXPECT_EQ(outcome.internal_error, code > 6);
  }
}

}  // namespace
}  // namespace zorvelan
