// SPDX-License-Identifier: GPL-3.0-or-later
// The command line run in-process on strings, as the printing options'
// tests run it: its exit code, what it wrote and what it said, with a
// standard input of the test's choosing, never the test's own.
#pragma once

#include <gtest/gtest.h>

#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.hpp"

namespace zorvelan::testing {

struct CommandLineRun {
  int exit_code = -1;
  std::string out;
  std::string err;
};

// `args` after the program's name, writing to `out` with `in` as standard
// input; the exit code, and what went to standard error in `err`.
inline int RunCommandLine(const std::vector<std::string>& args,
                          std::istream& in, std::ostream& out,
                          std::string& err) {
  std::vector<const char*> argv = {"zorvelan"};
  for (const std::string& arg : args) {
    argv.push_back(arg.c_str());
  }
  std::ostringstream err_stream;
  const CommandLineDecision decision = HandleCommandLine(
      static_cast<int>(argv.size()), argv.data(), in, out, err_stream);
  EXPECT_FALSE(decision.run_interactive);
  err = err_stream.str();
  return decision.exit_code;
}

// The same with `input` as standard input and the output kept.
inline CommandLineRun RunWithInput(const std::vector<std::string>& args,
                                   const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out;
  CommandLineRun got;
  got.exit_code = RunCommandLine(args, in, out, got.err);
  got.out = out.str();
  return got;
}

// The command line run as the entry point runs it, the interactive program
// included: its decision, what it wrote and what it said.
struct Decided {
  CommandLineDecision decision;
  std::string out;
  std::string err;
};

inline Decided Decide(const std::vector<std::string>& args) {
  std::vector<const char*> argv = {"zorvelan"};
  for (const std::string& arg : args) {
    argv.push_back(arg.c_str());
  }
  std::istringstream in("1\n");
  std::ostringstream out;
  std::ostringstream err;
  Decided got;
  got.decision = HandleCommandLine(static_cast<int>(argv.size()), argv.data(),
                                   in, out, err);
  got.out = out.str();
  got.err = err.str();
  return got;
}

}  // namespace zorvelan::testing
