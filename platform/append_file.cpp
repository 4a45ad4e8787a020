// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/append_file.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace zorvelan {
namespace {

constexpr mode_t kNewFileMode = 0666;
constexpr long kLockRetryNs = 5'000'000;  // 5 ms
constexpr int kLockRetries = kLockWaitMs / 5;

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

// `count` bytes from `offset`, fewer at the end of the file; errno on
// failure.
int ReadAt(int fd, std::uint64_t offset, std::size_t count, std::string& out) {
  out.resize(count);
  std::size_t got = 0;
  while (got < count) {
    const ssize_t n = pread(fd, out.data() + got, count - got,
                            static_cast<off_t>(offset + got));
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      return errno;
    }
    if (n == 0) {
      break;
    }
    got += static_cast<std::size_t>(n);
  }
  out.resize(got);
  return 0;
}

// The exclusive lock, waited for a bounded time: another session holds it
// only while it writes a row.
bool Lock(int fd) {
  for (int attempt = 0; attempt <= kLockRetries; ++attempt) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
      return true;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) {
      // A file system without locks: the append goes on unlocked.
      return true;
    }
    const timespec pause{0, kLockRetryNs};
    nanosleep(&pause, nullptr);
  }
  return false;
}

// An open file descriptor closed on every way out.
class OpenFd {
 public:
  explicit OpenFd(int fd) : fd_(fd) {}
  ~OpenFd() {
    if (fd_ >= 0) {
      close(fd_);
    }
  }
  OpenFd(const OpenFd&) = delete;
  OpenFd& operator=(const OpenFd&) = delete;
  int get() const { return fd_; }
  // Closes it now, for its error.
  int Close() {
    const int result = close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

}  // namespace

AppendOutcome AppendUnderLock(
    const std::string& path, bool read_whole,
    const std::function<std::string(const FileSoFar&)>& compose) {
  // A symbolic link is followed only when it is the user's own; any other
  // name is opened without following one, so that a link planted between
  // this look and the open is refused too (ELOOP).
  int follow = O_NOFOLLOW;
  struct stat link {};
  if (lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    if (link.st_uid != geteuid()) {
      return {0, AppendRefusal::kForeignLink};
    }
    follow = 0;
  }
  // Without blocking: a FIFO with no reader must not hold the program in
  // open(). Read and write where the user may, to see the file's end;
  // write only where the file takes appends alone.
  // An existing file is opened without O_CREAT, which a shared sticky
  // folder may refuse on another user's file (fs.protected_regular); a
  // missing one is created, exclusively, and if another session created
  // it meanwhile, opened as it stands.
  constexpr int kFlags = O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  bool readable = true;
  const auto open_existing = [&]() {
    readable = true;
    int opened = open(path.c_str(), O_RDWR | kFlags | follow);
    if (opened < 0 && errno == EACCES) {
      readable = false;
      opened = open(path.c_str(), O_WRONLY | kFlags | follow);
    }
    return opened;
  };
  int fd = open_existing();
  if (fd < 0 && errno == ENOENT) {
    fd = open(path.c_str(), O_RDWR | kFlags | O_CREAT | O_EXCL, kNewFileMode);
    if (fd < 0 && errno == EEXIST) {
      fd = open_existing();
    }
  }
  if (fd < 0) {
    return {errno, AppendRefusal::kNone};
  }
  OpenFd file(fd);
  struct stat status {};
  if (fstat(fd, &status) != 0) {
    return {errno, AppendRefusal::kNone};
  }
  if (!S_ISREG(status.st_mode)) {
    return {0, AppendRefusal::kNotRegular};
  }
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    return {errno, AppendRefusal::kNone};
  }
  if (!Lock(fd)) {
    return {0, AppendRefusal::kLocked};
  }
  // Under the lock the size is the one the next write appends at.
  if (fstat(fd, &status) != 0) {
    return {errno, AppendRefusal::kNone};
  }
  FileSoFar so_far;
  so_far.size = static_cast<std::uint64_t>(status.st_size);
  so_far.readable = readable;
  if (readable && so_far.size > 0) {
    const std::size_t wanted =
        read_whole ? static_cast<std::size_t>(so_far.size) : kHeadBytes;
    if (const int error = ReadAt(fd, 0, wanted, so_far.text); error != 0) {
      return {error, AppendRefusal::kNone};
    }
    std::string last;
    if (const int error = ReadAt(fd, so_far.size - 1, 1, last); error != 0) {
      return {error, AppendRefusal::kNone};
    }
    so_far.ends_in_line_end = last == "\n";
  }
  int error = WriteAll(fd, compose(so_far));
  if (const int closed = file.Close(); error == 0) {
    error = closed;
  }
  return {error, AppendRefusal::kNone};
}

}  // namespace zorvelan
