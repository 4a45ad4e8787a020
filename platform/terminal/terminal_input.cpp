#include "platform/terminal/terminal_input.hpp"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <ctime>
#include <string_view>

namespace zorvelan {
namespace {

// More than a burst of typing or a paste delivers between two waits; the
// rest is read at the next one.
constexpr std::size_t kReadSize = 4096;

timespec TimespecOf(std::chrono::nanoseconds span) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(span);
  return timespec{static_cast<time_t>(seconds.count()),
                  static_cast<long>((span - seconds).count())};
}

}  // namespace

TerminalInput::TerminalInput(int fd, InputEncoding encoding,
                             const sigset_t* wait_mask)
    : fd_(fd), wait_mask_(wait_mask), decoder_(encoding) {}

bool TerminalInput::Wait(std::optional<Clock::duration> limit) {
  if (decoder_.NeedMore()) {
    const auto settle_in =
        std::max(Clock::duration::zero(),
                 last_input_ + KeyDecoder::kEscapeTimeout - Clock::now());
    limit = limit ? std::min(*limit, settle_in) : settle_in;
  }
  pollfd input{fd_, POLLIN, 0};
  timespec span{};
  if (limit) {
    span = TimespecOf(*limit);
  }
  // A signal (a resize, the end) ends the wait with EINTR: nothing to read.
  return ppoll(&input, 1, limit ? &span : nullptr, wait_mask_) > 0 &&
         input.revents != 0;
}

TerminalInput::Outcome TerminalInput::Read(Disposal disposal) {
  std::array<char, kReadSize> bytes;
  const ssize_t got = read(fd_, bytes.data(), bytes.size());
  if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN)) {
    return Outcome::kGone;  // end of input, or EIO from a hung-up terminal
  }
  if (got < 0) {
    return Outcome::kNothing;
  }
  last_input_ = Clock::now();
  return Take(decoder_.Feed(std::string_view(bytes.data(),
                                             static_cast<std::size_t>(got))),
              disposal);
}

TerminalInput::Outcome TerminalInput::Settle(Disposal disposal) {
  if (!decoder_.NeedMore()) {
    return Outcome::kNothing;
  }
  return Take(
      decoder_.Quiet(std::chrono::duration_cast<std::chrono::milliseconds>(
          Clock::now() - last_input_)),
      disposal);
}

std::uint8_t TerminalInput::TakeKey() {
  const std::uint8_t code = keys_.front();
  keys_.pop_front();
  return code;
}

TerminalInput::Outcome TerminalInput::Take(const DecodedInput& input,
                                           Disposal disposal) {
  if (disposal == Disposal::kKeep) {
    keys_.insert(keys_.end(), input.keys.begin(), input.keys.end());
    for (const MouseReport& report : input.mouse) {
      mouse_.Report(report);
    }
    const bool kept = !input.keys.empty() || !input.mouse.empty();
    return kept ? Outcome::kKept : Outcome::kNothing;
  }
  // A release still counts, so that no button stays held once the program
  // is seen again; a press is a click that nobody aimed.
  bool dropped = !input.keys.empty();
  for (const MouseReport& report : input.mouse) {
    if (report.buttons == 0) {
      mouse_.Report(report);
    } else {
      dropped = true;
    }
  }
  return dropped ? Outcome::kDropped : Outcome::kNothing;
}

}  // namespace zorvelan
