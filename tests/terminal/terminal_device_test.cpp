// SPDX-License-Identifier: GPL-3.0-or-later
// TerminalDevice on a pseudo-terminal, in-process: what it sends for the
// cells and the cursor, the keys and the mouse it reads, the modes it gives
// back, and the end of the program when the terminal goes away.
#include "platform/terminal/terminal_device.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <clocale>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "platform/exit_codes.hpp"
#include "platform/program_end.hpp"
#include "tests/terminal/pseudo_terminal.hpp"
#include "tests/terminal/scoped_environment.hpp"

namespace zorvelan {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
using testing::OwnWriteCalls;
using testing::PseudoTerminal;
using testing::ScopedEnvironment;

// Waits long enough for the terminal's side to have read what was sent.
constexpr int kOutputWaitMs = 2000;

// The user's side as these tests mean it: a UTF-8 locale, which the guard
// takes from the environment, and colours wanted; whatever the caller's.
ScopedEnvironment::Settings UserEnvironment() {
  return {{"LC_ALL", "C.UTF-8"}, {"NO_COLOR", std::nullopt}};
}

// `sent` sets graphic rendition `n` (5 blink, 7 reverse), alone or among
// others as terminfo's sgr string combines them.
bool HasRendition(const std::string& sent, int n) {
  const std::regex rendition("\x1b\\[([0-9;]*;)?" + std::to_string(n) +
                             "(;[0-9;]*)?m");
  return std::regex_search(sent, rendition);
}

class TerminalDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(terminal_.ok()) << "no pseudo-terminal";
    ASSERT_EQ(tcgetattr(terminal_.terminal_fd(), &modes_before_), 0);
    Open("xterm-256color");
  }

  // Opens the terminal as `type` and waits for the start of its first
  // frame, `first_sent`.
  void Open(const std::string& type,
            std::string_view first_sent = "\x1b[?1049h") {
    device_.reset();
    guard_.reset();
    TerminalGuard::Options options;
    options.terminal_type = type;
    options.catch_signals = false;
    options.input_fd = terminal_.terminal_fd();
    options.output_fd = terminal_.terminal_fd();
    auto opened = TerminalGuard::Open(options);
    ASSERT_TRUE(opened.guard) << opened.error;
    guard_ = std::move(opened.guard);
    device_ = std::make_unique<TerminalDevice>(*guard_, speaker_);
    // The first frame, the blank alternate screen, once time passes.
    device_->Wait(30'000);
    const auto first = terminal_.WaitForOutput(first_sent, kOutputWaitMs);
    ASSERT_TRUE(first);
    opening_ = *first;
  }

  std::string SentFor(int wait_ms = 200) {
    device_->Wait(static_cast<std::uint32_t>(wait_ms) * 1000);
    return terminal_.TakeOutput();
  }

  void Put(int column, int row, std::uint8_t code, std::uint8_t attribute) {
    const int offset = 2 * ((row - 1) * kColumns + (column - 1));
    device_->Video()[offset] = code;
    device_->Video()[offset + 1] = attribute;
  }

  std::vector<std::uint8_t> ReadKeys(std::size_t count) {
    std::vector<std::uint8_t> keys;
    while (keys.size() < count) {
      keys.push_back(device_->KeyRead());
    }
    return keys;
  }

  // First in, last out: the guard gives the locale back before this goes.
  ScopedEnvironment environment_{UserEnvironment()};
  PseudoTerminal terminal_{kColumns, kRows};
  termios modes_before_{};
  std::string opening_;  // what the guard and the first frame sent
  SilentSpeaker speaker_;
  std::unique_ptr<TerminalGuard> guard_;
  std::unique_ptr<TerminalDevice> device_;
};

TEST_F(TerminalDeviceTest, StartsOnABlankScreenInLightGrey) {
  for (int i = 0; i < kVideoBytes; i += 2) {
    ASSERT_EQ(device_->Video()[i], ' ');
    ASSERT_EQ(device_->Video()[i + 1], 0x07);
  }
  EXPECT_EQ(device_->CursorAtStart().column, 1);
  EXPECT_EQ(device_->CursorAtStart().row, 1);
  EXPECT_EQ(device_->VideoModeByte(), 3);
}

TEST_F(TerminalDeviceTest, PresentSendsOnlyTheCellThatChanged) {
  Put(40, 12, 'Q', 0x1F);
  device_->Present();
  const std::string sent = SentFor();
  EXPECT_NE(sent.find('Q'), std::string::npos);
  // One cell: a cursor move, the colours, the character, and the cursor
  // and colours put back; a whole screen would be thousands of bytes.
  EXPECT_LT(sent.size(), 64u) << sent;

  device_->Present();
  EXPECT_EQ(SentFor(), "");
}

// Each moment at which time passes for the program, or it ends.
struct TimePasses {
  const char* name;
  void (*let_pass)(PseudoTerminal& terminal,
                   std::unique_ptr<TerminalDevice>& device);
  friend void PrintTo(const TimePasses& row, std::ostream* out) {
    *out << row.name;
  }
};

class CellsShowWhenTimePassesTest
    : public TerminalDeviceTest,
      public ::testing::WithParamInterface<TimePasses> {};

TEST_P(CellsShowWhenTimePassesTest, NotBefore) {
  Put(1, 1, 'W', 0x07);
  device_->Present();
  device_->PlaceCursor(CursorPlace{5, 5});
  // Nothing is sent while the program only writes cells.
  EXPECT_FALSE(terminal_.WaitForOutput("W", 200));
  GetParam().let_pass(terminal_, device_);
  EXPECT_TRUE(terminal_.WaitForOutput("W", kOutputWaitMs));
}

INSTANTIATE_TEST_SUITE_P(
    Moments, CellsShowWhenTimePassesTest,
    ::testing::Values(
        TimePasses{"Wait",
                   [](PseudoTerminal&, std::unique_ptr<TerminalDevice>& d) {
                     d->Wait(1'000);
                   }},
        TimePasses{"KeyPoll",
                   [](PseudoTerminal&, std::unique_ptr<TerminalDevice>& d) {
                     static_cast<void>(d->KeyWaiting());
                   }},
        TimePasses{"KeyRead",
                   [](PseudoTerminal& t, std::unique_ptr<TerminalDevice>& d) {
                     t.Type("k");
                     static_cast<void>(d->KeyRead());
                   }},
        TimePasses{"MousePoll",
                   [](PseudoTerminal&, std::unique_ptr<TerminalDevice>& d) {
                     static_cast<void>(d->MouseState());
                   }},
        TimePasses{"Bell",
                   [](PseudoTerminal&, std::unique_ptr<TerminalDevice>& d) {
                     d->Bell();
                   }},
        TimePasses{"TheWayOut",
                   [](PseudoTerminal&, std::unique_ptr<TerminalDevice>& d) {
                     d.reset();
                   }}),
    [](const ::testing::TestParamInfo<TimePasses>& info) {
      return std::string(info.param.name);
    });

TEST_F(TerminalDeviceTest, AZeroWaitLetsNoTimePass) {
  // A window drawn without pauses: nobody can see it row by row.
  Put(1, 1, 'Z', 0x07);
  device_->Present();
  device_->Wait(0);
  EXPECT_FALSE(terminal_.WaitForOutput("Z", 200));
  device_->Wait(1'000);
  EXPECT_TRUE(terminal_.WaitForOutput("Z", kOutputWaitMs));
}

TEST_F(TerminalDeviceTest, WritesBetweenTwoWaitsGoAsOneUpdate) {
  if (!OwnWriteCalls()) {
    GTEST_SKIP() << "no count of write calls in /proc/self/io";
  }
  // What one cell's update takes (ncurses may send it in a few pieces).
  const long long start = *OwnWriteCalls();
  Put(1, 3, '#', 0x1F);
  device_->Present();
  device_->Wait(1'000);
  const long long one_cell = *OwnWriteCalls() - start;
  ASSERT_GT(one_cell, 0);
  // A text written a character at a time on the same row, each presented,
  // as console output and the paced fills do.
  const long long before = *OwnWriteCalls();
  for (int column = 2; column <= 40; ++column) {
    Put(column, 3, static_cast<std::uint8_t>('a' + column % 26), 0x1F);
    device_->Present();
  }
  const long long while_writing = *OwnWriteCalls() - before;
  device_->Wait(1'000);
  const long long at_the_wait = *OwnWriteCalls() - before;
  device_->Wait(1'000);
  const long long at_the_next = *OwnWriteCalls() - before;
  EXPECT_EQ(while_writing, 0) << "sent before time passed";
  EXPECT_EQ(at_the_wait, one_cell) << "one update for all of them";
  EXPECT_EQ(at_the_next, at_the_wait) << "nothing new, nothing sent";
  EXPECT_TRUE(terminal_.WaitForOutput("bcdefghijklmn", kOutputWaitMs));
}

TEST_F(TerminalDeviceTest, ControlCodesAreDrawnAsTheirPictures) {
  for (int code = 0; code < 32; ++code) {
    Put(code + 1, 5, static_cast<std::uint8_t>(code), 0x07);
  }
  Put(33, 5, 0x7F, 0x07);
  device_->Present();
  const std::string sent = SentFor();
  for (const char* picture :
       {"\u263A", "\u263B", "\u2665", "\u25D8", "\u25D9", "\u2642", "\u266A",
        "\u25BA", "\u2190", "\u25BC", "\u2302"}) {
    EXPECT_NE(sent.find(picture), std::string::npos) << picture;
  }
  // Codes 7, 8, 10 and 13 in the cells never act on the terminal: nothing
  // sent is a bell or a line feed.
  EXPECT_EQ(sent.find('\a'), std::string::npos);
  EXPECT_EQ(sent.find('\n'), std::string::npos);
}

TEST_F(TerminalDeviceTest, ShadowIsDarkGreyOnBlack) {
  Put(10, 10, 'S', 0x08);
  device_->Present();
  const std::string sent = SentFor();
  EXPECT_NE(sent.find("\x1b[90m"), std::string::npos) << sent;  // colour 8
  EXPECT_NE(sent.find("\x1b[40m"), std::string::npos) << sent;
}

TEST_F(TerminalDeviceTest, TopBitBlinks) {
  Put(10, 10, 'B', 0xF2);
  device_->Present();
  EXPECT_TRUE(HasRendition(SentFor(), 5));
}

TEST_F(TerminalDeviceTest, CursorShapes) {
  device_->SetCursorLines(0, 7);  // "G": block
  EXPECT_NE(SentFor().find("\x1b[1 q"), std::string::npos);
  device_->SetCursorLines(6, 7);  // "P": underline
  EXPECT_NE(SentFor().find("\x1b[3 q"), std::string::npos);
  device_->SetCursorLines(0x20, 0x20);
  EXPECT_NE(SentFor().find("\x1b[?25l"), std::string::npos);
  device_->SetCursorLines(6, 7);
  EXPECT_NE(SentFor().find("\x1b[?25h"), std::string::npos);
}

TEST_F(TerminalDeviceTest, CursorGoesWhereItIsPlaced) {
  device_->PlaceCursor(CursorPlace{39, 14});
  EXPECT_NE(SentFor().find("\x1b[14;39H"), std::string::npos);
}

TEST_F(TerminalDeviceTest, KeysTypedDuringAWaitAreKeptInOrder) {
  terminal_.Type("a");
  terminal_.Type("\x1b[1;5D");
  terminal_.Type("\xc3\xb1\x7f\r");
  device_->Wait(100'000);
  EXPECT_TRUE(device_->KeyWaiting());
  EXPECT_EQ(ReadKeys(6), (std::vector<std::uint8_t>{'a', 0, 115, 164, 8, 13}));
  EXPECT_FALSE(device_->KeyWaiting());
}

TEST_F(TerminalDeviceTest, LoneEscDuringAWaitIsEsc) {
  terminal_.Type("\x1b");
  device_->Wait(200'000);
  EXPECT_TRUE(device_->KeyWaiting());
  EXPECT_EQ(device_->KeyRead(), 27);
}

TEST_F(TerminalDeviceTest, KeyReadSettlesALoneEscByItself) {
  terminal_.Type("\x1b");
  EXPECT_EQ(device_->KeyRead(), 27);
}

TEST_F(TerminalDeviceTest, MousePressesAndReleases) {
  terminal_.Type("\x1b[<0;30;19M");
  device_->Wait(50'000);
  MouseReading reading = device_->MouseState();
  EXPECT_EQ(reading.buttons, 1);
  EXPECT_EQ(reading.x, 232);
  EXPECT_EQ(reading.y, 144);
  terminal_.Type("\x1b[<0;30;19m\x1b[<2;1;1M");
  device_->Wait(50'000);
  EXPECT_EQ(device_->MouseState().buttons, 0);
  EXPECT_EQ(device_->MouseState().buttons, 2);
  EXPECT_FALSE(device_->KeyWaiting());
}

TEST_F(TerminalDeviceTest, MouseReportingIsOnWhileTheProgramRuns) {
  EXPECT_NE(opening_.find("\x1b[?1002h\x1b[?1006h"), std::string::npos);
  device_.reset();
  guard_.reset();
  EXPECT_TRUE(terminal_.WaitForOutput("\x1b[?1006l\x1b[?1002l", kOutputWaitMs));
}

TEST_F(TerminalDeviceTest, GivesBackTheModesAndTheNormalScreen) {
  device_->SetCursorLines(0x20, 0x20);
  device_.reset();
  guard_.reset();
  ASSERT_TRUE(terminal_.WaitForOutput("\x1b[?1049l", kOutputWaitMs));
  EXPECT_NE(opening_.find("\x1b[?1049h"), std::string::npos);
  termios modes_after{};
  ASSERT_EQ(tcgetattr(terminal_.terminal_fd(), &modes_after), 0);
  EXPECT_EQ(modes_after.c_lflag, modes_before_.c_lflag);
  EXPECT_EQ(modes_after.c_iflag, modes_before_.c_iflag);
  EXPECT_EQ(modes_after.c_oflag, modes_before_.c_oflag);
  EXPECT_EQ(std::memcmp(modes_after.c_cc, modes_before_.c_cc,
                        sizeof modes_after.c_cc),
            0);
}

TEST_F(TerminalDeviceTest, TerminalGoingAwayEndsTheProgram) {
  terminal_.HangUp();
  try {
    static_cast<void>(device_->KeyRead());
    FAIL() << "KeyRead returned after the terminal went away";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exit_code, kExitTerminalGone);
  }
}

TEST_F(TerminalDeviceTest, TerminalGoingAwayEndsAWaitingPoll) {
  terminal_.HangUp();
  EXPECT_THROW(
      {
        for (;;) {
          static_cast<void>(device_->KeyWaiting());
        }
      },
      ProgramEnd);
}

// The loop of an OK button: the mouse read, the keys polled, then the
// mouse state read before the poll looked at, until a key or a press ends
// it. How it ended, and how many rounds found nothing.
struct OkLoopEnd {
  bool by_key = false;
  int empty_rounds = 0;
};

OkLoopEnd RunOkLoop(TerminalDevice& device) {
  OkLoopEnd end;
  for (;; ++end.empty_rounds) {
    const MouseReading mouse = device.MouseState();
    if (device.KeyWaiting()) {
      end.by_key = true;
      return end;
    }
    if (mouse.buttons != 0) {
      return end;
    }
  }
}

TEST_F(TerminalDeviceTest, PollingWithNothingNewSleepsUntilAKey) {
  OkLoopEnd end;
  std::thread program([&] { end = RunOkLoop(*device_); });
  std::this_thread::sleep_for(milliseconds(300));
  terminal_.Type("k");
  program.join();
  // The first round finds nothing and goes round again; the second poll
  // sleeps until the key (one that gave up after 10 ms would have come
  // back thirty times).
  EXPECT_TRUE(end.by_key);
  EXPECT_EQ(end.empty_rounds, 1);
  EXPECT_EQ(device_->KeyRead(), 'k');
}

// Types a key if the program has not got on by itself in a few seconds, so
// that a poll that sleeps when it should not ends the test instead of
// hanging it.
class Rescue {
 public:
  explicit Rescue(PseudoTerminal& terminal)
      : thread_([this, &terminal] {
          std::unique_lock lock(mutex_);
          if (!done_cv_.wait_for(lock, seconds(5), [this] { return done_; })) {
            terminal.Type("!");
          }
        }) {}
  ~Rescue() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    done_cv_.notify_all();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable done_cv_;
  bool done_ = false;
  std::thread thread_;
};

TEST_F(TerminalDeviceTest, APressThatWakesThePollIsLookedAt) {
  OkLoopEnd end;
  std::thread program([&] { end = RunOkLoop(*device_); });
  std::this_thread::sleep_for(milliseconds(300));
  terminal_.Type("\x1b[<0;10;10M");
  {
    // Should the loop sleep on with the press unseen, a key ends it.
    const Rescue rescue(terminal_);
    program.join();
  }
  EXPECT_FALSE(end.by_key) << "the press was never looked at";
  // Asleep until the press; then one round to read it and one to look.
  EXPECT_LE(end.empty_rounds, 3);
}

// What the program does between two polls that makes the second one look
// again at once instead of sleeping.
struct BetweenPolls {
  const char* name;
  void (*act)(PseudoTerminal& terminal, TerminalDevice& device);
  friend void PrintTo(const BetweenPolls& row, std::ostream* out) {
    *out << row.name;
  }
};

class PollAfterSomethingNewTest
    : public TerminalDeviceTest,
      public ::testing::WithParamInterface<BetweenPolls> {};

TEST_P(PollAfterSomethingNewTest, ReturnsAtOnce) {
  EXPECT_FALSE(device_->KeyWaiting());
  GetParam().act(terminal_, *device_);
  const Rescue rescue(terminal_);
  EXPECT_FALSE(device_->KeyWaiting()) << "slept until rescued";
}

INSTANTIATE_TEST_SUITE_P(
    Acts, PollAfterSomethingNewTest,
    ::testing::Values(BetweenPolls{"CellWritten",
                                   [](PseudoTerminal&, TerminalDevice& d) {
                                     d.Video()[0] = 'X';
                                     d.Present();
                                   }},
                      BetweenPolls{"CursorMoved",
                                   [](PseudoTerminal&, TerminalDevice& d) {
                                     d.PlaceCursor({20, 10});
                                   }},
                      BetweenPolls{"CursorHidden",
                                   [](PseudoTerminal&, TerminalDevice& d) {
                                     d.SetCursorLines(0x20, 0x20);
                                   }},
                      BetweenPolls{"TimeAskedFor",
                                   [](PseudoTerminal&, TerminalDevice& d) {
                                     d.Wait(1'000);
                                   }},
                      BetweenPolls{"KeyRead",
                                   [](PseudoTerminal& t, TerminalDevice& d) {
                                     t.Type("k");
                                     static_cast<void>(d.KeyRead());
                                   }}),
    [](const ::testing::TestParamInfo<BetweenPolls>& info) {
      return std::string(info.param.name);
    });

// A window made too small holds the program behind the notice: what is
// typed or clicked meanwhile is dropped, with the bell, and the program
// goes on only once the window is big enough again.
class TooSmallTest : public TerminalDeviceTest {
 protected:
  // Shrinks the window; the device sees it at its next wake-up, here a
  // key, which was typed at a screen already gone.
  void Shrink() {
    terminal_.Resize(60, 25);
    terminal_.Type("a");
    ASSERT_TRUE(terminal_.WaitForOutput("60 x 25", kOutputWaitMs));
  }
  // Input typed while the notice is up: dropped, as the bell says.
  void TypeDropped(std::string_view bytes) {
    terminal_.Type(bytes);
    EXPECT_TRUE(terminal_.WaitForOutput("\a", kOutputWaitMs))
        << "no bell for " << ::testing::PrintToString(std::string(bytes));
  }
  void Enlarge() {
    terminal_.Resize(kColumns, kRows);
    terminal_.Type("k");  // the device sees the size at this key
  }
};

TEST_F(TooSmallTest, KeysAndClicksAtTheNoticeAreDropped) {
  std::atomic<int> first_key{-1};
  std::thread program([&] { first_key = device_->KeyRead(); });
  Shrink();
  TypeDropped("\x1b");  // settled as Esc while the notice is up
  TypeDropped("12\r");
  TypeDropped("\x1b[<0;40;12M\x1b[<0;40;12m");  // a click
  Enlarge();
  program.join();
  EXPECT_EQ(first_key, 'k');
  EXPECT_FALSE(device_->KeyWaiting());
  EXPECT_EQ(device_->MouseState().buttons, 0);
}

TEST_F(TooSmallTest, AWaitDoesNotEndWhileTheNoticeIsUp) {
  // Shrunk before the wait: its end finds the window too small.
  terminal_.Resize(60, 25);
  std::atomic<bool> waited{false};
  std::thread program([&] {
    device_->Wait(1'000);
    waited = true;
  });
  ASSERT_TRUE(terminal_.WaitForOutput("60 x 25", kOutputWaitMs));
  TypeDropped("x");
  // The device has read the x at the notice, so the wait was still held.
  EXPECT_FALSE(waited);
  Enlarge();
  program.join();
  // The screen comes back whole, and the key typed after it is kept.
  EXPECT_TRUE(waited);
  EXPECT_EQ(device_->KeyRead(), 'k');
}

TEST_F(TooSmallTest, AWaitHeldBeforeItBeganLastsItsWholeLengthAfterwards) {
  // Shrunk before the wait: it is held as it begins, for longer than it
  // lasts, and then takes its whole length with the screen back.
  constexpr auto kWait = milliseconds(200);
  terminal_.Resize(60, 25);
  std::atomic<bool> waited{false};
  std::thread program([&] {
    device_->Wait(
        static_cast<std::uint32_t>(std::chrono::microseconds(kWait).count()));
    waited = true;
  });
  ASSERT_TRUE(terminal_.WaitForOutput("60 x 25", kOutputWaitMs));
  std::this_thread::sleep_for(kWait + milliseconds(100));
  const auto enlarged_at = std::chrono::steady_clock::now();
  Enlarge();
  program.join();
  // Less a little taken before the hold began.
  EXPECT_GE(std::chrono::steady_clock::now() - enlarged_at,
            kWait - milliseconds(50));
  EXPECT_EQ(device_->KeyRead(), 'k');
}

TEST_F(TerminalDeviceTest, NoColorGivesTheMonochromeModeByte) {
  setenv("NO_COLOR", "1", 1);
  Open("xterm-256color");
  unsetenv("NO_COLOR");
  EXPECT_EQ(device_->VideoModeByte(), kMonochromeMode);
  Put(5, 5, 'R', 0x70);  // black on light grey: reverse video
  device_->Present();
  const std::string sent = SentFor();
  EXPECT_TRUE(HasRendition(sent, 7)) << sent;
  EXPECT_EQ(sent.find("\x1b[3"), std::string::npos) << sent;  // no colours
}

TEST_F(TerminalDeviceTest, EightColoursDrawBrightAsBold) {
  Open("xterm");
  EXPECT_EQ(device_->VideoModeByte(), 3);
  Put(5, 5, 'W', 0x1F);  // white on blue
  device_->Present();
  const std::string sent = SentFor();
  EXPECT_TRUE(HasRendition(sent, 1)) << sent;
  EXPECT_TRUE(HasRendition(sent, 37)) << sent;
  EXPECT_TRUE(HasRendition(sent, 44)) << sent;
}

TEST_F(TerminalDeviceTest, BellRingsTheTerminalsBell) {
  device_->Bell();
  EXPECT_NE(SentFor().find('\a'), std::string::npos);
}

TEST_F(TerminalDeviceTest, TerminalWithoutColoursIsMonochrome) {
  Open("vt100", "\x1b[J");
  EXPECT_EQ(device_->VideoModeByte(), kMonochromeMode);
}

TEST_F(TerminalDeviceTest, TerminalWithoutMouseReadsNoButtons) {
  Open("vt100", "\x1b[J");
  terminal_.Type("\x1b[<0;30;19M");
  device_->Wait(50'000);
  EXPECT_EQ(device_->MouseState().buttons, 0);
}

// A setup that fails halfway undoes what it did and says why.
TEST(TerminalGuardTest, UnknownTerminalTypeUndoesTheSetup) {
  // A locale the guard would take, so that giving it back shows.
  const ScopedEnvironment environment(UserEnvironment());
  PseudoTerminal terminal(kColumns, kRows);
  ASSERT_TRUE(terminal.ok());
  termios before{};
  ASSERT_EQ(tcgetattr(terminal.terminal_fd(), &before), 0);
  const std::string locale_before = std::setlocale(LC_CTYPE, nullptr);
  TerminalGuard::Options options;
  options.terminal_type = "no-such-terminal";
  options.catch_signals = false;
  options.input_fd = terminal.terminal_fd();
  options.output_fd = terminal.terminal_fd();
  const auto opened = TerminalGuard::Open(options);
  EXPECT_FALSE(opened.guard);
  EXPECT_NE(opened.error.find("TERM"), std::string::npos) << opened.error;
  termios after{};
  ASSERT_EQ(tcgetattr(terminal.terminal_fd(), &after), 0);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(std::string(std::setlocale(LC_CTYPE, nullptr)), locale_before);
  EXPECT_EQ(terminal.TakeOutput(), "");
}

TEST(TerminalGuardTest, TerminalThatCannotPlaceItsCursorIsRefused) {
  PseudoTerminal terminal(kColumns, kRows);
  ASSERT_TRUE(terminal.ok());
  TerminalGuard::Options options;
  options.terminal_type = "dumb";
  options.catch_signals = false;
  options.input_fd = terminal.terminal_fd();
  options.output_fd = terminal.terminal_fd();
  const auto opened = TerminalGuard::Open(options);
  EXPECT_FALSE(opened.guard);
  EXPECT_NE(opened.error.find("dumb"), std::string::npos) << opened.error;
}

TEST(TerminalGuardTest, NotATerminal) {
  TerminalGuard::Options options;
  options.catch_signals = false;
  options.input_fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
  options.output_fd = options.input_fd;
  const auto opened = TerminalGuard::Open(options);
  close(options.input_fd);
  EXPECT_FALSE(opened.guard);
  EXPECT_FALSE(opened.error.empty());
}

}  // namespace
}  // namespace zorvelan
