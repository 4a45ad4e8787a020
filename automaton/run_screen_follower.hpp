// SPDX-License-Identifier: GPL-3.0-or-later
// Whoever follows a run from outside the screen, each step as the run
// screen shows it: the page's drawing of the automaton lights the state the
// run is in and the edge it took. A follower draws nothing on the screen
// and waits for nothing, so a followed run is the same run, cell for cell
// and millisecond for millisecond; a run nobody follows is the default.
#pragma once

#include <cstdint>

#include "automaton/automaton_core.hpp"
#include "automaton/run_screen_observer.hpp"
#include "messages/session.hpp"

namespace zorvelan {

class RunFollower {
 public:
  virtual ~RunFollower() = default;
  // Nothing is read yet: the run stands in its start state.
  virtual void Started(const AutomatonRun& run) = 0;
  // `step` is on the screen, before the observer's panel shows it.
  virtual void Stepped(const StepRecord& step) = 0;
};

// `observer`'s watching of the run, told to `follower` too: the follower
// first, so that it shows each step as the panel's wait for a key begins.
class FollowedRun final : public RunObserver {
 public:
  FollowedRun(RunObserver& observer, RunFollower& follower)
      : observer_(observer), follower_(follower) {}

  void BeforeFirstStep(Session& session, const AutomatonRun& run) override;
  void BeforeStep(Session& session, const AutomatonRun& run,
                  const BlankCounters& blanks) override;
  void AfterStep(Session& session, const StepRecord& step,
                 const AutomatonRun& run, const BlankCounters& blanks) override;
  void BeforeFinalFill(Session& session) override;
  void AfterRunWindow(Session& session) override;
  std::int16_t ErrorBoxRowsUp() const override;
  std::uint32_t FinalFillSpeedUp() const override;
  std::string RejectionReason(const AutomatonDefinition& definition,
                              const StepRecord& step) const override;

 private:
  RunObserver& observer_;
  RunFollower& follower_;
};

}  // namespace zorvelan
