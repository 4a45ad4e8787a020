/*
 * Starts a program in a session of its own on a pseudo-terminal and measures it from outside. The
 * constructor forks and keeps the child's pid, from which the measuring methods build their paths
 * under /proc. WaitForSettled watches the terminal's output instead. WaitForExit reaps the child
 * and clears the pid, so the figures must be read before it succeeds.
 */
#include "bench/terminal/program_on_pty.hpp"

#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

extern char** environ;

namespace zorvelan::bench {
namespace {

// The number after `field` in a "Name: value" file, or 0.
long long FieldOf(const std::filesystem::path& file, const std::string& field) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    // Matches only at the start of the line, so "voluntary_ctxt_switches:" does not also take the
    // "nonvoluntary_ctxt_switches:" line. From "VmHWM:  5120 kB" stoll skips the blanks and stops
    // after the digits, giving 5120.
    if (line.rfind(field, 0) == 0) {
      return std::stoll(line.substr(field.size()));
    }
  }
  return 0;
}

}  // namespace

ProgramOnPty::ProgramOnPty(const std::vector<std::string>& argv,
                           const std::string& terminal_type)
    : terminal_(80, 25) {
  if (!terminal_.ok() || argv.empty()) {
    return;
  }
  // Everything the child needs is made before fork: after it, only calls
  // that are safe in a copy of a threaded process.
  std::vector<std::string> env_strings = {"TERM=" + terminal_type,
                                          "LC_ALL=C.UTF-8"};
  // TERM and LC_ALL are left out because they are set above, and NO_COLOR and every name beginning
  // with LESS because they could change what is drawn. COLORTERM stays, as the match is at the
  // start.
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string variable = *entry;
    if (variable.rfind("TERM=", 0) != 0 && variable.rfind("LC_ALL=", 0) != 0 &&
        variable.rfind("NO_COLOR=", 0) != 0 && variable.rfind("LESS", 0) != 0) {
      env_strings.push_back(variable);
    }
  }
  std::vector<char*> env;
  // Pointers are taken only once env_strings is complete: a later push_back could move the strings
  // and leave them dangling.
  for (auto& variable : env_strings) {
    env.push_back(variable.data());
  }
  env.push_back(nullptr);
  std::vector<std::string> arguments = argv;
  std::vector<char*> args;
  for (auto& argument : arguments) {
    args.push_back(argument.data());
  }
  args.push_back(nullptr);
  const int fd = terminal_.terminal_fd();

  // Read before fork, so that start-up times include the fork and the exec.
  started_at_ = std::chrono::steady_clock::now();
  pid_ = fork();
  if (pid_ == 0) {
    // A new session has no controlling terminal, which TIOCSCTTY needs before it can make this one
    // the child's.
    setsid();
    ioctl(fd, TIOCSCTTY, 0);
    dup2(fd, STDIN_FILENO);
    dup2(fd, STDOUT_FILENO);
    dup2(fd, STDERR_FILENO);
    execve(args[0], args.data(), env.data());
    // Reached only when execve fails; _exit skips the exit handlers and stream buffers copied from
    // the parent.
    _exit(127);
  }
}

ProgramOnPty::~ProgramOnPty() {
  // The test also keeps kill from getting -1, which would signal every process it may.
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

long long ProgramOnPty::SumOverThreads(
    const std::string& file, const std::vector<std::string>& fields) const {
  long long sum = 0;
  std::error_code error;
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid_) + "/task";
  // With the error code, a task directory that cannot be opened gives an empty loop and a sum of
  // 0, not an exception.
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    for (const std::string& field : fields) {
      sum += FieldOf(task.path() / file, field);
    }
  }
  return sum;
}

std::chrono::nanoseconds ProgramOnPty::ProcessorTime() const {
  // schedstat's first field: nanoseconds run on a processor, per thread.
  long long run_ns = 0;
  std::error_code error;
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid_) + "/task";
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream schedstat(task.path() / "schedstat");
    long long ns = 0;
    if (schedstat >> ns) {
      run_ns += ns;
    }
  }
  return std::chrono::nanoseconds(run_ns);
}

long long ProgramOnPty::WakeUps() const {
  return SumOverThreads(
      "status", {"voluntary_ctxt_switches:", "nonvoluntary_ctxt_switches:"});
}

long long ProgramOnPty::PeakResidentKb() const {
  return FieldOf("/proc/" + std::to_string(pid_) + "/status", "VmHWM:");
}

long long ProgramOnPty::WriteCalls() const {
  return FieldOf("/proc/" + std::to_string(pid_) + "/io", "syscw:");
}

std::optional<std::chrono::steady_clock::time_point>
ProgramOnPty::WaitForSettled(std::string_view text,
                             std::chrono::milliseconds quiet,
                             std::chrono::seconds timeout) {
  using Clock = std::chrono::steady_clock;
  // One deadline covers both the wait for the text and the wait for quiet.
  const auto until = Clock::now() + timeout;
  const int timeout_ms = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(timeout).count());
  if (!terminal_.WaitForOutput(text, timeout_ms)) {
    return std::nullopt;
  }
  while (Clock::now() < until) {
    const auto last = terminal_.last_arrival();
    if (Clock::now() - last >= quiet) {
      // The last arrival, not the present time, so the quiet span is not counted: bytes ending at
      // 300 ms with 500 ms of quiet give 300, not 800.
      return last;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return std::nullopt;
}

std::optional<int> ProgramOnPty::WaitForExit(std::chrono::seconds timeout) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < until) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      // The pid is free for reuse once reaped, so the destructor must not signal it.
      pid_ = -1;
      if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
      }
      // As shells report it: an end by SIGKILL, signal 9, gives 137.
      return 128 + WTERMSIG(status);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return std::nullopt;
}

}  // namespace zorvelan::bench
