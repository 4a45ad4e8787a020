/*
 * Plays the user's side of a terminal: a background thread drains the controller into output_,
 * while the test's thread types, resizes and takes what has come. mutex_ guards the output and the
 * arrival times; the byte total and the stop flag are atomics. HangUp ends the thread and closes
 * the controller, and the destructor calls it before closing the terminal side.
 */
#include "tests/terminal/pseudo_terminal.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

namespace zorvelan::testing {

PseudoTerminal::PseudoTerminal(int columns, int rows) {
  controller_fd_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  // A failure here leaves terminal_fd_ at -1 and no reader running, so ok() is false.
  if (controller_fd_ < 0 || grantpt(controller_fd_) != 0 ||
      unlockpt(controller_fd_) != 0) {
    return;
  }
  const char* name = ptsname(controller_fd_);
  if (name == nullptr) {
    return;
  }
  // Opened before the reader starts and held until destruction: on Linux, reading a controller
  // whose terminal side has been closed fails, which would end Read.
  terminal_fd_ = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  Resize(columns, rows);
  reader_ = std::thread([this] { Read(); });
}

PseudoTerminal::~PseudoTerminal() {
  HangUp();
  if (terminal_fd_ >= 0) {
    close(terminal_fd_);
  }
}

void PseudoTerminal::Type(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(controller_fd_, bytes.data(), bytes.size());
    if (written <= 0) {
      return;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void PseudoTerminal::Resize(int columns, int rows) {
  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(rows);
  ioctl(terminal_fd_, TIOCSWINSZ, &size);
}

std::chrono::steady_clock::time_point PseudoTerminal::first_arrival() {
  std::lock_guard lock(mutex_);
  return first_arrival_;
}

std::chrono::steady_clock::time_point PseudoTerminal::last_arrival() {
  std::lock_guard lock(mutex_);
  return last_arrival_;
}

std::string PseudoTerminal::TakeOutput() {
  std::lock_guard lock(mutex_);
  std::string taken;
  taken.swap(output_);
  return taken;
}

std::optional<std::string> PseudoTerminal::WaitForOutput(std::string_view text,
                                                         int timeout_ms) {
  std::unique_lock lock(mutex_);
  const bool seen = arrived_.wait_for(
      lock, std::chrono::milliseconds(timeout_ms),
      [&] { return output_.find(text) != std::string::npos; });
  // On a timeout output_ is left as it was, so a later call can still take it.
  if (!seen) {
    return std::nullopt;
  }
  std::string taken;
  taken.swap(output_);
  return taken;
}

// Totals of 500, 620 and 620 at successive looks mean two sleeps and a result of 620. With nothing
// received yet it returns 0 without sleeping.
std::size_t PseudoTerminal::BytesOnceQuiet(std::chrono::milliseconds quiet) {
  std::size_t seen = 0;
  while (seen != bytes_received()) {
    seen = bytes_received();
    std::this_thread::sleep_for(quiet);
  }
  return seen;
}

void PseudoTerminal::HangUp() {
  if (reader_.joinable()) {
    // Read sees the flag within about 20 ms, its poll timeout. The join comes before the close so
    // that the thread never polls a closed or reused descriptor.
    stop_ = true;
    reader_.join();
  }
  if (controller_fd_ >= 0) {
    close(controller_fd_);
    controller_fd_ = -1;
  }
}

void PseudoTerminal::Read() {
  char buffer[4096];
  while (!stop_) {
    pollfd ready{controller_fd_, POLLIN, 0};
    if (poll(&ready, 1, 20) <= 0) {
      continue;
    }
    const ssize_t got = read(controller_fd_, buffer, sizeof buffer);
    if (got <= 0) {
      return;
    }
    total_ += static_cast<std::size_t>(got);
    std::lock_guard lock(mutex_);
    output_.append(buffer, static_cast<std::size_t>(got));
    last_arrival_ = std::chrono::steady_clock::now();
    // A zero time point means that nothing has arrived yet.
    if (first_arrival_ == std::chrono::steady_clock::time_point{}) {
      first_arrival_ = last_arrival_;
    }
    arrived_.notify_all();
  }
}

std::optional<long long> OwnWriteCalls() {
  std::ifstream io("/proc/self/io");
  std::string name;
  long long value = 0;
  while (io >> name >> value) {
    if (name == "syscw:") {
      return value;
    }
  }
  return std::nullopt;
}

}  // namespace zorvelan::testing
