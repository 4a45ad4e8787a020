/*
 * Turns the video mode byte into the settings in tk.display that the cursor and the error colours
 * come from. DetectDisplay has to run before ApplyErrorColorsRule, which reads the mono_display it
 * sets. SetCursorShape detects again on each call, so it also replaces saved_text_mode with the
 * mode of that moment.
 */
#include "toolkit/display_state.hpp"

namespace zorvelan {
namespace {

constexpr std::uint16_t kMonochromeCursorBase = 6;
constexpr std::uint8_t kHiddenCursorLine = 0x20;

}  // namespace

void ToolkitStart(Toolkit& tk) {
  BreakOff(tk);
  DetectDisplay(tk);
  ApplyErrorColorsRule(tk);
}

void BreakOff(Toolkit& tk) {
  tk.machine().SetConsoleBreakCheck(false);
  tk.machine().SetBreakCheck(false);
}

void DetectDisplay(Toolkit& tk) {
  DisplaySettings& s = tk.display;
  s.saved_text_mode = tk.console().text_mode();
  s.mono_display = tk.machine().VideoModeByte() == kMonochromeMode;
  s.cursor_base = s.mono_display ? kMonochromeCursorBase : 0;
  s.cursor_start = s.cursor_base + 6;
  s.cursor_end = s.cursor_base + 7;
}

void ApplyErrorColorsRule(Toolkit& tk) {
  DisplaySettings& s = tk.display;
  s.error_foreground = s.mono_display ? 0 : 14;
  s.error_background = s.mono_display ? 7 : 4;
}

void SetCursorShape(Toolkit& tk, char shape) {
  BreakOff(tk);
  DetectDisplay(tk);
  DisplaySettings& s = tk.display;
  const auto c = tk.console().UpperCaseChar(static_cast<std::uint8_t>(shape));
  // Other shapes keep the lines just reset; 'G' spans 0 to 7, or 0 to 13 on monochrome.
  if (c == 'G') {
    s.cursor_start = 0;
    s.cursor_end = s.cursor_base + 7;
  }
  tk.machine().SetCursorLines(static_cast<std::uint8_t>(s.cursor_start),
                              static_cast<std::uint8_t>(s.cursor_end));
}

void HideCursor(Toolkit& tk) {
  BreakOff(tk);
  tk.machine().SetCursorLines(kHiddenCursorLine, kHiddenCursorLine);
}

void SetColors(Toolkit& tk, std::uint16_t foreground,
               std::uint16_t background) {
  tk.console().SetForeground(static_cast<std::uint8_t>(foreground & 0xFF));
  tk.console().SetBackground(static_cast<std::uint8_t>(background & 0xFF));
}

}  // namespace zorvelan
