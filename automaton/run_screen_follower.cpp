// SPDX-License-Identifier: GPL-3.0-or-later
// A followed run: every call passed on to the observer, the follower told
// of the start and of each step first.
#include "automaton/run_screen_follower.hpp"

namespace zorvelan {

// Wraps one observer of a run so that a follower can listen in, while the observer's answers go
// back to the run unchanged. Both are held by reference and must outlive this object.
void FollowedRun::BeforeFirstStep(Session& session, const AutomatonRun& run) {
  follower_.Started(run);
  observer_.BeforeFirstStep(session, run);
}

void FollowedRun::BeforeStep(Session& session, const AutomatonRun& run,
                             const BlankCounters& blanks) {
  // The base class has an empty default here, so without this override the wrapped observer's own
  // version would never be called.
  observer_.BeforeStep(session, run, blanks);
}

void FollowedRun::AfterStep(Session& session, const StepRecord& step,
                            const AutomatonRun& run,
                            const BlankCounters& blanks) {
  follower_.Stepped(step);
  observer_.AfterStep(session, step, run, blanks);
}

void FollowedRun::BeforeFinalFill(Session& session) {
  observer_.BeforeFinalFill(session);
}

void FollowedRun::AfterRunWindow(Session& session) {
  observer_.AfterRunWindow(session);
}

std::int16_t FollowedRun::ErrorBoxRowsUp() const {
  return observer_.ErrorBoxRowsUp();
}

std::uint32_t FollowedRun::FinalFillSpeedUp() const {
  return observer_.FinalFillSpeedUp();
}

std::string FollowedRun::RejectionReason(const AutomatonDefinition& definition,
                                         const StepRecord& step) const {
  // Also has a base default, DescribeStep's reason; forwarding keeps the wording of an observer
  // that overrides it.
  return observer_.RejectionReason(definition, step);
}

}  // namespace zorvelan
