// SPDX-License-Identifier: GPL-3.0-or-later
// The page's first frame, made when the page is built: the program runs on
// the headless machine, as the page runs it, until it first waits for a
// key (the About box), and its cells are printed as the page's rows, each
// through the same RowHtml that the browser's device paints with. The
// build puts them into the served page, so that the About box is seen as
// soon as the page is read, long before the program has arrived and
// started; the program then paints the same cells over them.
//
// The frame stands only for the addresses whose first frame is this one.
// Each name the page's address takes is tried on its own, and listed when
// the program's first frame with it is the same, cell for cell, cursor
// included; the page's head keeps the frame only for an address made of
// listed names. An option that loads an automaton (whose fetch may fail
// into a line in place of the program) or asks the student's name before
// the program starts is never listed, nor a name the page refuses.
//
// Usage: zorvelan_first_frame > frame.txt, whose first line is the listed
// names as a script's array and the next 25 the rows.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/option_table.hpp"
#include "app/program.hpp"
#include "platform/browser/cell_html.hpp"
#include "platform/cursor_look.hpp"
#include "platform/headless/headless_machine.hpp"
#include "platform/platform.hpp"
#include "platform/program_end.hpp"
#include "web/page_options.hpp"

namespace {

// The program's screen when it first waits for a key, with the cursor's
// look; none when the program got no further than its options, ended
// before it waited, or paused before it (where the page would paint).
struct FirstFrame {
  zorvelan::VideoPage cells;
  zorvelan::CursorLook cursor;
  friend bool operator==(const FirstFrame&, const FirstFrame&) = default;
};

// The headless machine has no keys to give: the program runs until its
// first wait for one finds the script at an end.
std::optional<FirstFrame> FirstFrameOf(std::string_view query) {
  const zorvelan::PageOptions options = zorvelan::PageOptionsFromQuery(query);
  if (!options.refusal.empty() || options.program.practice ||
      !options.automaton_name.empty() || !options.exercise_name.empty() ||
      !options.table_text.empty()) {
    return std::nullopt;
  }
  zorvelan::HeadlessMachine machine;
  try {
    zorvelan::Platform platform(machine);
    (void)zorvelan::RunInteractiveProgram(platform, options.program,
                                          zorvelan::BuiltInDefinition());
  } catch (const zorvelan::ProgramEnd&) {
  }
  // A wait of any length before the first key wait would let the browser
  // show what the program had drawn by then (a window's zero pauses
  // neither paint nor sleep there).
  if (!machine.ScriptExhausted() ||
      std::any_of(machine.Waits().begin(), machine.Waits().end(),
                  [](const auto& wait) { return wait.microseconds > 0; })) {
    return std::nullopt;
  }
  return FirstFrame{machine.Cells(),
                    zorvelan::CursorLookOf(machine.CursorStartLine(),
                                           machine.CursorEndLine())};
}

// Every spelling of every name the page's address takes on its own.
std::vector<std::string_view> PageNames() {
  std::vector<std::string_view> names;
  for (const zorvelan::OptionEntry& option : zorvelan::kOptions) {
    std::string_view spellings = option.page_names;
    while (!spellings.empty()) {
      const std::size_t comma = spellings.find(',');
      names.push_back(spellings.substr(0, comma));
      spellings.remove_prefix(comma == std::string_view::npos ? spellings.size()
                                                              : comma + 1);
    }
  }
  return names;
}

}  // namespace

int main() {
  const std::optional<FirstFrame> frame = FirstFrameOf("");
  // The page has no cursor to draw before the program runs.
  if (!frame || frame->cursor != zorvelan::CursorLook::kHidden) {
    std::fputs(
        "zorvelan_first_frame: the program's first frame cannot be "
        "drawn beforehand\n",
        stderr);
    return 1;
  }
  std::string listed = "[";
  for (const std::string_view name : PageNames()) {
    // A name is UTF-8 letters alone: it needs no escape in the array.
    if (FirstFrameOf(name) == frame) {
      listed += (listed.size() > 1 ? ",\"" : "\"") + std::string(name) + "\"";
    }
  }
  listed += "]";
  std::string text = listed + "\n";
  for (int row = 0; row < zorvelan::kRows; ++row) {
    const std::span<const std::uint8_t, zorvelan::kRowBytes> cells(
        frame->cells.data() + row * zorvelan::kRowBytes, zorvelan::kRowBytes);
    text += zorvelan::RowHtml(cells) + "\n";
  }
  return std::fputs(text.c_str(), stdout) < 0 ? 1 : 0;
}
