#include "bench/terminal/program_on_pty.hpp"

#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

extern char** environ;

namespace zorvelan::bench {

ProgramOnPty::ProgramOnPty(const std::string& binary,
                           const std::string& terminal_type)
    : terminal_(80, 25) {
  if (!terminal_.ok()) {
    return;
  }
  // Everything the child needs is made before fork: after it, only calls
  // that are safe in a copy of a threaded process.
  std::vector<std::string> env_strings = {"TERM=" + terminal_type,
                                          "LC_ALL=C.UTF-8"};
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string variable = *entry;
    if (variable.rfind("TERM=", 0) != 0 && variable.rfind("LC_ALL=", 0) != 0 &&
        variable.rfind("NO_COLOR=", 0) != 0) {
      env_strings.push_back(variable);
    }
  }
  std::vector<char*> env;
  for (auto& variable : env_strings) {
    env.push_back(variable.data());
  }
  env.push_back(nullptr);
  std::string path = binary;
  char* argv[] = {path.data(), nullptr};
  const int fd = terminal_.terminal_fd();

  pid_ = fork();
  if (pid_ == 0) {
    setsid();
    ioctl(fd, TIOCSCTTY, 0);
    dup2(fd, STDIN_FILENO);
    dup2(fd, STDOUT_FILENO);
    dup2(fd, STDERR_FILENO);
    execve(argv[0], argv, env.data());
    _exit(127);
  }
}

ProgramOnPty::~ProgramOnPty() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

std::chrono::nanoseconds ProgramOnPty::ProcessorTime() const {
  // schedstat's first field: nanoseconds run on a processor.
  std::ifstream schedstat("/proc/" + std::to_string(pid_) + "/schedstat");
  long long run_ns = 0;
  if (schedstat >> run_ns) {
    return std::chrono::nanoseconds(run_ns);
  }
  // Else utime + stime from stat, in clock ticks.
  std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
  std::string line;
  std::getline(stat, line);
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  long long ticks = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i >= 14) {
      ticks += std::stoll(field);
    }
  }
  return std::chrono::nanoseconds(ticks * 1'000'000'000LL /
                                  sysconf(_SC_CLK_TCK));
}

std::optional<int> ProgramOnPty::WaitForExit(std::chrono::seconds timeout) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < until) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
      }
      return 128 + WTERMSIG(status);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return std::nullopt;
}

}  // namespace zorvelan::bench
