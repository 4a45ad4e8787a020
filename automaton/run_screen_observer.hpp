// SPDX-License-Identifier: GPL-3.0-or-later
// Whoever watches a run of the automaton on the run screen beside the
// student: told before the first character is read and after each one, it
// may draw below the run window and wait for keys there. The step-by-step
// panel is one; a run nobody watches is the program's default.
#pragma once

#include <cstdint>
#include <string>

#include "automaton/automaton_core.hpp"
#include "automaton/automaton_core_step.hpp"
#include "messages/session.hpp"

namespace zorvelan {

class RunObserver {
 public:
  virtual ~RunObserver() = default;

  // The run window stands with its first 30 blocks and "UN MOMENTO: 100%";
  // nothing has been read.
  virtual void BeforeFirstStep(Session& session, const AutomatonRun& run) = 0;
  // Before each character is read, the first one included, once the run
  // window shows the steps before it; `blanks` count the blanks read so far.
  // A watcher that only shows steps leaves it alone.
  virtual void BeforeStep(Session& /*session*/, const AutomatonRun& /*run*/,
                          const BlankCounters& /*blanks*/) {}
  // After a character's pause, percentage and tone, before the error box of
  // a rejection. `blanks` count this step's character too.
  virtual void AfterStep(Session& session, const StepRecord& step,
                         const AutomatonRun& run,
                         const BlankCounters& blanks) = 0;
  // The screen of the first 30 blocks is back for the final fill, taken
  // before anything the observer drew.
  virtual void BeforeFinalFill(Session& session) = 0;
  // The run window is gone; the run returns next.
  virtual void AfterRunWindow(Session& session) = 0;

  // Rows the error box stands higher, to leave what the observer drew in
  // sight; 0 is its own place.
  [[nodiscard]] virtual std::int16_t ErrorBoxRowsUp() const = 0;
  // How many times quicker than the pace in force the final fill goes.
  [[nodiscard]] virtual std::uint32_t FinalFillSpeedUp() const = 0;
  // The words of the error box for `step`, a rejection without an error
  // number on `definition`: the run's own description of it, unless the
  // watcher knows the automaton better than its definition says (a
  // nondeterministic one's sets).
  [[nodiscard]] virtual std::string RejectionReason(
      const AutomatonDefinition& definition, const StepRecord& step) const {
    return DescribeStep(definition, step).reason;
  }
};

// The run as the student alone watches it.
class UnwatchedRun final : public RunObserver {
 public:
  void BeforeFirstStep(Session&, const AutomatonRun&) override {}
  void AfterStep(Session&, const StepRecord&, const AutomatonRun&,
                 const BlankCounters&) override {}
  void BeforeFinalFill(Session&) override {}
  void AfterRunWindow(Session&) override {}
  std::int16_t ErrorBoxRowsUp() const override { return 0; }
  std::uint32_t FinalFillSpeedUp() const override { return 1; }
};

}  // namespace zorvelan
