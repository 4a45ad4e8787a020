// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl-Right and Ctrl-Left: scans over the field for the next or the
// previous word. Positions are 1-based.
//
// Positions are plain ints here, so a full field of 255 characters can start
// a scan from 256, one past its end. A position outside the text (that one
// past the end) counts as a separator, like the blanks that fill a field.
#include "input/word_moves.hpp"

#include <cassert>
#include <cstdint>
#include <string_view>

#include "input/word_chars.hpp"

namespace zorvelan {
namespace {

bool IsWordAt(std::string_view text, int position) {
  return position >= 1 && position <= static_cast<int>(text.size()) &&
         IsWordChar(static_cast<std::uint8_t>(text[position - 1]));
}

}  // namespace

std::int16_t WordRight(std::string_view text, std::int16_t position,
                       std::int16_t used_length) {
  assert(position >= 1);
  // Only the typed part counts: after the last word there is nothing to go to.
  int gap = 0;
  for (int i = position; i <= used_length; ++i) {
    if (!IsWordAt(text, i)) {
      gap = i;
      break;
    }
  }
  if (gap == 0) {
    return position;
  }
  for (int i = gap; i <= used_length; ++i) {
    if (IsWordAt(text, i)) {
      return static_cast<std::int16_t>(i);
    }
  }
  return position;
}

std::int16_t WordLeft(std::string_view text, std::int16_t position) {
  assert(position >= 1);
  // The scan starts at the cursor's own character, so from inside a word it
  // goes to the start of the word before, not of this one.
  int gap = 0;
  for (int i = position; i >= 1; --i) {
    if (!IsWordAt(text, i)) {
      gap = i;
      break;
    }
  }
  if (gap == 0) {
    return position;
  }
  int word_end = 0;
  for (int i = gap; i >= 1; --i) {
    if (IsWordAt(text, i)) {
      word_end = i;
      break;
    }
  }
  if (word_end == 0) {
    return position;
  }
  for (int i = word_end; i >= 1; --i) {
    if (!IsWordAt(text, i)) {
      return static_cast<std::int16_t>(i + 1);
    }
  }
  return 1;
}

}  // namespace zorvelan
