/*
 * Keeps the last deadline as the one state that decides where the next wait starts.
 */
#include "platform/wait_schedule.hpp"

namespace zorvelan {

WaitSchedule::Duration WaitSchedule::Deadline(Duration now, Duration length) {
  // After a deadline of 100 ms, a 10 ms wait asked for at 115 ends at 110, already past; asked for
  // at 121, it ends at 131.
  const bool follows_on =
      last_deadline_ && now - *last_deadline_ <= kLongestCatchUp;
  const Duration start = follows_on ? *last_deadline_ : now;
  last_deadline_ = start + length;
  return *last_deadline_;
}

void WaitSchedule::Postpone(Duration delay) {
  if (last_deadline_) {
    *last_deadline_ += delay;
  }
}

}  // namespace zorvelan
