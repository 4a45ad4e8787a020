// SPDX-License-Identifier: GPL-3.0-or-later
// A text in memory that takes appends as a file under AppendUnderLock
// does (the same FileSoFar for the same bytes): the page's report, which
// has no file system to keep it in.
#pragma once

#include <functional>
#include <string>

#include "platform/append_file.hpp"

namespace zorvelan {

class MemoryFile {
 public:
  // Appends what `compose` makes of the text as it stands; `read_whole`:
  // compose sees all of it, not only its first kHeadBytes.
  [[nodiscard]] AppendOutcome Append(
      bool read_whole,
      const std::function<std::string(const FileSoFar&)>& compose);

  [[nodiscard]] const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace zorvelan
