#include "platform/terminal/terminal_device.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <ctime>
#include <cwchar>

#include "platform/local_time.hpp"
#include "platform/program_end.hpp"
#include "platform/terminal/curses_include.hpp"
#include "platform/terminal/size_notice.hpp"

namespace zorvelan {
namespace {

constexpr std::uint8_t kColourMode = 3;
constexpr std::uint8_t kStartAttribute = 0x07;
constexpr std::uint8_t kCursorOff = 0x20;
constexpr int kColoursPerPair = 16;
constexpr int kSignalExitBase = 128;
// DECSCUSR styles: the PC's cursor blinks.
constexpr int kBlinkingBlock = 1;
constexpr int kBlinkingUnderline = 3;
// The terminal's own cursor style, where terminfo gives no Se.
constexpr const char* kDefaultCursorStyle = "\x1b[0 q";

bool Usable(const char* capability) {
  return capability != nullptr && capability != reinterpret_cast<char*>(-1);
}

// The locale's character set can show `code_point` in one column.
bool LocaleShows(char32_t code_point) {
  const auto wide = static_cast<wchar_t>(code_point);
  std::mbstate_t state{};
  char bytes[MB_LEN_MAX];
  return std::wcrtomb(bytes, wide, &state) != static_cast<std::size_t>(-1) &&
         wcwidth(wide) == 1;
}

timespec TimespecOf(std::chrono::nanoseconds span) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(span);
  return timespec{static_cast<time_t>(seconds.count()),
                  static_cast<long>((span - seconds).count())};
}

}  // namespace

TerminalDevice::TerminalDevice(TerminalGuard& guard, Speaker& speaker)
    : guard_(guard),
      speaker_(speaker),
      depth_(guard.colour_depth()),
      decoder_(guard.utf8() ? InputEncoding::kUtf8 : InputEncoding::kLatin1),
      video_mode_(depth_ == ColourDepth::kMonochrome ? kMonochromeMode
                                                     : kColourMode) {
  // The alternate screen starts blank: the program finds spaces in light
  // grey on black and the cursor at the top-left.
  for (int i = 0; i < kVideoBytes; i += 2) {
    video_[i] = ' ';
    video_[i + 1] = kStartAttribute;
  }
  for (int code = 0; code < 256; ++code) {
    const auto byte = static_cast<std::uint8_t>(code);
    glyphs_[code] = GlyphFor(byte, guard.utf8(),
                             !guard.utf8() && LocaleShows(UnicodeGlyph(byte)));
  }
  if (const char* style = tigetstr("Ss"); Usable(style)) {
    set_cursor_style_ = style;
  }
  getmaxyx(stdscr, rows_, columns_);
  fits_ = columns_ >= kColumns && rows_ >= kRows;
  if (fits_) {
    Draw();
  }
}

TerminalDevice::~TerminalDevice() { speaker_.Off(); }

VideoPage& TerminalDevice::Video() {
  CheckSignal();
  return video_;
}

void TerminalDevice::Present() {
  CheckSignal();
  if (!fits_) {
    WaitForRoom();
  }
  Draw();
}

std::uint8_t TerminalDevice::VideoModeByte() const {
  CheckSignal();
  return video_mode_;
}

void TerminalDevice::SetVideoModeByte(std::uint8_t mode) {
  CheckSignal();
  video_mode_ = mode;
}

CursorPlace TerminalDevice::CursorAtStart() const {
  CheckSignal();
  return CursorPlace{1, 1};
}

void TerminalDevice::PlaceCursor(CursorPlace place) {
  CheckSignal();
  cursor_ = place;
  // A hidden cursor is moved with the next frame; a visible one now.
  if (fits_ && cursor_shown_ != CursorLook::kHidden) {
    wmove(stdscr, cursor_.row - 1, cursor_.column - 1);
    Flush();
  }
}

void TerminalDevice::SetCursorLines(std::uint8_t start, std::uint8_t end) {
  CheckSignal();
  cursor_start_ = start;
  cursor_end_ = end;
  if (fits_) {
    ShowCursor();
    Flush();
  }
}

bool TerminalDevice::KeyWaiting() {
  CheckSignal();
  if (!fits_) {
    WaitForRoom();
  }
  if (keys_.empty()) {
    Service(kPollWait);
    Settle();
  }
  return !keys_.empty();
}

std::uint8_t TerminalDevice::KeyRead() {
  for (;;) {
    CheckSignal();
    if (!fits_) {
      WaitForRoom();
    }
    if (!keys_.empty()) {
      const std::uint8_t code = keys_.front();
      keys_.pop_front();
      return code;
    }
    Service(std::nullopt);
    Settle();
  }
}

void TerminalDevice::MouseReset() { CheckSignal(); }

void TerminalDevice::MousePointer(bool) {
  // The terminal draws its own pointer.
  CheckSignal();
}

MouseReading TerminalDevice::MouseState() {
  CheckSignal();
  if (!guard_.mouse_reporting()) {
    return MouseReading{};
  }
  Service(Clock::duration::zero());
  Settle();
  return mouse_.Read();
}

TimeOfDay TerminalDevice::ClockRead() {
  CheckSignal();
  return LocalTimeOfDay();
}

void TerminalDevice::Wait(std::uint32_t microseconds) {
  CheckSignal();
  if (!fits_) {
    WaitForRoom();
  }
  const auto since_epoch = [] { return Clock::now().time_since_epoch(); };
  auto deadline = schedule_.Deadline(since_epoch(),
                                     std::chrono::microseconds(microseconds));
  // Keys typed meanwhile are read as they come, so a lone Esc is told from
  // a sequence by its own timing, and kept in order.
  for (auto now = since_epoch(); now < deadline; now = since_epoch()) {
    const auto stopped_before = stopped_;
    Service(deadline - now);
    Settle();
    deadline += stopped_ - stopped_before;
  }
}

void TerminalDevice::SpeakerOn(std::uint16_t hertz) {
  CheckSignal();
  speaker_.On(hertz);
}

void TerminalDevice::SpeakerOff() {
  CheckSignal();
  speaker_.Off();
}

void TerminalDevice::Bell() {
  CheckSignal();
  beep();
}

void TerminalDevice::RepaintAll() {
  werase(stdscr);
  shown_.Forget();
  clearok(curscr, TRUE);
  Draw();
}

void TerminalDevice::CheckSignal() const {
  if (const int signal_number = guard_.CaughtSignal(); signal_number != 0) {
    throw ProgramEnd{ProgramEnd::Kind::kTerminated,
                     kSignalExitBase + signal_number};
  }
}

void TerminalDevice::TerminalGone() const {
  CheckSignal();  // a hang-up's signal, when it came first, names the end
  throw ProgramEnd{ProgramEnd::Kind::kTerminated, kTerminalGoneExitCode};
}

void TerminalDevice::Service(std::optional<Clock::duration> limit) {
  if (decoder_.NeedMore()) {
    // Wake up in time to settle a lone Esc.
    const auto settle_in =
        std::max(Clock::duration::zero(),
                 last_input_ + KeyDecoder::kEscapeTimeout - Clock::now());
    limit = limit ? std::min(*limit, settle_in) : settle_in;
  }
  pollfd input{guard_.input_fd(), POLLIN, 0};
  timespec span{};
  if (limit) {
    span = TimespecOf(*limit);
  }
  const int ready =
      ppoll(&input, 1, limit ? &span : nullptr, guard_.WaitMask());
  Drain(ready > 0 ? input.revents : 0);
  if (decoder_.NeedMore()) {
    Deliver(
        decoder_.Quiet(std::chrono::duration_cast<std::chrono::milliseconds>(
            Clock::now() - last_input_)));
  }
}

void TerminalDevice::Drain(short poll_events) {
  std::string bytes;
  bool answered = false;
  for (int c = wgetch(stdscr); c != ERR; c = wgetch(stdscr)) {
    answered = true;
    if (c >= 0 && c <= UCHAR_MAX) {
      bytes.push_back(static_cast<char>(c));
    }
    // KEY_RESIZE: ncurses has taken the new size; Settle acts on it.
  }
  if (!answered && poll_events != 0) {
    // The terminal said there was something, yet ncurses read nothing: it
    // hung up, or its input ended. One read of our own tells which.
    if (poll_events & (POLLHUP | POLLERR | POLLNVAL)) {
      TerminalGone();
    }
    char byte = 0;
    const ssize_t got = read(guard_.input_fd(), &byte, 1);
    if (got == 1) {
      bytes.push_back(byte);
    } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
      TerminalGone();
    }
  }
  if (!bytes.empty()) {
    last_input_ = Clock::now();
    Deliver(decoder_.Feed(bytes));
  }
}

void TerminalDevice::Deliver(const DecodedInput& input) {
  keys_.insert(keys_.end(), input.keys.begin(), input.keys.end());
  for (const MouseReport& report : input.mouse) {
    mouse_.Report(report);
  }
}

void TerminalDevice::Settle() {
  CheckSignal();
  CheckSize();
}

void TerminalDevice::CheckSize() {
  int rows = 0;
  int columns = 0;
  getmaxyx(stdscr, rows, columns);
  if (rows == rows_ && columns == columns_) {
    return;
  }
  rows_ = rows;
  columns_ = columns;
  fits_ = columns_ >= kColumns && rows_ >= kRows;
  if (fits_) {
    RepaintAll();
  } else {
    WaitForRoom();
  }
}

void TerminalDevice::WaitForRoom() {
  const auto stopped_at = Clock::now();
  while (!fits_) {
    ShowSizeNotice();
    Service(std::nullopt);
    CheckSignal();
    getmaxyx(stdscr, rows_, columns_);
    fits_ = columns_ >= kColumns && rows_ >= kRows;
  }
  const auto stopped = Clock::now() - stopped_at;
  stopped_ += stopped;
  schedule_.Postpone(stopped);
  RepaintAll();
}

void TerminalDevice::ShowSizeNotice() {
  werase(stdscr);
  const auto lines = SizeNotice(columns_, rows_);
  for (int row = 0; row < rows_ && row < static_cast<int>(lines.size());
       ++row) {
    int column = 0;
    for (const char c : lines[row]) {
      const TerminalGlyph& glyph = glyphs_[static_cast<std::uint8_t>(c)];
      if (glyph.line_drawing != 0) {
        mvwaddch(stdscr, row, column, NCURSES_ACS(glyph.line_drawing));
      } else {
        const wchar_t text[2] = {static_cast<wchar_t>(glyph.code_point), 0};
        mvwaddnwstr(stdscr, row, column, text, 1);
      }
      ++column;
    }
  }
  curs_set(0);
  cursor_shown_ = CursorLook::kHidden;
  Flush();
}

void TerminalDevice::Draw() {
  for (const int cell : shown_.Changes(video_)) {
    DrawCell(cell);
  }
  shown_.Shown(video_);
  ShowCursor();
  Flush();
  // The update may have found the terminal resized.
  CheckSize();
}

void TerminalDevice::DrawCell(int cell) {
  const std::uint8_t code = video_[2 * cell];
  const std::uint8_t attribute = video_[2 * cell + 1];
  const CellLook look = LookOf(attribute, depth_);
  attr_t attributes = A_NORMAL;
  if (look.bold) {
    attributes |= A_BOLD;
  }
  if (look.blink) {
    attributes |= A_BLINK;
  }
  if (look.underline) {
    attributes |= A_UNDERLINE;
  }
  if (look.reverse) {
    attributes |= A_REVERSE;
  }
  const short pair = depth_ == ColourDepth::kMonochrome
                         ? 0
                         : PairFor(look.foreground, look.background);
  const int row = cell / kColumns;
  const int column = cell % kColumns;
  const TerminalGlyph glyph = look.hidden ? TerminalGlyph{} : glyphs_[code];
  if (glyph.line_drawing != 0) {
    mvwaddch(stdscr, row, column,
             NCURSES_ACS(glyph.line_drawing) | attributes | COLOR_PAIR(pair));
    return;
  }
  const wchar_t text[2] = {static_cast<wchar_t>(glyph.code_point), 0};
  cchar_t drawn;
  setcchar(&drawn, text, attributes, pair, nullptr);
  // At the bottom-right corner ncurses reports that the cursor cannot go
  // on; the cell is drawn all the same.
  mvwadd_wch(stdscr, row, column, &drawn);
}

void TerminalDevice::Flush() {
  wnoutrefresh(stdscr);
  doupdate();
  if (!pending_style_.empty()) {
    guard_.Send(pending_style_);
    pending_style_.clear();
  }
}

short TerminalDevice::PairFor(int foreground, int background) {
  short& pair = pairs_[foreground * kColoursPerPair + background];
  if (pair == 0 && next_pair_ < COLOR_PAIRS &&
      init_pair(next_pair_, static_cast<short>(foreground),
                static_cast<short>(background)) == OK) {
    pair = next_pair_++;
  }
  return pair;
}

TerminalDevice::CursorLook TerminalDevice::WantedCursor() const {
  if (cursor_start_ & kCursorOff) {
    return CursorLook::kHidden;
  }
  // The "G" lines start at the top of the cell; the "P" lines are its
  // bottom two.
  return cursor_start_ <= cursor_end_ / 2 ? CursorLook::kBlock
                                          : CursorLook::kUnderline;
}

void TerminalDevice::ShowCursor() {
  const CursorLook wanted = WantedCursor();
  if (wanted == CursorLook::kHidden) {
    if (cursor_shown_ != CursorLook::kHidden) {
      curs_set(0);
    }
  } else {
    if (cursor_shown_ == CursorLook::kHidden) {
      curs_set(1);
    }
    // Showing the cursor again may have reset its style (xterm's cnorm
    // stops the blinking), so the style goes with it.
    if (!set_cursor_style_.empty() &&
        (shape_sent_ != wanted || cursor_shown_ == CursorLook::kHidden)) {
      if (!shape_sent_) {
        // Put the terminal's own style back on the way out.
        const char* reset = tigetstr("Se");
        guard_.OnExit(
            [&guard = guard_,
             reset = std::string(Usable(reset) ? reset : kDefaultCursorStyle)] {
              guard.Send(reset);
            });
      }
      // After the frame, so the style does not overtake what it belongs to.
      pending_style_ = tiparm(
          set_cursor_style_.c_str(),
          wanted == CursorLook::kBlock ? kBlinkingBlock : kBlinkingUnderline);
      shape_sent_ = wanted;
    }
  }
  cursor_shown_ = wanted;
  wmove(stdscr, cursor_.row - 1, cursor_.column - 1);
}

}  // namespace zorvelan
