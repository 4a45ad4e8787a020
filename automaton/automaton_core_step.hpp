// SPDX-License-Identifier: GPL-3.0-or-later
// One step of a run as every face tells it: what was read, from which
// state to which, the action where the automaton has actions, and at the
// end the verdict and its reason. The run's callback turns each StepRecord
// into this once and the faces render it, so that a new kind of automaton
// brings a producer of descriptions rather than a case in every face.
// Texts are code page 437. No screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "automaton/automaton_core.hpp"
#include "automaton/automaton_core_definition.hpp"

namespace zorvelan {

enum class StepVerdict : std::uint8_t {
  kGoesOn,         // the run reads on from `to`
  kAccepted,       // the end marker was read in an accepting state
  kRejected,       // no entry for the character, or an error of the value
  kInternalError,  // the entry's code is no action: nothing was done
};

struct StepDescription {
  // 1-based place of what was read, every character counted; the end
  // marker's is the one after the line's last character.
  std::int32_t index = 0;
  std::uint8_t character = 0;
  bool end_marker = false;  // what was read is the end marker
  std::size_t char_class = 0;
  std::size_t from = 0;  // the state the step was taken in
  std::size_t to = 0;    // where the run goes on; `from` when it ended
  // The integer automaton's action, as its table holds it; none for an
  // automaton whose steps only move.
  std::optional<std::uint8_t> action;
  StepVerdict verdict = StepVerdict::kGoesOn;
  // The integer automaton's error number, 106 or 201, when rejected.
  std::uint16_t error_code = 0;
  // The integer automaton's value, its own layer: what a digit made of it
  // before the range test (for a 201, the value that passed 32767), and
  // what it holds after the step, unsigned until the line is accepted.
  struct IntegerValue {
    std::int32_t accumulated = 0;
    std::int32_t after = 0;

    friend bool operator==(const IntegerValue&, const IntegerValue&) = default;
  };
  std::optional<IntegerValue> value;
  // Why a plain automaton rejected the line, in words (an integer
  // automaton's reason is its error number); empty otherwise.
  std::string reason;
  // Where the user is told the step stands: `index`, less the blanks read
  // up to it for the integer automaton, whose rule that is; every character
  // counts for the others.
  std::int32_t shown_position = 0;
};

// Whether `definition` is the integer automaton, whose layer stands on top
// of the moves: its actions, its value and range, its error numbers, and
// its own reading of a line (trailing blanks dropped, the blanks before a
// fault left out of its position). The producers of step descriptions
// fill that layer by it, and a face that lays itself out before any step
// is described asks it here rather than testing the kind: a kind of
// automaton added later is one without the layer unless it says so here.
[[nodiscard]] constexpr bool HasIntegerLayer(
    const AutomatonDefinition& definition) {
  return definition.kind == AutomatonKind::kBuiltInInteger ||
         definition.kind == AutomatonKind::kIntegerOnTable;
}

// `step`, taken on `definition`, described; `blank_count` is how many
// blanks the run has read, this step's character included.
[[nodiscard]] StepDescription DescribeStep(
    const AutomatonDefinition& definition, const StepRecord& step,
    std::uint16_t blank_count);
// The same for a face that keeps no count of the blanks: its
// shown_position counts every character.
[[nodiscard]] StepDescription DescribeStep(
    const AutomatonDefinition& definition, const StepRecord& step);

// The step `run` takes next on `definition`, described before it is taken:
// the run and `blanks` (the blanks read so far) are left as they are. For
// a face that asks what a step will do, and takes the run's own answer
// rather than restating the table's. The run must not be done.
[[nodiscard]] StepDescription DescribeNextStep(
    const AutomatonDefinition& definition, const AutomatonRun& run,
    const BlankCounters& blanks);

// The words of a rejection that has no error number (StepDescription's
// `reason`): by the state it was taken in and whether it read the end
// marker, "carácter no esperado en el estado NOMBRE" or "la línea termina
// en el estado NOMBRE, que no es final"; empty for any other step.
[[nodiscard]] std::string StepReason(const AutomatonDefinition& definition,
                                     const StepDescription& step);

// The last step of a run of `definition` over `line`, described from where
// the run ended rather than from a record of each step, with nothing
// watched along the way: what a face that judges lines by the thousand
// needs of a run. Its `reason` stays empty, so that no line costs an
// allocation: StepReason words it, once for all the lines that share it.
// It leaves out what the run's end does not say and no such face needs:
// the character and its class (`end_marker` says whether the run read
// past the line) and the `action`. Its value is the one the run ends
// with, in `after` and `accumulated` alike: a 201's passing value is not
// kept.
[[nodiscard]] inline StepDescription DescribeEnd(
    const AutomatonDefinition& definition, std::string_view line);

// Every step of a run of `definition` over `line`, the last one included.
[[nodiscard]] std::vector<StepDescription> DescribeRun(
    const AutomatonDefinition& definition, std::string_view line);

[[gnu::always_inline]] inline StepDescription DescribeEnd(
    const AutomatonDefinition& definition, std::string_view line) {
  AutomatonRun run = StartRun(line, definition);
  // The step loop as a scan runs it, without the counts that only a watcher
  // reads: RunSteps would bring them up to date, which nobody here reads.
  std::uint16_t blank_count = 0;
  bool stops = run.done;
  if (definition.kind == AutomatonKind::kBuiltInInteger) {
    while (!stops) {
      StepResult unread;
      stops = automaton_internal::StepOnProgramTable(run, blank_count, unread);
    }
  } else {
    while (!stops) {
      StepResult unread;
      stops = automaton_internal::StepOnDefinition(run, blank_count, definition,
                                                   unread);
    }
  }
  StepDescription end;
  end.from = end.to = ToIndex(run.state);
  if (!run.done) {
    // Stopped on an entry whose code is no action, which Index still
    // points at.
    end.verdict = StepVerdict::kInternalError;
    end.index = run.index;
  } else if (run.error_code != 0) {
    end.verdict = StepVerdict::kRejected;
    end.index = run.error_index;
  } else {
    end.verdict = StepVerdict::kAccepted;
    end.index = run.index - 1;
  }
  const auto before =
      static_cast<std::size_t>(end.index > 0 ? end.index - 1 : 0);
  end.end_marker = before >= line.size();
  end.shown_position = end.index;
  if (HasIntegerLayer(definition)) {
    end.error_code = run.error_code;
    end.value = StepDescription::IntegerValue{.accumulated = run.accumulator,
                                              .after = run.accumulator};
    end.shown_position =
        ShownPosition(static_cast<std::uint16_t>(end.index), blank_count);
  }
  return end;
}

}  // namespace zorvelan
