// SPDX-License-Identifier: GPL-3.0-or-later
// A pseudo-terminal for tests and benchmarks that run the terminal device
// in-process: the device gets the terminal side; the test writes what the
// user types to the other side and reads back everything sent to it.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace zorvelan::testing {

class PseudoTerminal {
 public:
  PseudoTerminal(int columns, int rows);
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  // The terminal side, for TerminalGuard::Options.
  int terminal_fd() const { return terminal_fd_; }
  bool ok() const { return terminal_fd_ >= 0 && controller_fd_ >= 0; }

  // What the user types.
  void Type(std::string_view bytes);
  // The window is resized to `columns` x `rows` (no signal is sent: the
  // terminal is nobody's controlling terminal).
  void Resize(int columns, int rows);
  // Everything sent to the terminal so far, and clears it.
  std::string TakeOutput();
  // Waits until `text` has been sent (up to `timeout_ms`); then takes
  // everything sent so far, or nothing when `text` did not come.
  std::optional<std::string> WaitForOutput(std::string_view text,
                                           int timeout_ms);
  std::size_t bytes_received() const { return total_; }
  // All the bytes sent, once the terminal has been quiet for `quiet`.
  std::size_t BytesOnceQuiet(std::chrono::milliseconds quiet);
  // When the first and the last bytes arrived.
  std::chrono::steady_clock::time_point first_arrival();
  std::chrono::steady_clock::time_point last_arrival();
  // The terminal goes away: its other side is closed.
  void HangUp();

 private:
  void Read();

  int controller_fd_ = -1;
  int terminal_fd_ = -1;
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::string output_;
  std::chrono::steady_clock::time_point first_arrival_{};
  std::chrono::steady_clock::time_point last_arrival_{};
  std::atomic<std::size_t> total_{0};
  std::atomic<bool> stop_{false};
  std::thread reader_;
};

// The write calls this process has made so far, or nullopt where the
// kernel keeps no count. The pseudo-terminal's reader only reads, so a
// device in-process is the one that writes.
std::optional<long long> OwnWriteCalls();

}  // namespace zorvelan::testing
