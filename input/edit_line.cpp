// SPDX-License-Identifier: GPL-3.0-or-later
// The line editor on the screen: the field drawn in its colours, the cursor
// at the edit position in the shape of the mode, keys read until one of them
// ends the editing.
#include "input/edit_line.hpp"

#include <cstdint>
#include <string>

#include "input/line_editor.hpp"
#include "toolkit/cells.hpp"
#include "toolkit/display_state.hpp"
#include "toolkit/pc_key.hpp"

namespace zorvelan {
namespace {

constexpr char kInsertShape = 'P';

}  // namespace

EditEnd EditLine(Toolkit& tk, std::int16_t column, std::int16_t row,
                 std::uint8_t foreground, std::uint8_t background,
                 std::string& text, std::int16_t max_length, bool keep,
                 TrailingBlanks trailing) {
  LineEditor editor(text, max_length, keep, trailing);
  // The caller's text is the field itself, blanks and all, while editing.
  text = editor.text();
  WriteAt(tk, column, row, foreground, background, editor.text());
  SetCursorShape(tk, kInsertShape);

  for (;;) {
    tk.console().CursorTo(column + editor.position() - 1, row);
    const PcKey key = ReadPcKey(tk.console());
    const EditEffect effect = editor.HandleKey(key.code, key.extended);
    text = editor.text();
    if (effect.redraw) {
      WriteAt(tk, column, row, foreground, background, editor.text());
    }
    if (effect.cursor_shape != 0) {
      SetCursorShape(tk, effect.cursor_shape);
    }
    if (effect.end != EditEnd::kNone) {
      return effect.end;
    }
  }
}

}  // namespace zorvelan
