// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/append_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zorvelan {
namespace {

constexpr mode_t kNewFileMode = 0666;

// Every byte of `text`, across short writes and interruptions; 0 or errno.
int WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return errno;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

}  // namespace

int AppendToFile(const std::string& path, std::string_view header,
                 std::string_view text) {
  const int fd =
      open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY,
           kNewFileMode);
  if (fd < 0) {
    return errno;
  }
  struct stat status {};
  int error = fstat(fd, &status) == 0 ? 0 : errno;
  // A file with nothing in it gets the header; a device such as /dev/full
  // reads as empty too, and its write fails as a full disk's does.
  if (error == 0 && status.st_size == 0) {
    error = WriteAll(fd, std::string(header) + std::string(text));
  } else if (error == 0) {
    error = WriteAll(fd, text);
  }
  if (close(fd) != 0 && error == 0) {
    error = errno;
  }
  return error;
}

}  // namespace zorvelan
