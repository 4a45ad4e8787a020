/*
 * Runs a program in a private tmux server, types at it and reads back what it drew. Session calls
 * become tmux command lines, built by TmuxSession::Tmux and run to their end by RunCommand; the
 * socket name chosen in the constructor ties them to one server. Sending keys does not wait for
 * the program to react, so a test sends, then polls with WaitFor or PollUntil, and only then reads
 * the screen. ColoursAt works on captured text alone and replays its escapes to find the colours
 * of one cell.
 */
#include "tests/terminal/tmux_session.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace zorvelan::testing {
namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(50);

// Each byte takes three characters, two digits and a space, so ESC followed by "[" gives "1b 5b ".
// TmuxSession::Bytes counts on that fixed width.
std::string Hex(std::string_view bytes) {
  std::string hex;
  char pair[4];
  for (const char c : bytes) {
    // Without the cast a negative char would widen to eight digits and be cut off to fit `pair`.
    std::snprintf(pair, sizeof pair, "%02x ", static_cast<unsigned char>(c));
    hex += pair;
  }
  return hex;
}

// Applies one SGR sequence's parameters to `colours`.
void ApplySgr(std::string_view parameters, CellColours& colours) {
  std::vector<std::string> codes;
  std::size_t start = 0;
  // The `<=` keeps an empty last field: "" yields one empty code and "1;" yields "1" and "".
  while (start <= parameters.size()) {
    const std::size_t end =
        std::min(parameters.find(';', start), parameters.size());
    codes.emplace_back(parameters.substr(start, end - start));
    start = end + 1;
  }
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // An empty field counts as 0, so the bare sequence ESC[m resets everything.
    const int code = codes[i].empty() ? 0 : std::stoi(codes[i]);
    if (code == 0) {
      // Codes take effect from left to right: "0;2;97" clears the old state first and ends as
      // faint with foreground 97.
      colours = {};
    } else if ((code >= 30 && code <= 37) || (code >= 90 && code <= 97)) {
      colours.foreground = codes[i];
    } else if ((code >= 40 && code <= 47) || (code >= 100 && code <= 107)) {
      colours.background = codes[i];
    } else if (code == 2) {
      colours.faint = true;
    } else if (code == 22) {
      colours.faint = false;
    } else if (code == 39) {
      colours.foreground.clear();
    } else if (code == 49) {
      colours.background.clear();
    } else if ((code == 38 || code == 48) && i + 1 < codes.size()) {
      // 38;5;n or 38;2;r;g;b: the whole form is the colour.
      const std::size_t count = codes[i + 1] == "5" ? 2 : 4;
      std::string colour = codes[i];
      // The second bound keeps a form that is cut short from reading past the last code.
      for (std::size_t j = 1; j <= count && i + j < codes.size(); ++j) {
        colour += ";" + codes[i + j];
      }
      (code == 38 ? colours.foreground : colours.background) = colour;
      // Steps over the colour's own numbers. In "38;5;2" the last 2 is a palette index and would
      // otherwise turn on faint.
      i += count;
    }
  }
}

}  // namespace

std::optional<CellColours> ColoursAt(std::string_view capture, int column,
                                     int row) {
  // The capture gives only changes of attributes, from cell to cell and
  // from row to row.
  CellColours colours;
  int x = 0;
  int y = 0;
  for (std::size_t i = 0; i < capture.size(); ++i) {
    const auto byte = static_cast<unsigned char>(capture[i]);
    if (byte == 0x1b && i + 1 < capture.size() && capture[i + 1] == '[') {
      // Parameters hold no letters, so the first match is the sequence's final byte. For ESC[2;97m
      // that is the "m", and ApplySgr gets "2;97".
      const std::size_t end = capture.find_first_of(
          "@ABCDEFGHIJKLMNOPQRSTUVWXYZ"
          "abcdefghijklmnopqrstuvwxyz",
          i + 2);
      // The capture ends inside an escape, so no further cell can follow.
      if (end == std::string_view::npos) {
        break;
      }
      if (capture[end] == 'm') {
        ApplySgr(capture.substr(i + 2, end - i - 2), colours);
      }
      i = end;
    } else if (byte == '\n') {
      // The wanted row ended before reaching `column`.
      if (y == row) {
        return std::nullopt;
      }
      ++y;
      x = 0;
    } else if (byte < 0x20 || (byte >= 0x80 && byte < 0xc0)) {
      // Shift In and Out, and the rest of a UTF-8 character: no cell.
    } else {
      // Compared before x moves on, so `colours` is the state in force when this character was
      // drawn.
      if (y == row && x == column) {
        return colours;
      }
      ++x;
    }
  }
  return std::nullopt;
}

// Any failure before the child runs returns the default result, with exit code -1 and no output.
// `argv` must hold at least the program's name. Standard error is not captured.
CommandResult RunCommand(const std::vector<std::string>& argv) {
  CommandResult result;
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) {
    return result;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null",
                                   O_RDONLY, 0);
  // The actions run in the order added, so the write end must be duplicated before it is closed
  // below.
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[1]);
  // The pointers refer to the strings in `argv`, which outlive the spawn; the array must end in a
  // null pointer.
  std::vector<char*> args;
  for (const auto& arg : argv) {
    args.push_back(const_cast<char*>(arg.c_str()));
  }
  args.push_back(nullptr);
  pid_t pid = 0;
  const int spawned =
      posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While the parent holds the write end open, the read loop would never see end of file.
  close(pipe_fds[1]);
  if (spawned != 0) {
    close(pipe_fds[0]);
    return result;
  }
  char buffer[4096];
  // Reads to the end before waiting: a child that had filled the pipe would block, and waitpid
  // would never return.
  for (ssize_t got; (got = read(pipe_fds[0], buffer, sizeof buffer)) > 0;) {
    result.output.append(buffer, static_cast<std::size_t>(got));
  }
  close(pipe_fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal has no exit status and keeps -1.
  if (WIFEXITED(status)) {
    result.exit_code = WEXITSTATUS(status);
  }
  return result;
}

// `command` is built into the shell, hence the sh. The name is pasted in as shell text, so it must
// be a plain word.
bool OnPath(const std::string& program) {
  return RunCommand({"sh", "-c", "command -v " + program}).exit_code == 0;
}

TmuxSession::TmuxSession(const std::string& command, int columns, int rows) {
  // The process id separates test programs running at once, and the counter separates sessions
  // within one, as in "zorvelan-test-4242-0" and "zorvelan-test-4242-1".
  static std::atomic<int> sessions{0};
  socket_ = "zorvelan-test-" + std::to_string(getpid()) + "-" +
            std::to_string(sessions++);
  // Success means that tmux made the session, not that `command` has drawn anything yet.
  started_ =
      Tmux({"new-session", "-d", "-s", "test", "-x", std::to_string(columns),
            "-y", std::to_string(rows), command})
          .exit_code == 0;
}

// Ends the server on this socket only. After Kill it may already be gone, and the failure is
// ignored.
TmuxSession::~TmuxSession() { Tmux({"kill-server"}); }

CommandResult TmuxSession::Tmux(std::vector<std::string> arguments) {
  // -u: UTF-8 whatever the test's locale; -f /dev/null: none of the user's
  // settings.
  // Without TMUX: a test run from inside tmux starts its own server all
  // the same.
  std::vector<std::string> argv = {"env", "-u",    "TMUX", "tmux",     "-u",
                                   "-L",  socket_, "-f",   "/dev/null"};
  // The first -u above belongs to env and the second to tmux. The tmux command comes last, because
  // the server options must stand before it.
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return RunCommand(argv);
}

void TmuxSession::Keys(const std::vector<std::string>& keys) {
  std::vector<std::string> arguments = {"send-keys", "-t", "test"};
  arguments.insert(arguments.end(), keys.begin(), keys.end());
  Tmux(arguments);
}

// With -l nothing is looked up as a key name: "Enter" types five letters.
void TmuxSession::Literal(std::string_view text) {
  Tmux({"send-keys", "-t", "test", "-l", std::string(text)});
}

void TmuxSession::Bytes(std::string_view bytes) {
  std::vector<std::string> arguments = {"send-keys", "-t", "test", "-H"};
  const std::string hex = Hex(bytes);
  // Steps by Hex's three characters and takes the two digits: "1b 5b " gives the arguments "1b"
  // and "5b".
  for (std::size_t i = 0; i + 2 <= hex.size(); i += 3) {
    arguments.push_back(hex.substr(i, 2));
  }
  Tmux(arguments);
}

std::string TmuxSession::Screen() {
  return Tmux({"capture-pane", "-p", "-t", "test"}).output;
}

std::string TmuxSession::ScreenWithAttributes() {
  return Tmux({"capture-pane", "-p", "-e", "-t", "test"}).output;
}

// The result keeps the newline that tmux prints after the message.
std::string TmuxSession::Format(const std::string& format) {
  return Tmux({"display-message", "-p", "-t", "test", format}).output;
}

// Puts all flags in one string, so that a test can compare the state before and after a program as
// a whole.
std::string TmuxSession::Modes() {
  return Format(
      "alternate=#{alternate_on} cursor=#{cursor_flag} "
      "insert=#{insert_flag} keypad=#{keypad_flag} "
      "keypad_cursor=#{keypad_cursor_flag} mouse_any=#{mouse_any_flag} "
      "mouse_button=#{mouse_button_flag} mouse_all=#{mouse_all_flag} "
      "mouse_standard=#{mouse_standard_flag} mouse_sgr=#{mouse_sgr_flag} "
      "mouse_utf8=#{mouse_utf8_flag} origin=#{origin_flag} "
      "wrap=#{wrap_flag}");
}

void TmuxSession::Resize(int columns, int rows) {
  Tmux({"resize-window", "-t", "test", "-x", std::to_string(columns), "-y",
        std::to_string(rows)});
}

void TmuxSession::Kill() { Tmux({"kill-session", "-t", "test"}); }

// Takes a new capture at each poll. Rows are separated by newlines, so `text` must fit within one
// row to be found.
bool TmuxSession::WaitFor(std::string_view text,
                          std::chrono::milliseconds timeout) {
  return PollUntil([&] { return Screen().find(text) != std::string::npos; },
                   timeout);
}

// A failed capture is empty text and so counts as gone too.
bool TmuxSession::WaitForGone(std::string_view text,
                              std::chrono::milliseconds timeout) {
  return PollUntil([&] { return Screen().find(text) == std::string::npos; },
                   timeout);
}

// Asks before it looks at the clock, so a zero timeout still gets one try. With 120 ms and quick
// answers it asks at about 0, 50, 100 and 150 ms, then gives up.
bool PollUntil(const std::function<bool()>& done,
               std::chrono::milliseconds timeout) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= until) {
      return false;
    }
    std::this_thread::sleep_for(kPollInterval);
  }
  return true;
}

std::string WhyProgramCannotRun(const std::string& binary) {
  if (binary.empty() || !std::filesystem::exists(binary)) {
    return "the zorvelan executable is not built yet";
  }
  if (!OnPath("tmux")) {
    return "tmux is not installed (scripts/install-deps adds it)";
  }
  return {};
}

std::filesystem::path MakeScratchFolder(const std::string& prefix) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  // mkdtemp writes the chosen name over the X's in place, so `pattern` must be writable and
  // afterwards holds the real path. An empty path means failure.
  if (mkdtemp(pattern.data()) == nullptr) {
    return {};
  }
  return pattern;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace zorvelan::testing
