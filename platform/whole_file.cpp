// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a file whole with open(2) and read(2).
#include "platform/whole_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace zorvelan {

// Collects blocks of up to 4096 bytes until read gives 0, so no size is needed beforehand; an
// empty file gives an empty string, not nullopt.
std::optional<std::string> ReadWholeFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return std::nullopt;
  }
  constexpr std::size_t kBlockBytes = 4096;
  std::array<char, kBlockBytes> block{};
  std::string text;
  for (;;) {
    const ssize_t got = read(fd, block.data(), block.size());
    // A signal that came before any byte was read: nothing is lost by asking again.
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      close(fd);
      return std::nullopt;
    }
    if (got == 0) {
      break;
    }
    text.append(block.data(), static_cast<std::size_t>(got));
  }
  close(fd);
  return text;
}

}  // namespace zorvelan
