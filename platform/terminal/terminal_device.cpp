#include "platform/terminal/terminal_device.hpp"

#include "platform/exit_codes.hpp"
#include "platform/local_time.hpp"
#include "platform/program_end.hpp"
#include "platform/terminal/size_notice.hpp"

namespace zorvelan {
namespace {

constexpr std::uint8_t kColourMode = 3;

}  // namespace

TerminalDevice::TerminalDevice(TerminalGuard& guard, Speaker& speaker)
    : guard_(guard),
      speaker_(speaker),
      input_(guard.input_fd(),
             guard.utf8() ? InputEncoding::kUtf8 : InputEncoding::kLatin1,
             guard.WaitMask()),
      screen_(guard),
      size_(guard.input_fd()),
      video_mode_(screen_.depth() == ColourDepth::kMonochrome ? kMonochromeMode
                                                              : kColourMode) {
  // The program finds the alternate screen blank (video_) and the cursor
  // at the top-left.
  static_cast<void>(size_.Follow());
}

TerminalDevice::~TerminalDevice() {
  if (size_.fits() && written_) {
    screen_.Show(video_);
  }
  speaker_.Off();
}

bool TerminalDevice::KeyWaiting() {
  const bool sent = ShowWritten();
  if (!input_.HasKey()) {
    // Polled again with nothing new to see: the program waits for input,
    // as a terminal program should, asleep.
    const bool waits_for_input = quiet_poll_ && !sent && !input_.Unread();
    quiet_poll_ = true;  // unless something comes now
    Await(waits_for_input ? std::nullopt
                          : std::optional(Clock::duration::zero()));
  }
  if (input_.HasKey()) {
    quiet_poll_ = false;
  }
  return input_.HasKey();
}

std::uint8_t TerminalDevice::KeyRead() {
  quiet_poll_ = false;
  ShowWritten();
  while (!input_.HasKey()) {
    Await(std::nullopt);
  }
  return input_.TakeKey();
}

MouseReading TerminalDevice::MouseState() {
  ShowWritten();
  if (!guard_.mouse_reporting()) {
    return MouseReading{};
  }
  Await(Clock::duration::zero());
  return input_.ReadMouse();
}

TimeOfDay TerminalDevice::ClockRead() { return LocalTimeOfDay(); }
CalendarDate TerminalDevice::DateRead() { return LocalDate(); }

void TerminalDevice::Wait(std::uint32_t microseconds) {
  quiet_poll_ = false;
  if (microseconds == 0) {
    return;  // no time passes: a fill without pauses is drawn at once
  }
  const auto since_epoch = [] { return Clock::now().time_since_epoch(); };
  auto deadline = schedule_.Deadline(since_epoch(),
                                     std::chrono::microseconds(microseconds));
  // Time held at the size notice, here or while waiting, is not the wait's.
  auto held_before = held_;
  ShowWritten();
  deadline += held_ - held_before;
  // Keys typed meanwhile are read as they come, so a lone Esc is told from
  // a sequence by its own timing, and kept in order.
  for (auto now = since_epoch(); now < deadline; now = since_epoch()) {
    held_before = held_;
    Await(deadline - now);
    deadline += held_ - held_before;
  }
}

void TerminalDevice::SpeakerOn(std::uint16_t hertz) {
  // The tone goes with what it sounds for, and lasts from when it starts:
  // the time taken to send the screen is not taken from it.
  ShowWritten();
  if (!sounding_) {
    schedule_.StartAfresh();
  }
  sounding_ = true;
  speaker_.On(hertz);
}

void TerminalDevice::SpeakerOff() {
  sounding_ = false;
  speaker_.Off();
}

void TerminalDevice::Bell() {
  // After what was written before it.
  ShowWritten();
  screen_.Bell();
}

void TerminalDevice::RepaintAll() {
  screen_.Forget();
  screen_.Show(video_);
  written_ = false;
}

bool TerminalDevice::ShowWritten() {
  // The size is asked for here too: a wait due already does not sleep, and
  // a terminal that sends no signal for a resize is seen all the same.
  if (size_.Follow()) {
    screen_.Forget();
    written_ = true;
  }
  if (!size_.fits()) {
    AwaitRoom();
  }
  if (!written_) {
    return false;
  }
  written_ = false;
  return screen_.Show(video_);
}

void TerminalDevice::Await(std::optional<Clock::duration> limit) {
  bool ready = input_.Wait(limit);
  CheckSignal();
  const bool taken_again = FollowJobControl();
  // What the terminal had to read before the stop, the shell may have read
  // meanwhile: a look again, at the next wait.
  ready = ready && !taken_again;
  // A resize ends the wait by its signal; a terminal that sends none is
  // seen at the wait's end all the same.
  const bool resized = size_.Follow();
  if (!size_.fits()) {
    // Typed as the window shrank, at a screen already gone.
    if (ready) {
      Dispose(input_.Read(TerminalInput::Disposal::kDrop));
    }
    AwaitRoom();
    return;
  }
  if (resized || taken_again) {
    RepaintAll();
  }
  TakeInput(ready, TerminalInput::Disposal::kKeep);
}

void TerminalDevice::TakeInput(bool ready, TerminalInput::Disposal disposal) {
  if (ready) {
    Dispose(input_.Read(disposal));
  }
  Dispose(input_.Settle(disposal));
}

void TerminalDevice::Dispose(TerminalInput::Outcome outcome) {
  switch (outcome) {
    case TerminalInput::Outcome::kGone:
      CheckSignal();  // a hang-up's signal, when it came first, names the end
      throw ProgramEnd{ProgramEnd::Kind::kTerminated, kExitTerminalGone};
    case TerminalInput::Outcome::kDropped:
      screen_.Bell();
      return;
    case TerminalInput::Outcome::kKept:
      // The program has something new to look at (a mouse report read by
      // a mouse poll counts too): it gets a look before the next sleep.
      quiet_poll_ = false;
      return;
    case TerminalInput::Outcome::kNothing:
      return;
  }
}

void TerminalDevice::AwaitRoom() {
  const auto held_from = Clock::now();
  screen_.ShowNotice(SizeNotice(size_.columns(), size_.rows()));
  while (!size_.fits()) {
    bool ready = input_.Wait(std::nullopt);
    CheckSignal();
    const bool taken_again = FollowJobControl();
    ready = ready && !taken_again;
    const bool resized = size_.Follow();
    if ((resized || taken_again) && !size_.fits()) {
      screen_.ShowNotice(SizeNotice(size_.columns(), size_.rows()));
    }
    const auto disposal = size_.fits() ? TerminalInput::Disposal::kKeep
                                       : TerminalInput::Disposal::kDrop;
    TakeInput(ready, disposal);
  }
  Held(Clock::now() - held_from);
  RepaintAll();
}

bool TerminalDevice::FollowJobControl() {
  switch (guard_.TakeJobControl()) {
    case TerminalGuard::JobControl::kNone:
      return false;
    case TerminalGuard::JobControl::kStop: {
      screen_.GiveBack();
      const auto stopped_from = Clock::now();
      guard_.StopUntilContinued();
      Held(Clock::now() - stopped_from);
      return true;
    }
    case TerminalGuard::JobControl::kContinued:
      // Stopped without a word (SIGSTOP): for how long is not known.
      screen_.GiveBack();
      guard_.TakeAgain();
      return true;
  }
  return false;
}

void TerminalDevice::Held(Clock::duration span) {
  held_ += span;
  schedule_.Postpone(span);
}

void TerminalDevice::CheckSignal() const {
  if (const int signal_number = guard_.CaughtSignal(); signal_number != 0) {
    throw ProgramEnd{ProgramEnd::Kind::kTerminated,
                     kExitSignalBase + signal_number};
  }
}

}  // namespace zorvelan
