// SPDX-License-Identifier: GPL-3.0-or-later
// A program started on a pseudo-terminal of its own, for the benchmarks
// that measure it from outside: what it sends, and what it costs the
// machine, read from /proc (processor time, wake-ups, memory, write calls)
// summed over all its threads.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/terminal/pseudo_terminal.hpp"

namespace zorvelan::bench {

class ProgramOnPty {
 public:
  // Starts `argv` (the program's path first) with TERM=`terminal_type` on
  // an 80 x 25 terminal.
  ProgramOnPty(const std::vector<std::string>& argv,
               const std::string& terminal_type);
  ProgramOnPty(const std::string& binary, const std::string& terminal_type)
      : ProgramOnPty(std::vector<std::string>{binary}, terminal_type) {}
  ~ProgramOnPty();
  ProgramOnPty(const ProgramOnPty&) = delete;
  ProgramOnPty& operator=(const ProgramOnPty&) = delete;

  bool started() const { return pid_ > 0; }
  std::chrono::steady_clock::time_point started_at() const {
    return started_at_;
  }
  testing::PseudoTerminal& terminal() { return terminal_; }

  // Processor time the program has used so far.
  std::chrono::nanoseconds ProcessorTime() const;
  // Times its threads have gone to sleep and been woken, or been taken off
  // a processor: the context switches, voluntary and not.
  long long WakeUps() const;
  // The most memory it has held resident, in kilobytes.
  long long PeakResidentKb() const;
  // Its write calls so far.
  long long WriteCalls() const;

  // Waits until the terminal has been quiet for `quiet` after `text` was
  // sent; the time the last bytes came, or nullopt after `timeout`.
  std::optional<std::chrono::steady_clock::time_point> WaitForSettled(
      std::string_view text, std::chrono::milliseconds quiet,
      std::chrono::seconds timeout);
  // Waits for the program to end; its exit code, or nullopt on timeout.
  std::optional<int> WaitForExit(std::chrono::seconds timeout);

 private:
  // The sum of `field` over the status files of all the threads.
  long long SumOverThreads(const std::string& file,
                           const std::vector<std::string>& fields) const;

  testing::PseudoTerminal terminal_;
  pid_t pid_ = -1;
  std::chrono::steady_clock::time_point started_at_;
};

}  // namespace zorvelan::bench
