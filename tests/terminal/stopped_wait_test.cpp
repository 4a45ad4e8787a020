// SPDX-License-Identifier: GPL-3.0-or-later
// A wait that a stop (Ctrl-Z from the shell, kill -TSTP) interrupts: after
// the continue it still runs for the time it had left, so a run of the
// automaton keeps its pace and no step is skipped. The device runs in a
// child process of its own, which the test stops and continues as a shell
// would; real time is what is tested, and only lower bounds are checked,
// which a busy machine cannot break.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <thread>

#include "platform/speaker.hpp"
#include "platform/terminal/terminal_device.hpp"
#include "platform/terminal/terminal_guard.hpp"
#include "tests/terminal/pseudo_terminal.hpp"
#include "tests/terminal/scoped_environment.hpp"

namespace zorvelan {
namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

constexpr auto kWait = milliseconds(2000);
constexpr auto kBeforeTheStop = milliseconds(300);
constexpr auto kStopped = milliseconds(700);
// How long the test waits for the child to start, stop or report before it
// gives up on it, so that a stop that never comes fails the test instead
// of hanging it.
constexpr auto kGiveUp = milliseconds(30'000);

// Whether `fd` has something to read within kGiveUp.
bool Readable(int fd) {
  pollfd polled{.fd = fd, .events = POLLIN, .revents = 0};
  return poll(&polled, 1, static_cast<int>(kGiveUp.count())) == 1;
}

// Whether `child` stops within kGiveUp.
bool Stops(pid_t child) {
  const auto until = Clock::now() + kGiveUp;
  while (Clock::now() < until) {
    int status = 0;
    const pid_t got = waitpid(child, &status, WUNTRACED | WNOHANG);
    if (got == child) {
      return WIFSTOPPED(status);
    }
    if (got < 0) {
      return false;
    }
    std::this_thread::sleep_for(milliseconds(5));
  }
  return false;
}

// Ends the child whatever it is doing, so that no test leaves one behind.
void EndChild(pid_t child) {
  kill(child, SIGKILL);
  kill(child, SIGCONT);
  int status = 0;
  waitpid(child, &status, 0);
}

// The child: the device on the terminal, one wait, and when it ended on
// the monotonic clock, which the two processes share.
[[noreturn]] void WaitInTheChild(int terminal_fd, int report_fd) {
  TerminalGuard::Options options;
  options.terminal_type = "xterm-256color";
  options.catch_signals = true;
  options.input_fd = terminal_fd;
  options.output_fd = terminal_fd;
  auto opened = TerminalGuard::Open(options);
  if (!opened.guard) {
    _exit(2);
  }
  SilentSpeaker speaker;
  {
    TerminalDevice device(*opened.guard, speaker);
    device.Wait(1'000);  // the first frame
    const char ready = 'r';
    if (write(report_fd, &ready, 1) != 1) {
      _exit(3);
    }
    device.Wait(
        static_cast<std::uint32_t>(std::chrono::microseconds(kWait).count()));
    const std::int64_t ended = Clock::now().time_since_epoch().count();
    if (write(report_fd, &ended, sizeof ended) != sizeof ended) {
      _exit(3);
    }
  }
  opened.guard.reset();
  _exit(0);
}

TEST(StoppedWaitTest, AWaitStoppedMidwayLastsWhatItHadLeftAfterTheContinue) {
  const testing::ScopedEnvironment environment(
      {{"LC_ALL", "C.UTF-8"}, {"NO_COLOR", std::nullopt}});
  testing::PseudoTerminal terminal(80, 25);
  ASSERT_TRUE(terminal.ok());
  int report[2];
  ASSERT_EQ(pipe(report), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A group of its own, whose parent (this test) is in another group of
    // the same session: a stop then stops it as a shell's job. In an
    // orphaned group, as the test's own may be under a build tool, the
    // system would discard the stop that the program raises after
    // giving the terminal back.
    setpgid(0, 0);
    close(report[0]);
    WaitInTheChild(terminal.terminal_fd(), report[1]);
  }
  close(report[1]);
  char ready = 0;
  if (!Readable(report[0]) || read(report[0], &ready, 1) != 1) {
    EndChild(child);
    FAIL() << "the device did not start";
  }
  std::this_thread::sleep_for(kBeforeTheStop);
  ASSERT_EQ(kill(child, SIGTSTP), 0);
  if (!Stops(child)) {
    EndChild(child);
    FAIL() << "the stop did not stop it";
  }
  std::this_thread::sleep_for(kStopped);
  const auto continued_at = Clock::now();
  ASSERT_EQ(kill(child, SIGCONT), 0);
  std::int64_t ended = 0;
  if (!Readable(report[0]) || read(report[0], &ended, sizeof ended) !=
                                  static_cast<ssize_t>(sizeof ended)) {
    EndChild(child);
    FAIL() << "the wait did not end after the continue";
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  close(report[0]);
  const auto after_the_continue =
      Clock::time_point(Clock::duration(ended)) - continued_at;
  // What was left when the stop came: the wait less the time before it.
  // Had the stop been counted as waited, only kWait - kBeforeTheStop -
  // kStopped would be left (a second).
  const auto left = kWait - kBeforeTheStop;
  EXPECT_GE(after_the_continue, left - milliseconds(200))
      << std::chrono::duration_cast<milliseconds>(after_the_continue).count()
      << " ms after the continue";
}

}  // namespace
}  // namespace zorvelan
