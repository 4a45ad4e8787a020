// The whole program on the headless machine, from start-up to its ways out.
#include "app/program.hpp"

#include <gtest/gtest.h>

#include "platform/cp437.hpp"
#include "tests/support/program_fixture.hpp"
#include "tests/support/screen_text.hpp"

namespace zorvelan {
namespace {

using testing::DescribeDifference;
using testing::kAboutEnterAt;
using testing::kMainWindowShownAt;
using testing::ProgramFixture;
using testing::ToUtf8;

// A starting picture that is easy to recognise anywhere on the screen.
void PaintStartingPicture(HeadlessMachine& m) {
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const char c = static_cast<char>('a' + (row + column) % 26);
      m.PutText(column, row, std::string_view(&c, 1),
                static_cast<std::uint8_t>((row * 7 + column) % 128));
    }
  }
}

TEST(ProgramTest, TheRoadOfMinusTwelve) {
  ProgramFixture f;
  PaintStartingPicture(f.machine);
  const VideoPage start = f.machine.Cells();
  f.machine.KeysAt(kAboutEnterAt, {13});
  const std::uint64_t typed = kMainWindowShownAt + 1000;
  f.machine.TypeAt(typed, " -12\r");
  const std::uint64_t bar_done = typed + 15000;
  f.machine.SnapshotAt(bar_done);
  f.machine.SnapshotAt(bar_done + 150);
  f.machine.SnapshotAt(bar_done + 750);
  const std::uint64_t run_done = bar_done + 750 + 28500;
  f.machine.SnapshotAt(run_done - 1);
  f.machine.TypeAt(run_done + 2000, "N");
  f.machine.SnapshotAt(run_done + 1000);

  const ProgramResult result = f.Run();
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_FALSE(f.machine.ScriptExhausted());

  const VideoPage& bar = f.machine.Snapshot(bar_done);
  int white = 0;
  for (int column = 12; column <= 68; ++column) {
    white += bar[2 * (12 * 80 + column - 1)] == 219 ? 1 : 0;
  }
  EXPECT_EQ(white, 30);

  const auto row_text = [](const VideoPage& page, int row, int from, int to) {
    std::string text;
    for (int column = from; column <= to; ++column) {
      text.push_back(
          static_cast<char>(page[2 * ((row - 1) * 80 + column - 1)]));
    }
    return text;
  };
  EXPECT_EQ(row_text(f.machine.Snapshot(bar_done + 150), 14, 42, 61),
            "UN MOMENTO: 75%     ");
  EXPECT_EQ(row_text(f.machine.Snapshot(bar_done + 750), 14, 42, 61),
            "UN MOMENTO: 0%      ");
  EXPECT_EQ(row_text(f.machine.Snapshot(run_done - 1), 13, 12, 68),
            std::string(57, static_cast<char>(219)));
  EXPECT_EQ(row_text(f.machine.Snapshot(run_done + 1000), 10, 20, 35),
            "EL VALOR ES: -12");

  VideoPage expected = start;
  const std::string line = result.elapsed_line;
  // 4.25 s of start-up, 1 s before typing, 15 s of bar, five characters of
  // 150 ms, 28.5 s of bar, 2 s at the prompt.
  EXPECT_EQ(ToUtf8(line), "Tiempo Transcurrido: 00:00:51.50");
  for (std::size_t i = 0; i < line.size(); ++i) {
    expected[2 * (24 * 80 + i)] = static_cast<std::uint8_t>(line[i]);
    expected[2 * (24 * 80 + i) + 1] = start[2 * 0 + 1] & 0x7F;
  }
  EXPECT_EQ(DescribeDifference(expected, f.machine.Cells()), "");
}

}  // namespace
}  // namespace zorvelan
