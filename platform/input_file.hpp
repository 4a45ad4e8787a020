// A named file opened for reading, for the command line's options that read
// one; the reason in Spanish when it cannot be.
#pragma once

#include <fstream>
#include <memory>
#include <string>

namespace zorvelan {

struct InputFile {
  std::unique_ptr<std::ifstream> stream;  // null when it could not be opened
  std::string error;                      // why, when it could not
};

[[nodiscard]] InputFile OpenInputFile(const std::string& path);

// Why reading an open file failed, from the system's last error.
[[nodiscard]] std::string ReadErrorText();

}  // namespace zorvelan
