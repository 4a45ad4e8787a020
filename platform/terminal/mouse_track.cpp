/*
 * Turns the terminal's reports into a state to poll: a report with new button states joins a
 * queue, one with the same buttons only updates the newest entry, and a read takes one from the
 * front.
 */
#include "platform/terminal/mouse_track.hpp"

#include <algorithm>

namespace zorvelan {
namespace {

constexpr int kPixelsPerCell = 8;

// Cell 80 of 80 gives 632; cells outside the screen count as its edge.
std::uint16_t Pixels(int cell, int cells) {
  return static_cast<std::uint16_t>(kPixelsPerCell *
                                    (std::clamp(cell, 1, cells) - 1));
}

}  // namespace

void MouseTrack::Report(const MouseReport& report) {
  const MouseReport& last = pending_.empty() ? current_ : pending_.back();
  if (report.buttons == last.buttons) {
    // Only the pointer moved: the latest place is enough.
    if (pending_.empty()) {
      current_ = report;
    } else {
      pending_.back() = report;
    }
    return;
  }
  // The oldest change gives way, so the final button state still arrives.
  if (pending_.size() == kMostPending) {
    pending_.pop_front();
  }
  pending_.push_back(report);
}

MouseReading MouseTrack::Read() {
  if (!pending_.empty()) {
    current_ = pending_.front();
    pending_.pop_front();
  }
  return MouseReading{current_.buttons, Pixels(current_.column, kColumns),
                      Pixels(current_.row, kRows)};
}

}  // namespace zorvelan
