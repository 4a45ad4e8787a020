// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a file for reading with open(2), so that the reason it cannot be
// opened is the system's own error number.
#include "platform/input_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zorvelan {

InputFile OpenInputFile(const std::string& path) {
  InputFile file;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    file.error = errno;
    return file;
  }
  struct stat status {};
  if (fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
    close(fd);
    file.error = EISDIR;
    return file;
  }
  file.stream = std::make_unique<FdInputStream>(fd, true);
  return file;
}

}  // namespace zorvelan
