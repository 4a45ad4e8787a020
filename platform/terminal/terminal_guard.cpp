#include "platform/terminal/terminal_guard.hpp"

#include <fcntl.h>
#include <langinfo.h>
#include <pthread.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/device.hpp"
#include "platform/speaker.hpp"
#include "platform/terminal/curses_include.hpp"
#include "platform/terminal/terminfo_lookup.hpp"

namespace zorvelan {
namespace {

// The one piece of mutable state outside an object: the termination signal
// caught, for the device to act on at its next call.
std::atomic<int> caught_signal{0};
static_assert(std::atomic<int>::is_always_lock_free);

// Job control asked for since the device last looked: bits of kStopAsked
// and kContinued.
std::atomic<int> job_control{0};
constexpr int kStopAsked = 1;
constexpr int kContinued = 2;

// The speaker a crash must silence, in the handler's reach like the flag.
std::atomic<Speaker*> crash_speaker{nullptr};
static_assert(std::atomic<Speaker*>::is_always_lock_free);

// The terminal modes found at the start, for a crash to put back: written
// before the fatal-signal handlers are installed and left alone while they
// are, so that the handler reads a settled copy. The descriptor is -1 when
// there is nothing to put back.
termios crash_modes{};
std::atomic<int> crash_modes_fd{-1};
static_assert(std::atomic<int>::is_always_lock_free);

constexpr std::array<int, 4> kTerminationSignals = {SIGTERM, SIGHUP, SIGINT,
                                                    SIGQUIT};
constexpr std::array<int, 5> kFatalSignals = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE,
                                              SIGILL};
constexpr std::array<int, 2> kJobControlSignals = {SIGTSTP, SIGCONT};

// Button-event tracking (presses, releases and motion while a button is
// held) with SGR reports. Written by hand: terminfo's XM for xterm asks for
// presses and releases only (mode 1000), and ncurses decodes reports only
// with its keypad mode on, which would hand key decoding to terminfo.
constexpr std::string_view kMouseOn = "\x1b[?1002h\x1b[?1006h";
constexpr std::string_view kMouseOff = "\x1b[?1006l\x1b[?1002l";

// The start of the line below the program's rows, scrolling when the
// terminal has no more: the start of its last row, then a new line.
constexpr std::string_view kBelowThePicture = "\x1b[25;1H\r\n";
static_assert(kRows == 25);

// What a dying program can still give back, in sequences every terminal we
// serve knows: mouse reports off, plain attributes, the default cursor
// shape, the cursor shown, the normal screen.
constexpr std::string_view kEmergencyRestore =
    "\x1b[?1006l\x1b[?1002l\x1b[0m\x1b[0 q\x1b[?25h\x1b[?1049l\r\n";

void CatchTermination(int signal_number) { caught_signal.store(signal_number); }
void CatchStop(int) { job_control.fetch_or(kStopAsked); }
void CatchContinue(int) { job_control.fetch_or(kContinued); }

// Async-signal-safe: write, tcsetattr and the speaker's silencing only.
// The modes go back exactly as the user had them, as on a normal exit.
void EmergencyRestore(int signal_number) {
  const ssize_t written =
      write(STDOUT_FILENO, kEmergencyRestore.data(), kEmergencyRestore.size());
  static_cast<void>(written);
  if (const int fd = crash_modes_fd.load(); fd >= 0) {
    tcsetattr(fd, TCSANOW, &crash_modes);
  }
  // No tone left sounding: the speaker's silencing is async-signal-safe too.
  if (Speaker* speaker = crash_speaker.load()) {
    speaker->SilenceForExit();
  }
  // The handler was installed to run once: the signal now does what it
  // would have done, core dump included.
  raise(signal_number);
}

bool NoColorAsked() {
  const char* no_color = std::getenv("NO_COLOR");
  return no_color != nullptr && no_color[0] != '\0';
}

}  // namespace

TerminalGuard::Opened TerminalGuard::Open(const Options& options) {
  Opened opened;
  opened.guard = std::make_unique<TerminalGuard>(PrivateKey{});
  opened.error = opened.guard->SetUp(options);
  if (!opened.error.empty()) {
    opened.guard.reset();  // undoes the steps taken so far
  }
  return opened;
}

std::string TerminalGuard::SetUp(const Options& options) {
  input_fd_ = options.input_fd;
  output_fd_ = options.output_fd;

  termios saved_modes;
  if (tcgetattr(options.input_fd, &saved_modes) != 0) {
    return "la entrada no es un terminal";
  }
  OnExit([fd = options.input_fd, saved_modes] {
    tcsetattr(fd, TCSADRAIN, &saved_modes);
  });
  crash_modes = saved_modes;
  crash_modes_fd.store(options.input_fd);
  OnExit([] { crash_modes_fd.store(-1); });

  // Only the character type: numbers keep their decimal point.
  const std::string old_locale = std::setlocale(LC_CTYPE, nullptr);
  if (std::setlocale(LC_CTYPE, "") == nullptr) {
    std::setlocale(LC_CTYPE, "C");
  }
  OnExit([old_locale] { std::setlocale(LC_CTYPE, old_locale.c_str()); });
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;

  if (options.catch_signals && !CatchSignals()) {
    return "no se pudieron atender las señales";
  }

  // ncurses gets its own handles on the terminal, closed on the way out.
  FILE* in = fdopen(fcntl(options.input_fd, F_DUPFD_CLOEXEC, 0), "r");
  if (in == nullptr) {
    return "no se pudo abrir el terminal";
  }
  OnExit([in] { std::fclose(in); });
  FILE* out = fdopen(fcntl(options.output_fd, F_DUPFD_CLOEXEC, 0), "w");
  if (out == nullptr) {
    return "no se pudo abrir el terminal";
  }
  OnExit([out] { std::fclose(out); });

  const char* type =
      options.terminal_type.empty() ? nullptr : options.terminal_type.c_str();
  const char* term = type != nullptr ? type : std::getenv("TERM");
  const std::string unusable = std::string("el terminal \"") +
                               (term != nullptr ? term : "") +
                               "\" no se conoce o no sirve: revise TERM";
  // An unknown type is refused before ncurses keeps any settings for the
  // screen to come (newterm failing would leave them behind).
  if (!TerminalTypeKnown(type, options.output_fd)) {
    return unusable;
  }
  // The terminal's own size, even where LINES and COLUMNS are exported.
  use_tioctl(TRUE);
  SCREEN* screen = newterm(type, out, in);
  if (screen == nullptr) {
    return unusable;
  }
  // Leaves the alternate screen, shows the cursor and puts back the modes
  // ncurses found.
  OnExit([this, screen] {
    endwin();
    if (!alternate_screen_) {
      // The program's last picture stays: the shell goes on below it, not
      // over its last row (where endwin left the cursor, in a terminal of
      // 25 rows).
      Write(kBelowThePicture);
    }
    delscreen(screen);
  });
  // A terminal that cannot place its cursor (TERM=dumb) cannot show cells.
  if (!CapabilityUsable(tigetstr("cup"))) {
    return unusable;
  }
  alternate_screen_ = CapabilityUsable(tigetstr("smcup"));

  raw();  // Ctrl-C, Ctrl-Z, Ctrl-S and Ctrl-Q are keys
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, FALSE);  // the key decoder reads the terminal's bytes
  meta(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  typeahead(-1);  // a frame is sent whole even with keys waiting
  leaveok(stdscr, FALSE);
  scrollok(stdscr, FALSE);

  if (!NoColorAsked() && has_colors() && start_color() == OK && COLORS >= 8) {
    colour_depth_ = COLORS >= 16 ? ColourDepth::kSixteen : ColourDepth::kEight;
  }

  if (CapabilityUsable(tigetstr("kmous"))) {
    Send(kMouseOn);
    OnExit([this] { Send(kMouseOff); });
    mouse_reporting_ = true;
  }
  return {};
}

bool TerminalGuard::CatchSignals() {
  caught_signal.store(0);
  struct sigaction termination {};
  termination.sa_handler = CatchTermination;
  sigemptyset(&termination.sa_mask);
  struct sigaction fatal {};
  fatal.sa_handler = EmergencyRestore;
  sigemptyset(&fatal.sa_mask);
  fatal.sa_flags = SA_RESETHAND | SA_NODEFER;
  // Ctrl-Z is a key (the terminal is in raw mode); a stop sent from
  // outside gives the terminal back before the process stops.
  struct sigaction stop {};
  stop.sa_handler = CatchStop;
  sigemptyset(&stop.sa_mask);
  struct sigaction resume {};
  resume.sa_handler = CatchContinue;
  sigemptyset(&resume.sa_mask);

  const auto install = [this](int signal_number,
                              const struct sigaction& action) {
    struct sigaction old {};
    if (sigaction(signal_number, &action, &old) != 0) {
      return false;
    }
    OnExit([signal_number, old] { sigaction(signal_number, &old, nullptr); });
    return true;
  };
  job_control.store(0);
  bool installed = install(SIGTSTP, stop) && install(SIGCONT, resume);
  for (const int signal_number : kTerminationSignals) {
    installed = installed && install(signal_number, termination);
  }
  for (const int signal_number : kFatalSignals) {
    installed = installed && install(signal_number, fatal);
  }
  if (!installed) {
    return false;
  }
  // Blocked after the handlers are in place, and unblocked before they go,
  // so that a signal still pending at the end meets our handler. A resize
  // (ncurses's own handler) and job control are let in only while waiting
  // too, so that neither can come between a look at the size or the flags
  // and a wait for keys.
  sigset_t wait_signals;
  sigemptyset(&wait_signals);
  for (const int signal_number : kTerminationSignals) {
    sigaddset(&wait_signals, signal_number);
  }
  for (const int signal_number : kJobControlSignals) {
    sigaddset(&wait_signals, signal_number);
  }
  sigaddset(&wait_signals, SIGWINCH);
  sigset_t old_mask;
  if (pthread_sigmask(SIG_BLOCK, &wait_signals, &old_mask) != 0) {
    return false;
  }
  OnExit([old_mask] { pthread_sigmask(SIG_SETMASK, &old_mask, nullptr); });
  wait_mask_ = old_mask;
  for (const int signal_number : kTerminationSignals) {
    sigdelset(&wait_mask_, signal_number);
  }
  for (const int signal_number : kJobControlSignals) {
    sigdelset(&wait_mask_, signal_number);
  }
  sigdelset(&wait_mask_, SIGWINCH);
  signals_caught_ = true;
  return true;
}

TerminalGuard::~TerminalGuard() {
  while (!undo_.empty()) {
    undo_.back()();
    undo_.pop_back();
  }
}

void TerminalGuard::Send(std::string_view sequence) const {
  doupdate();  // flushes what ncurses has queued
  Write(sequence);
}

void TerminalGuard::Write(std::string_view sequence) const {
  while (!sequence.empty()) {
    const ssize_t written = write(output_fd_, sequence.data(), sequence.size());
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return;  // the terminal has gone: nothing more to give back
    }
    sequence.remove_prefix(static_cast<std::size_t>(written));
  }
}

int TerminalGuard::CaughtSignal() const { return caught_signal.load(); }

TerminalGuard::JobControl TerminalGuard::TakeJobControl() {
  if (!signals_caught_) {
    return JobControl::kNone;
  }
  const int asked = job_control.exchange(0);
  if ((asked & kStopAsked) != 0) {
    return JobControl::kStop;  // a continue with it is the stop's end
  }
  return (asked & kContinued) != 0 ? JobControl::kContinued : JobControl::kNone;
}

void TerminalGuard::StopUntilContinued() {
  GiveBack();
  // SIGSTOP rather than SIGTSTP again: it stops the process even where the
  // kernel would drop a SIGTSTP (a process group without a shell's job
  // control, as under a script).
  raise(SIGSTOP);
  // The continue that ended the stop is this stop's own: taken here, so
  // that it does not set the terminal up a second time.
  sigset_t continued;
  sigemptyset(&continued);
  sigaddset(&continued, SIGCONT);
  const timespec no_wait{};
  static_cast<void>(sigtimedwait(&continued, nullptr, &no_wait));
  job_control.fetch_and(~kContinued);
  TakeBack();
}

void TerminalGuard::TakeAgain() {
  GiveBack();
  TakeBack();
}

void TerminalGuard::GiveBack() {
  if (mouse_reporting_) {
    Send(kMouseOff);
  }
  endwin();  // the shell's modes, the normal screen, the cursor shown
}

void TerminalGuard::TakeBack() {
  // ncurses sets its modes and its screen up again at the first update
  // after endwin.
  doupdate();
  if (mouse_reporting_) {
    Send(kMouseOn);
  }
}

void TerminalGuard::SilenceOnCrash(Speaker* speaker) {
  crash_speaker.store(speaker);
  OnExit([] { crash_speaker.store(nullptr); });
}

}  // namespace zorvelan
