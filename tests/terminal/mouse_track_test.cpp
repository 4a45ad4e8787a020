// SPDX-License-Identifier: GPL-3.0-or-later
// MouseTrack: the driver's pixels, and button changes seen one per poll.
#include "platform/terminal/mouse_track.hpp"

#include <gtest/gtest.h>

namespace zorvelan {
namespace {

bool Same(const MouseReading& a, const MouseReading& b) {
  return a.buttons == b.buttons && a.x == b.x && a.y == b.y;
}

TEST(MouseTrackTest, NothingReportedIsNoButtonAtTheTopLeft) {
  MouseTrack track;
  EXPECT_TRUE(Same(track.Read(), MouseReading{0, 0, 0}));
}

// A cell's pixel is its 1-based column or row less one, times 8: column 30 gives 29 * 8 = 232, row
// 19 gives 18 * 8 = 144.
TEST(MouseTrackTest, CellsAsTheDriversPixels) {
  MouseTrack track;
  track.Report({1, 30, 19});
  EXPECT_TRUE(Same(track.Read(), MouseReading{1, 232, 144}));
  track.Report({1, 80, 25});
  EXPECT_TRUE(Same(track.Read(), MouseReading{1, 632, 192}));
}

TEST(MouseTrackTest, PointerBeyondTheScreenStaysOnItsEdge) {
  MouseTrack track;
  // Column 120 would give 952 and row 40 would give 312; both are held to the last cell's 632 and
  // 192.
  track.Report({0, 120, 40});
  EXPECT_TRUE(Same(track.Read(), MouseReading{0, 632, 192}));
}

TEST(MouseTrackTest, AClickBetweenTwoPollsIsSeenHeldOnce) {
  MouseTrack track;
  track.Report({1, 30, 19});
  track.Report({0, 30, 19});
  EXPECT_TRUE(Same(track.Read(), MouseReading{1, 232, 144}));
  EXPECT_TRUE(Same(track.Read(), MouseReading{0, 232, 144}));
  // With no change left to hand out, a further read repeats the last state.
  EXPECT_TRUE(Same(track.Read(), MouseReading{0, 232, 144}));
}

TEST(MouseTrackTest, MotionOnlyKeepsTheLatestPlace) {
  MouseTrack track;
  track.Report({1, 10, 10});
  track.Report({1, 11, 10});
  track.Report({1, 12, 11});
  // The three reports share one button state, so a single read gives the last cell, (12, 11), and
  // skips the earlier two.
  EXPECT_TRUE(Same(track.Read(), MouseReading{1, 88, 80}));
  track.Report({1, 13, 11});
  track.Report({1, 14, 12});
  EXPECT_TRUE(Same(track.Read(), MouseReading{1, 104, 88}));
}

TEST(MouseTrackTest, BoundedWhenNobodyPolls) {
  MouseTrack track;
  for (int i = 0; i < 1000; ++i) {
    // The buttons alternate 0, 1 and end on 1, as the last i is 999.
    track.Report({static_cast<std::uint16_t>(i % 2), 1, 1});
  }
  int reads = 0;
  MouseReading last = track.Read();
  // Two equal readings in a row count as the end of the pending changes.
  for (MouseReading next = track.Read(); !Same(next, last);
       next = track.Read()) {
    last = next;
    ++reads;
  }
  EXPECT_LE(reads, static_cast<int>(MouseTrack::kMostPending));
  EXPECT_EQ(last.buttons, 1);  // the latest state is the last one read
}

}  // namespace
}  // namespace zorvelan
