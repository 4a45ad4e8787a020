/*
 * Writes the notice as one text in code page 437, where a byte is a character, so that string
 * sizes serve as widths when it is broken at spaces.
 */
#include "platform/terminal/size_notice.hpp"

#include <algorithm>
#include <sstream>

#include "platform/cp437.hpp"
#include "platform/device.hpp"

namespace zorvelan {

std::vector<std::string> SizeNotice(int columns, int rows) {
  const std::string text =
      std::string("Zorvelan necesita una ventana de al menos "_cp437) +
      std::to_string(kColumns) + " x " + std::to_string(kRows) +
      std::string(" caracteres; esta mide "_cp437) + std::to_string(columns) +
      " x " + std::to_string(rows) +
      std::string(". Agrándela y el programa seguirá."_cp437);
  // At least 1: with a width of 0 the cutting loop below would erase nothing and never end.
  const std::size_t width = static_cast<std::size_t>(std::max(columns, 1));
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string word;
  std::string line;
  while (words >> word) {
    // At width 4, "necesita" sends out "nece" and leaves "sita", which the next word may still
    // join if it fits.
    while (word.size() > width) {  // a word wider than the terminal is cut
      if (!line.empty()) {
        lines.push_back(line);
        line.clear();
      }
      lines.push_back(word.substr(0, width));
      word.erase(0, width);
    }
    if (line.empty()) {
      line = word;
    } else if (line.size() + 1 + word.size() <= width) {
      line += ' ' + word;
    } else {
      lines.push_back(line);
      line = word;
    }
  }
  if (!line.empty()) {
    lines.push_back(line);
  }
  return lines;
}

}  // namespace zorvelan
