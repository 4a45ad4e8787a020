/*
 * Adds up the switch counters that Linux keeps per thread, leaving out the main thread, whose id
 * equals the process id. Only threads alive at the reading are counted, so the total can fall when
 * one ends.
 */
#include "tests/audio/support/thread_wakeups.hpp"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace zorvelan::testing {

std::uint64_t OtherThreadsSwitches() {
  const std::string first = std::to_string(getpid());
  std::uint64_t switches = 0;
  std::error_code gone;  // a thread may end while it is read
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/self/task", gone)) {
    if (task.path().filename() == first) {
      continue;
    }
    // If the thread has ended and its file cannot be read, the loop adds nothing.
    std::ifstream status(task.path() / "status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("voluntary_ctxt_switches:") ||
          line.starts_with("nonvoluntary_ctxt_switches:")) {
        switches += std::stoull(line.substr(line.find(':') + 1));
      }
    }
  }
  return switches;
}

}  // namespace zorvelan::testing
