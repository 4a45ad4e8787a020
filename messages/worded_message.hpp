// SPDX-License-Identifier: GPL-3.0-or-later
// A message for the error box that is no entry of its table: a title and a
// text worded when it is shown (why a loaded automaton rejected a line),
// laid out as the table's standard entries are: the title centred between
// quotes on the box's first text row, the text below it, wrapped at blanks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "messages/error_messages.hpp"

namespace zorvelan {

struct WordedMessage {
  // The title line, then up to three lines of the text, each as wide as
  // the inside of the box.
  std::vector<std::string> texts;

  // The lines at their places; they view `texts`, so the message must
  // outlive them unchanged.
  [[nodiscard]] std::vector<MessageLine> Lines() const;
};

// Code page 437 in and out. Text past the box's three explanation rows is
// dropped, and a word wider than a row is cut.
[[nodiscard]] WordedMessage LayOutWordedMessage(std::string_view title,
                                                std::string_view text);

// `text` in lines of at most `width` characters, broken at blanks; a word
// wider than `width` is cut into pieces of that width. Runs of blanks
// count as one break.
[[nodiscard]] std::vector<std::string> WrapWords(std::string_view text,
                                                 std::size_t width);

}  // namespace zorvelan
