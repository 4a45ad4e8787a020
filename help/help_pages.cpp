// SPDX-License-Identifier: GPL-3.0-or-later
// The help: four pages in one full-width window and a bibliography window
// over the last page, paged with PageDown and PageUp (or Q and I) and left
// with Esc, which gives the screen back as it was.
#include "help/help_pages.hpp"

#include <cstdint>
#include <string_view>

#include "help/help_texts.hpp"
#include "platform/cp437.hpp"
#include "platform/device.hpp"
#include "platform/pc_keys.hpp"
#include "platform/screen_landmarks.hpp"
#include "toolkit/cells.hpp"
#include "toolkit/colours.hpp"
#include "toolkit/console_wrappers.hpp"
#include "toolkit/display_state.hpp"
#include "toolkit/pc_key.hpp"
#include "toolkit/window.hpp"

namespace zorvelan {
namespace {

constexpr std::uint8_t kTextColour = kBlack;
constexpr std::uint8_t kMonochromeBackground = kLightGrey;
constexpr std::uint8_t kColourBackground = kCyan;
constexpr std::uint16_t kDoubleFrame = 2;
constexpr std::int16_t kNoDelay = 0;

constexpr std::int16_t kPageLeft = 2;
constexpr std::int16_t kPageTop = 3;
constexpr std::int16_t kPageRight = 80;
constexpr std::int16_t kPageBottom = 24;
constexpr int kTextColumn = 4;
constexpr int kFirstBodyRow = 5;

constexpr std::int16_t kBibliographyLeft = 10;
constexpr std::int16_t kBibliographyTop = 5;
constexpr std::int16_t kBibliographyRight = 70;
constexpr std::int16_t kBibliographyBottom = 23;

// The scan codes of PageDown and PageUp are the codes of "Q" and "I", so
// the letters page as well once the key is upper-cased.
constexpr std::uint8_t kForwardCode = pc_scan::kPageDown;
constexpr std::uint8_t kBackCode = pc_scan::kPageUp;

// The bibliography follows the last page.
constexpr int kBibliographyView = kHelpPageCount;

constexpr int kPageUpColumn = 69;
constexpr int kPageDownColumn = 67;
constexpr int kEscColumn = 4;
constexpr std::string_view kPageUpLegend = "[PageUp]";
constexpr std::string_view kPageDownLegend = "[PageDown]";
constexpr std::string_view kEscLegend = "[Esc]";
// Closes the gap that "[PageDown]" leaves in the frame of the last page.
constexpr std::string_view kFrameMend = "══════════"_cp437;

// Console output in the current attribute, which the help's text takes.
void WriteText(Toolkit& tk, int column, int row, std::string_view text) {
  MoveTo(tk, static_cast<std::uint16_t>(column),
         static_cast<std::uint16_t>(row));
  tk.console().ConsoleWrite(text);
}

void DrawPage(Toolkit& tk, int page, std::uint8_t background) {
  DrawWindow(tk, kPageLeft, kPageTop, kPageRight, kPageBottom, kTextColour,
             background, true, kNoDelay, ' ', kDoubleFrame,
             landmarks::kHelpTitle);
  SetColors(tk, kTextColour, background);
  const HelpPageText& text = HelpPageTexts()[page];
  WriteText(tk, kTextColumn, kPageTop, text.label);
  int row = kFirstBodyRow;
  for (const std::string_view line : text.body) {
    WriteText(tk, kTextColumn, row, line);
    row += 2;
  }
  if (page > 0) {
    WriteText(tk, kPageUpColumn, kPageTop, kPageUpLegend);
  }
  WriteText(tk, kPageDownColumn, kPageBottom, kPageDownLegend);
  WriteText(tk, kEscColumn, kPageBottom, kEscLegend);
}

// Drawn over the last page, which stays visible around it.
void DrawBibliography(Toolkit& tk, std::uint8_t background) {
  DrawWindow(tk, kBibliographyLeft, kBibliographyTop, kBibliographyRight,
             kBibliographyBottom, kTextColour, background, true, kNoDelay, ' ',
             kDoubleFrame, landmarks::kBibliographyTitle);
  SetColors(tk, kTextColour, background);
  for (const HelpTextLine& line : BibliographyLines()) {
    WriteText(tk, line.column, line.row, line.text);
  }
  WriteText(tk, kPageDownColumn, kPageBottom, kFrameMend);
  WriteText(tk, kPageUpColumn, kPageTop, kPageUpLegend);
  WriteText(tk, kEscColumn, kPageBottom, kEscLegend);
}

void DrawView(Toolkit& tk, int view, std::uint8_t background) {
  if (view == kBibliographyView) {
    DrawBibliography(tk, background);
  } else {
    DrawPage(tk, view, background);
  }
}

}  // namespace

void HelpStart(Toolkit& tk) {
  tk.machine().SetBreakCheck(false);
  tk.machine().SetConsoleBreakCheck(false);
}

void ShowHelp(Toolkit& tk) {
  tk.machine().SetBreakCheck(false);
  tk.machine().SetConsoleBreakCheck(false);
  ScreenImage before_help;
  SaveScreen(tk, before_help);
  HideCursor(tk);
  const std::uint8_t background =
      tk.machine().VideoModeByte() == kMonochromeMode ? kMonochromeBackground
                                                      : kColourBackground;
  int view = 0;
  DrawView(tk, view, background);
  for (;;) {
    // Any other key is dropped and the next one read; an extended key's
    // scan code 27 leaves as Esc does.
    const std::uint8_t code = LetterCode(ReadPcKey(tk.console()));
    if (code == pc_key::kEsc) {
      break;
    }
    if (code == kForwardCode && view < kBibliographyView) {
      DrawView(tk, ++view, background);
    } else if (code == kBackCode && view > 0) {
      DrawView(tk, --view, background);
    }
  }
  HideCursor(tk);
  RestoreScreen(tk, before_help);
}

}  // namespace zorvelan
