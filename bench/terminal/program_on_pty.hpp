// The built zorvelan started on a pseudo-terminal of its own, for the
// benchmarks that measure it from outside: what it sends, what it costs in
// processor time, and how long it takes.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>

#include "tests/terminal/pseudo_terminal.hpp"

namespace zorvelan::bench {

class ProgramOnPty {
 public:
  // Starts `binary` with TERM=`terminal_type` on an 80 x 25 terminal.
  ProgramOnPty(const std::string& binary, const std::string& terminal_type);
  ~ProgramOnPty();
  ProgramOnPty(const ProgramOnPty&) = delete;
  ProgramOnPty& operator=(const ProgramOnPty&) = delete;

  bool started() const { return pid_ > 0; }
  testing::PseudoTerminal& terminal() { return terminal_; }

  // Processor time the program has used so far.
  std::chrono::nanoseconds ProcessorTime() const;
  // Waits for the program to end; its exit code, or nullopt on timeout.
  std::optional<int> WaitForExit(std::chrono::seconds timeout);

 private:
  testing::PseudoTerminal terminal_;
  pid_t pid_ = -1;
};

}  // namespace zorvelan::bench
