// SPDX-License-Identifier: GPL-3.0-or-later
// Appending to a text in memory as to a file.
#include "platform/memory_file.hpp"

namespace zorvelan {

AppendOutcome MemoryFile::Append(
    bool read_whole,
    const std::function<std::string(const FileSoFar&)>& compose) {
  FileSoFar so_far;
  so_far.size = text_.size();
  so_far.text = read_whole ? text_ : text_.substr(0, kHeadBytes);
  so_far.ends_in_line_end = text_.empty() || text_.back() == '\n';
  text_ += compose(so_far);
  return {};
}

}  // namespace zorvelan
