// SPDX-License-Identifier: GPL-3.0-or-later
// The thin console wrappers: WaitEnter's dropped codes, MoveTo's low bytes,
// Pause's milliseconds.
#include "toolkit/console_wrappers.hpp"

#include <gtest/gtest.h>

#include "platform/pc_keys.hpp"
#include "tests/support/toolkit_fixture.hpp"

namespace zorvelan {
namespace {

using testing::ToolkitFixture;

TEST(ConsoleWrappersTest, WaitEnterDropsEveryOtherCode) {
  ToolkitFixture f;
  // The literal is split because a hex escape takes in each hex digit that follows it: unsplit,
  // the a would join \x1b.
  f.machine.TypeAt(10,
                   "\x1b"
                   "aK");
  f.machine.ExtendedKeyAt(20, pc_scan::kF1);
  f.machine.KeysAt(30, {pc_key::kEnter, 'z'});
  WaitEnter(f.tk);
  EXPECT_EQ(f.machine.NowMs(), 30u);
  // Only the z is left: the wait ends at Enter and takes nothing typed after it.
  EXPECT_EQ(f.machine.PendingKeys(), 1u);
}

TEST(ConsoleWrappersTest, MoveToPassesTheLowByte) {
  ToolkitFixture f;
  MoveTo(f.tk, 4, 24);
  EXPECT_EQ(f.machine.Cursor().column, 4);
  EXPECT_EQ(f.machine.Cursor().row, 24);
  // Moving away first means the 4 below cannot be left over from the first move; 260 is 0x104,
  // whose low byte is 4.
  MoveTo(f.tk, 10, 10);
  MoveTo(f.tk, 260, 24);
  EXPECT_EQ(f.machine.Cursor().column, 4);
}

TEST(ConsoleWrappersTest, PauseWaitsItsMilliseconds) {
  ToolkitFixture f;
  Pause(f.tk, 150);
  Pause(f.tk, 0);
  EXPECT_EQ(f.machine.NowMs(), 150u);
}

}  // namespace
}  // namespace zorvelan
