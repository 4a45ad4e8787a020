// SPDX-License-Identifier: GPL-3.0-or-later
// The one owner of the real terminal. Each mode it turns on registers the
// step that undoes it, and the steps run in reverse when the guard goes: a
// setup that fails halfway undoes only what it did, and every way out of the
// program gives the terminal back as it was. Termination signals only set a
// flag that the device checks, so the program still leaves through here;
// fatal signals get an emergency restore before the process dies. Job
// control works the same way: a stop asked for (SIGTSTP) and a continue
// (SIGCONT) set flags, and the device gives the terminal back and takes it
// again through here.
#pragma once

#include <signal.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/cell_look.hpp"

namespace zorvelan {

class Speaker;

class TerminalGuard {
  struct PrivateKey {};

 public:
  struct Options {
    // The terminal type; empty takes TERM.
    std::string terminal_type;
    // On for the program's own terminal on standard input and output;
    // off for a terminal opened beside it (the benchmarks' pseudo-terminal).
    bool catch_signals = true;
    int input_fd = 0;
    int output_fd = 1;
  };

  struct Opened {
    std::unique_ptr<TerminalGuard> guard;  // empty when the setup failed
    std::string error;                     // why, in Spanish
  };

  [[nodiscard]] static Opened Open(const Options& options);

  explicit TerminalGuard(PrivateKey) {}
  ~TerminalGuard();
  TerminalGuard(const TerminalGuard&) = delete;
  TerminalGuard& operator=(const TerminalGuard&) = delete;

  // A mode turned on later (the cursor's shape) registers its undo here; it
  // runs before the setup's own steps are undone.
  void OnExit(std::function<void()> undo) { undo_.push_back(std::move(undo)); }

  // Sends `sequence` to the terminal after everything ncurses has queued:
  // for the modes ncurses has no call for. (ncurses's putp goes through
  // standard output's own buffer, which would send it late.)
  void Send(std::string_view sequence) const;

  // The termination signal caught since the setup (SIGTERM, SIGHUP, SIGINT
  // or SIGQUIT), or 0.
  [[nodiscard]] int CaughtSignal() const;

  // What job control asked for since the last look: a stop (SIGTSTP, from
  // outside: Ctrl-Z is a key), or nothing but a continue (SIGCONT after a
  // SIGSTOP, which cannot be caught).
  enum class JobControl { kNone, kStop, kContinued };
  [[nodiscard]] JobControl TakeJobControl();
  // Gives the terminal back as the program found it (its modes, the normal
  // screen, no mouse reports), stops the process, and once it is continued
  // takes the terminal again. What the terminal showed is lost.
  void StopUntilContinued();
  // Takes the terminal again after a stop it did not see coming: the shell
  // may have set its own modes meanwhile, and drawn over the screen.
  void TakeAgain();

  // The speaker that a crash silences before the process dies, or nullptr;
  // kept until the guard goes. Its SilenceForExit is async-signal-safe.
  void SilenceOnCrash(Speaker* speaker);

  // The signal mask to wait for input with, or nullptr. The termination
  // signals, job control's and SIGWINCH are blocked at all other times, so
  // that none can slip in between the device's look at the flags or the
  // size and its wait: they come in only while it waits, and end the wait.
  [[nodiscard]] const sigset_t* WaitMask() const {
    return signals_caught_ ? &wait_mask_ : nullptr;
  }

  [[nodiscard]] int input_fd() const { return input_fd_; }
  [[nodiscard]] bool utf8() const { return utf8_; }
  [[nodiscard]] bool mouse_reporting() const { return mouse_reporting_; }
  // Without an alternate screen (TERM=vt100), the program's last picture
  // stays on the terminal once it has ended.
  [[nodiscard]] bool alternate_screen() const { return alternate_screen_; }
  [[nodiscard]] ColourDepth colour_depth() const { return colour_depth_; }

 private:
  // The setup's steps, each registering its undo once done; returns why
  // one failed, or nothing.
  std::string SetUp(const Options& options);
  [[nodiscard]] bool CatchSignals();
  // The terminal's modes back as they were, and then the program's again;
  // the setup's steps that a stop undoes, in the same order.
  void GiveBack();
  void TakeBack();
  // Writes `sequence` as it is, with nothing of ncurses's before it.
  void Write(std::string_view sequence) const;

  std::vector<std::function<void()>> undo_;
  int input_fd_ = 0;
  int output_fd_ = 1;
  bool utf8_ = false;
  bool mouse_reporting_ = false;
  // Until the setup has seen the terminal's capabilities, nothing is left
  // on it.
  bool alternate_screen_ = true;
  bool signals_caught_ = false;
  sigset_t wait_mask_{};
  ColourDepth colour_depth_ = ColourDepth::kMonochrome;
};

}  // namespace zorvelan
