// SPDX-License-Identifier: GPL-3.0-or-later
// The program's screen on the terminal, through ncurses: it owns what the
// terminal was last sent (ShownScreen), the glyph for each code page 437
// code, the colour pairs, and the cursor's place and look (the shape through
// terminfo's Ss). Nothing is sent until Show: the device calls it when time
// is about to pass, and then only the cells and the cursor that changed go,
// in one update.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/cursor_look.hpp"
#include "platform/device.hpp"
#include "platform/terminal/cell_look.hpp"
#include "platform/terminal/glyphs.hpp"
#include "platform/terminal/screen_diff.hpp"
#include "platform/terminal/terminal_guard.hpp"

namespace zorvelan {

class TerminalScreen {
 public:
  explicit TerminalScreen(TerminalGuard& guard);
  TerminalScreen(const TerminalScreen&) = delete;
  TerminalScreen& operator=(const TerminalScreen&) = delete;

  [[nodiscard]] ColourDepth depth() const { return depth_; }

  // Where the cursor goes and which scan lines it shows (a start line with
  // bit 5 set hides it), for the next Show.
  void PlaceCursor(CursorPlace place) { cursor_ = place; }
  void SetCursorLines(std::uint8_t start, std::uint8_t end);

  // Sends what differs between `page` and what the terminal shows, and the
  // cursor as asked; true when anything was sent.
  bool Show(const VideoPage& page);
  // The terminal's picture is lost (a resize): the next Show sends it all.
  void Forget();
  // The terminal goes back to the shell for a while (a stop): its own
  // cursor style back, and the program's sent again once the cursor shows.
  // The caller sends the picture again with Forget and Show.
  void GiveBack();
  // Covers the terminal with `lines`, the cursor hidden; the program's
  // picture is shown again after a Forget.
  void ShowNotice(const std::vector<std::string>& lines);
  void Bell();

 private:
  void DrawCell(const VideoPage& page, int cell);
  short PairFor(int foreground, int background);
  // Puts the cursor's look and place into the coming update; true when
  // either changed.
  bool ShowCursor();
  // Sends the update and then the cursor style it asked for.
  void Flush();

  TerminalGuard& guard_;
  const ColourDepth depth_;
  ShownScreen shown_;
  std::array<TerminalGlyph, 256> glyphs_{};
  std::array<short, 256> pairs_{};  // by foreground * 16 + background
  short next_pair_ = 1;
  CursorPlace cursor_;
  std::uint8_t cursor_start_ = 6;
  std::uint8_t cursor_end_ = 7;
  // As last sent; nothing yet at the start.
  std::optional<CursorPlace> place_sent_;
  CursorLook cursor_shown_ = CursorLook::kUnderline;
  std::optional<CursorLook> shape_sent_;
  std::string set_cursor_style_;    // terminfo's Ss, or empty
  std::string reset_cursor_style_;  // the terminal's own style back
  // The way out puts the terminal's own style back once a style was sent.
  bool style_reset_registered_ = false;
  std::string pending_style_;
};

}  // namespace zorvelan
