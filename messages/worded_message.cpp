// SPDX-License-Identifier: GPL-3.0-or-later
// The layout of a worded message, at run time, by the rules the message
// table follows at compile time.
#include "messages/worded_message.hpp"

#include <cstdint>

namespace zorvelan {
namespace {

// The inside of the box, columns 12 to 70, and its rows.
constexpr std::size_t kLineWidth = 59;
constexpr std::int16_t kTextColumn = 12;
constexpr std::int16_t kTitleRow = 12;
constexpr std::int16_t kFirstExplanationRow = 14;
constexpr std::size_t kMaxExplanationLines = 3;
// A title's two quotes and the blanks inside them.
constexpr std::size_t kTitleField = kLineWidth - 4;
// An explanation line's margin, as most of the table's lines have it.
constexpr std::string_view kMargin = "  ";

std::string Filled(std::string line) {
  line.resize(kLineWidth, ' ');
  return line;
}

}  // namespace

std::vector<MessageLine> WordedMessage::Lines() const {
  std::vector<MessageLine> lines;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const auto row = static_cast<std::int16_t>(
        i == 0 ? kTitleRow : kFirstExplanationRow + (i - 1));
    lines.push_back({kTextColumn, row, texts[i]});
  }
  return lines;
}

WordedMessage LayOutWordedMessage(std::string_view title,
                                  std::string_view text) {
  WordedMessage message;
  const std::string_view shown = title.substr(0, kTitleField);
  std::string title_line((kTitleField - shown.size()) / 2, ' ');
  title_line += "\" ";
  title_line += shown;
  title_line += " \"";
  message.texts.push_back(Filled(title_line));
  for (const std::string& line : WrapWords(text, kLineWidth - kMargin.size())) {
    if (message.texts.size() > kMaxExplanationLines) {
      break;
    }
    message.texts.push_back(Filled(std::string(kMargin) + line));
  }
  return message;
}

std::vector<std::string> WrapWords(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  if (width == 0) {
    return lines;
  }
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ' ') {
      ++at;
      continue;
    }
    std::size_t end = text.find(' ', at);
    if (end == std::string_view::npos) {
      end = text.size();
    }
    std::string_view word = text.substr(at, end - at);
    at = end;
    while (!word.empty()) {
      const std::size_t room =
          line.empty() ? width
                       : (line.size() < width ? width - line.size() - 1 : 0);
      if (word.size() <= room) {
        if (!line.empty()) {
          line += ' ';
        }
        line += word;
        word = {};
      } else if (line.empty()) {
        // Wider than a whole line: cut.
        lines.emplace_back(word.substr(0, width));
        word.remove_prefix(width);
      } else {
        lines.push_back(line);
        line.clear();
      }
    }
  }
  if (!line.empty()) {
    lines.push_back(line);
  }
  return lines;
}

}  // namespace zorvelan
