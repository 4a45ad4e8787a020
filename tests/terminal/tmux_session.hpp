// SPDX-License-Identifier: GPL-3.0-or-later
// A real terminal for end-to-end tests: a detached tmux server on a socket
// of its own, one session of a chosen size, keys sent with send-keys and
// the screen read with capture-pane. Needs no terminal of its own, so it
// runs in CI.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zorvelan::testing {

struct CommandResult {
  int exit_code = -1;  // -1: did not run or was killed
  std::string output;  // standard output
};

// Runs `argv` (found on PATH) with standard input from /dev/null.
CommandResult RunCommand(const std::vector<std::string>& argv);

// Whether `program` is on PATH.
bool OnPath(const std::string& program);

// Asks `done` every 50 ms until it says yes or `timeout` has passed;
// whether it said yes.
bool PollUntil(const std::function<bool()>& done,
               std::chrono::milliseconds timeout);

// Why the built program at `binary` cannot be run in tmux here (not built,
// no tmux), or empty when it can.
std::string WhyProgramCannotRun(const std::string& binary);

// A new empty folder under the temporary directory, named from `prefix`.
std::filesystem::path MakeScratchFolder(const std::string& prefix);

// A whole file's text; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

// The colours of one cell as SGR parameters ("97", "38;5;208"), empty for
// the terminal's default.
struct CellColours {
  std::string foreground;
  std::string background;
  bool faint = false;  // SGR 2
  bool operator==(const CellColours&) const = default;
};

inline void PrintTo(const CellColours& colours, std::ostream* os) {
  *os << "{\"" << colours.foreground << "\", \"" << colours.background << "\""
      << (colours.faint ? ", faint" : "") << "}";
}

// The colours of the cell at `column`, `row` (from 0) of a capture with
// attributes (ScreenWithAttributes), or nullopt past the end of its row.
std::optional<CellColours> ColoursAt(std::string_view capture, int column,
                                     int row);

class TmuxSession {
 public:
  // Starts a server and a session of `columns` x `rows` running the shell
  // command `command`.
  TmuxSession(const std::string& command, int columns, int rows);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  bool started() const { return started_; }

  // tmux key names ("Enter", "F1", "NPage", "C-c") or literal text.
  void Keys(const std::vector<std::string>& keys);
  void Literal(std::string_view text);
  // Raw bytes, as the terminal would send them for the mouse.
  void Bytes(std::string_view bytes);

  // The pane as text, and with its colours and attributes as escapes.
  std::string Screen();
  std::string ScreenWithAttributes();
  // A tmux format about the pane, e.g. "#{alternate_on}".
  std::string Format(const std::string& format);
  // The pane's terminal modes that a program could leave changed.
  std::string Modes();

  void Resize(int columns, int rows);
  void Kill();

  // Polls the screen until it shows `text`.
  bool WaitFor(std::string_view text, std::chrono::milliseconds timeout);
  bool WaitForGone(std::string_view text, std::chrono::milliseconds timeout);

 private:
  CommandResult Tmux(std::vector<std::string> arguments);

  std::string socket_;
  bool started_ = false;
};

}  // namespace zorvelan::testing
