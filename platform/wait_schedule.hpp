// SPDX-License-Identifier: GPL-3.0-or-later
// Deadlines for the program's waits on a monotonic clock. Waits that follow
// one another closely are laid end to end, each starting where the last one
// was due to end, so the time spent drawing between them and each sleep's
// late wake-up do not add up over the thousands of short pauses of an
// animation. After a longer gap (the program waited for a key) a wait
// starts afresh from now. Pure: the caller reads the clock.
#pragma once

#include <chrono>
#include <optional>

namespace zorvelan {

class WaitSchedule {
 public:
  using Duration = std::chrono::nanoseconds;

  // A wait asked for longer than this after the last one was due is not
  // part of the same run of pauses: it must not come out shorter.
  static constexpr Duration kLongestCatchUp = std::chrono::milliseconds(20);

  // When a wait of `length`, asked for at `now`, ends.
  [[nodiscard]] Duration Deadline(Duration now, Duration length);

  // The last wait was held up by `delay` (the program was stopped meanwhile):
  // it and the waits after it keep their lengths.
  void Postpone(Duration delay);

  // The next wait starts from when it is asked for, however close it
  // follows the last: a tone starting now lasts its whole length instead of
  // racing through the steps the screen's sending took.
  void StartAfresh() { last_deadline_.reset(); }

 private:
  std::optional<Duration> last_deadline_;
};

}  // namespace zorvelan
