#include "platform/terminal/terminal_screen.hpp"

#include <climits>
#include <cwchar>

#include "platform/terminal/curses_include.hpp"
#include "platform/terminal/terminfo_lookup.hpp"

namespace zorvelan {
namespace {

constexpr int kColoursPerPair = 16;
// DECSCUSR styles: the PC's cursor blinks.
constexpr int kBlinkingBlock = 1;
constexpr int kBlinkingUnderline = 3;
// The terminal's own cursor style, where terminfo gives no Se.
constexpr const char* kDefaultCursorStyle = "\x1b[0 q";

// The locale's character set can show `code_point` in one column.
bool LocaleShows(char32_t code_point) {
  const auto wide = static_cast<wchar_t>(code_point);
  std::mbstate_t state{};
  char bytes[MB_LEN_MAX];
  return std::wcrtomb(bytes, wide, &state) != static_cast<std::size_t>(-1) &&
         wcwidth(wide) == 1;
}

void DrawGlyph(int row, int column, const TerminalGlyph& glyph,
               attr_t attributes, short pair) {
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

}  // namespace

TerminalScreen::TerminalScreen(TerminalGuard& guard)
    : guard_(guard), depth_(guard.colour_depth()) {
  for (int code = 0; code < 256; ++code) {
    const auto byte = static_cast<std::uint8_t>(code);
    glyphs_[code] = GlyphFor(byte, guard.utf8(),
                             !guard.utf8() && LocaleShows(UnicodeGlyph(byte)));
  }
  if (const char* style = tigetstr("Ss"); CapabilityUsable(style)) {
    set_cursor_style_ = style;
  }
  const char* reset = tigetstr("Se");
  reset_cursor_style_ = CapabilityUsable(reset) ? reset : kDefaultCursorStyle;
}

void TerminalScreen::SetCursorLines(std::uint8_t start, std::uint8_t end) {
  cursor_start_ = start;
  cursor_end_ = end;
}

bool TerminalScreen::Show(const VideoPage& page) {
  const std::vector<int> changed = shown_.Changes(page);
  for (const int cell : changed) {
    DrawCell(page, cell);
  }
  shown_.Shown(page);
  const bool cursor_changed = ShowCursor();
  if (changed.empty() && !cursor_changed) {
    return false;
  }
  Flush();
  return true;
}

void TerminalScreen::Forget() {
  werase(stdscr);
  shown_.Forget();
  place_sent_.reset();
  clearok(curscr, TRUE);
}

void TerminalScreen::GiveBack() {
  if (shape_sent_) {
    guard_.Send(reset_cursor_style_);
    shape_sent_.reset();
  }
}

void TerminalScreen::ShowNotice(const std::vector<std::string>& lines) {
  werase(stdscr);
  int rows = 0;
  int columns = 0;
  getmaxyx(stdscr, rows, columns);
  for (int row = 0; row < rows && row < static_cast<int>(lines.size()); ++row) {
    int column = 0;
    for (const char c : lines[row]) {
      DrawGlyph(row, column++, glyphs_[static_cast<std::uint8_t>(c)], A_NORMAL,
                0);
    }
  }
  curs_set(0);
  cursor_shown_ = CursorLook::kHidden;
  Flush();
}

void TerminalScreen::Bell() { beep(); }

void TerminalScreen::DrawCell(const VideoPage& page, int cell) {
  const std::uint8_t code = page[2 * cell];
  const std::uint8_t attribute = page[2 * cell + 1];
  const CellLook look = LookOf(attribute, depth_);
  attr_t attributes = A_NORMAL;
  if (look.bold) {
    attributes |= A_BOLD;
  }
  if (look.blink) {
    attributes |= A_BLINK;
  }
  // ncurses leaves A_DIM out where the terminal has no dim, so the shadow's
  // characters then show as normal text.
  if (look.dim) {
    attributes |= A_DIM;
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
  DrawGlyph(cell / kColumns, cell % kColumns,
            look.hidden ? TerminalGlyph{} : glyphs_[code], attributes, pair);
}

short TerminalScreen::PairFor(int foreground, int background) {
  short& pair = pairs_[foreground * kColoursPerPair + background];
  if (pair == 0 && next_pair_ < COLOR_PAIRS &&
      init_pair(next_pair_, static_cast<short>(foreground),
                static_cast<short>(background)) == OK) {
    pair = next_pair_++;
  }
  return pair;
}

bool TerminalScreen::ShowCursor() {
  const CursorLook wanted = CursorLookOf(cursor_start_, cursor_end_);
  bool changed = wanted != cursor_shown_;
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
      if (!style_reset_registered_) {
        // Put the terminal's own style back on the way out.
        guard_.OnExit([&guard = guard_, reset = reset_cursor_style_] {
          guard.Send(reset);
        });
        style_reset_registered_ = true;
      }
      // After the update, so the style does not overtake what it belongs
      // to.
      pending_style_ = tiparm(
          set_cursor_style_.c_str(),
          wanted == CursorLook::kBlock ? kBlinkingBlock : kBlinkingUnderline);
      shape_sent_ = wanted;
      changed = true;
    }
  }
  cursor_shown_ = wanted;
  // A hidden cursor's place matters only once it shows again.
  if (wanted != CursorLook::kHidden &&
      (!place_sent_ || place_sent_->column != cursor_.column ||
       place_sent_->row != cursor_.row)) {
    place_sent_ = cursor_;
    changed = true;
  }
  wmove(stdscr, cursor_.row - 1, cursor_.column - 1);
  return changed;
}

void TerminalScreen::Flush() {
  wnoutrefresh(stdscr);
  doupdate();
  if (!pending_style_.empty()) {
    guard_.Send(pending_style_);
    pending_style_.clear();
  }
}

}  // namespace zorvelan
