// SPDX-License-Identifier: GPL-3.0-or-later
// The one-line field editor: insert and overwrite, word moves, and the three
// ways out (Enter, Esc, the help key), as a pure value driven by key codes;
// EditLine (edit_line.hpp) puts it on the screen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvelan {

enum class EditEnd { kNone, kEnter, kEsc, kHelp };

// What Enter does with the blanks after the last character typed: the
// program's field drops them; a field for an automaton that reads blanks
// as characters keeps every one typed.
enum class TrailingBlanks : std::uint8_t { kDropped, kKept };

// What one key asks of the screen.
struct EditEffect {
  bool redraw = false;    // write the whole field again
  char cursor_shape = 0;  // 'P' or 'G' to set, 0 to leave as it is
  EditEnd end = EditEnd::kNone;
};

class LineEditor {
 public:
  // `max_length` is brought into 1..255. With `keep` false the field starts
  // as blanks; with `keep` true from `text`, trailing blanks dropped.
  LineEditor(std::string_view text, std::int16_t max_length, bool keep,
             TrailingBlanks trailing = TrailingBlanks::kDropped);

  // One key: a plain code, or the second code of an extended key.
  EditEffect HandleKey(std::uint8_t code, bool extended);

  // The field: always max_length characters while editing; after an ending
  // key, the text the caller gets back.
  const std::string& text() const { return text_; }
  std::int16_t position() const { return position_; }
  std::int16_t used_length() const { return used_length_; }
  std::int16_t max_length() const { return max_length_; }
  bool insert_mode() const { return insert_mode_; }

 private:
  EditEffect HandleExtendedKey(std::uint8_t code);
  EditEffect HandlePlainKey(std::uint8_t code);
  EditEffect Type(std::uint8_t code);
  // Removes the character at `position`; the field keeps its length.
  void RemoveAt(std::int16_t position);
  EditEffect Finish(EditEffect effect);

  std::string text_;
  std::int16_t max_length_;
  TrailingBlanks trailing_;
  std::int16_t position_ = 1;
  std::int16_t used_length_ = 0;
  bool insert_mode_ = true;
  bool ended_ = false;  // keys after an ending key change nothing
};

}  // namespace zorvelan
