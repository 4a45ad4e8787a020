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
};

// `step`, taken on `definition`, described.
[[nodiscard]] StepDescription DescribeStep(
    const AutomatonDefinition& definition, const StepRecord& step);

// Every step of a run of `definition` over `line`, the last one included.
[[nodiscard]] std::vector<StepDescription> DescribeRun(
    const AutomatonDefinition& definition, std::string_view line);

}  // namespace zorvelan
