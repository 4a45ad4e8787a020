// SPDX-License-Identifier: GPL-3.0-or-later
// A named file opened for reading, for the command line's options that read
// one, or the system's error number when it cannot be.
#pragma once

#include <memory>
#include <string>

#include "platform/fd_streams.hpp"

namespace zorvelan {

struct InputFile {
  std::unique_ptr<FdInputStream> stream;  // null when it could not be opened
  int error = 0;                          // errno, when it could not
};

// A directory is refused with EISDIR here rather than at its first read.
[[nodiscard]] InputFile OpenInputFile(const std::string& path);

}  // namespace zorvelan
