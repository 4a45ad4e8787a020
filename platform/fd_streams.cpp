// SPDX-License-Identifier: GPL-3.0-or-later
// The descriptors are read and written with read(2) and write(2) so that
// errno is known at the failure: the standard library's file streams keep
// only that something failed.
#include "platform/fd_streams.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/system_error_text.hpp"

namespace zorvelan {

// Input is pulled through Read, into the buffer or straight to the caller, and output gathers in a
// buffer that Drain hands to WriteAll. Both directions share the error number in FdBuffer: once
// Fail has set it, Read and WriteAll no longer touch the descriptor. Placed writes bypass the
// buffer and run in a fixed order: BeginPlacedWrites, then WriteAt from any thread, then
// EndPlacedWrites, which turns a placed failure into the buffer's own error. The Stream functions
// at the end find the buffer behind a stream by dynamic_cast.
FdBuffer::FdBuffer(int fd, bool owned) : fd_(fd), owned_(owned) {
  struct stat status {};
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
    identity_ =
        FileIdentity{.device = static_cast<std::uint64_t>(status.st_dev),
                     .inode = static_cast<std::uint64_t>(status.st_ino)};
  }
  terminal_ = isatty(fd) == 1;
}

FdBuffer::~FdBuffer() {
  if (owned_) {
    close(fd_);
  }
}

std::size_t FdInputBuffer::Read(char* to, std::size_t count) {
  if (system_error() != 0 || at_end_) {
    return 0;
  }
  for (;;) {
    const ssize_t got = read(fd(), to, count);
    if (got >= 0) {
      // A read of zero bytes also returns 0, so only a nonzero request may mark the end.
      at_end_ = got == 0 && count > 0;
      return static_cast<std::size_t>(got);
    }
    if (errno != EINTR) {
      Fail(errno);
      // A caller using the buffer directly sees only a short count, and underflow can only report
      // an end; the bad bit tells a failure from a real end.
      if (stream_ != nullptr) {
        stream_->setstate(std::ios::badbit);
      }
      return 0;
    }
  }
}

FdInputBuffer::int_type FdInputBuffer::underflow() {
  if (gptr() < egptr()) {
    return traits_type::to_int_type(*gptr());
  }
  const std::size_t got = Read(buffer_.data(), buffer_.size());
  if (got == 0) {
    return traits_type::eof();
  }
  setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
  return traits_type::to_int_type(*gptr());
}

// A large read goes straight into the caller's memory once what is
// buffered has been handed over.
std::streamsize FdInputBuffer::xsgetn(char_type* s, std::streamsize count) {
  // With 10 bytes buffered and 100 wanted, 10 are copied and Read is then asked for 90 at s + 10.
  // It is asked again after a short read, as a pipe may give fewer bytes than requested.
  const auto wanted = static_cast<std::size_t>(count);
  std::size_t done =
      std::min(wanted, static_cast<std::size_t>(egptr() - gptr()));
  if (done > 0) {
    std::memcpy(s, gptr(), done);
    gbump(static_cast<int>(done));
  }
  while (done < wanted) {
    const std::size_t got = Read(s + done, wanted - done);
    if (got == 0) {
      break;
    }
    done += got;
  }
  return static_cast<std::streamsize>(done);
}

// What can be read without waiting, once the buffer is empty: a regular
// file's reads never wait, and are best made straight into the caller's
// memory (xsgetn); anything else is read once here if it is ready.
std::streamsize FdInputBuffer::showmanyc() {
  if (at_end_) {
    // -1 makes readsome set the end-of-file bit, while 0 means only that nothing is there yet.
    return -1;
  }
  if (system_error() != 0) {
    return 0;
  }
  if (identity()) {
    return std::numeric_limits<std::streamsize>::max();
  }
  pollfd ready{.fd = fd(), .events = POLLIN, .revents = 0};
  int polled = 0;
  do {
    polled = poll(&ready, 1, 0);
  } while (polled < 0 && errno == EINTR);
  // Anything but "nothing yet" (data, the end, an error, a descriptor
  // that is not open) is for the read to tell.
  if (polled == 0) {
    return 0;
  }
  // The poll found something to report, so this read does not wait. An eof here is either the true
  // end or a failed read, and at_end_ tells which.
  if (underflow() == traits_type::eof()) {
    return at_end_ ? -1 : 0;
  }
  return egptr() - gptr();
}

FdOutputBuffer::FdOutputBuffer(int fd, bool owned) : FdBuffer(fd, owned) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

// Runs before the base destructor closes an owned descriptor, so the last bytes still have
// somewhere to go. A failure here reaches nobody; flush first to learn of it.
FdOutputBuffer::~FdOutputBuffer() { static_cast<void>(Drain()); }

bool FdOutputBuffer::WriteAll(const char* from, std::size_t count) {
  if (system_error() != 0) {
    return false;
  }
  while (count > 0) {
    const ssize_t written = write(fd(), from, count);
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      Fail(errno);
      return false;
    }
    // Without this a write that makes no progress would loop forever.
    if (written == 0) {
      Fail(EIO);
      return false;
    }
    from += written;
    count -= static_cast<std::size_t>(written);
  }
  return true;
}

bool FdOutputBuffer::Drain() {
  const auto pending = static_cast<std::size_t>(pptr() - pbase());
  // The pointers are reset before the write, so the pending bytes are handed over once only: after
  // a failure they are dropped, not retried. setp leaves the bytes themselves in place.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return WriteAll(buffer_.data(), pending);
}

FdOutputBuffer::int_type FdOutputBuffer::overflow(int_type c) {
  if (!Drain()) {
    return traits_type::eof();
  }
  // Called with eof, this only flushes. Otherwise the drained buffer has room for the character
  // that did not fit.
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

// What does not fit in the buffer is written at once, without a copy.
std::streamsize FdOutputBuffer::xsputn(const char_type* s,
                                       std::streamsize count) {
  const auto size = static_cast<std::size_t>(count);
  // With 65000 of 65536 bytes pending, 536 more are copied, but 537 cause a drain and a direct
  // write. Draining first keeps the bytes in order.
  if (size <= static_cast<std::size_t>(epptr() - pptr())) {
    std::memcpy(pptr(), s, size);
    pbump(static_cast<int>(size));
    return count;
  }
  if (!Drain() || !WriteAll(s, size)) {
    return 0;
  }
  return count;
}

int FdOutputBuffer::sync() { return Drain() ? 0 : -1; }

std::optional<std::uint64_t> FdOutputBuffer::BeginPlacedWrites() {
  // Buffered bytes must go out first, or the offset read below would fall short of them and placed
  // text would overwrite their place.
  if (!identity() || !Drain()) {
    return std::nullopt;
  }
  const int flags = fcntl(fd(), F_GETFL);
  if (flags < 0 || (flags & O_APPEND) != 0) {
    return std::nullopt;
  }
  const off_t offset = lseek(fd(), 0, SEEK_CUR);
  if (offset < 0) {
    return std::nullopt;
  }
  placed_error_ = 0;
  placed_failed_at_ = std::numeric_limits<std::uint64_t>::max();
  return static_cast<std::uint64_t>(offset);
}

bool FdOutputBuffer::WriteAt(std::string_view text, std::uint64_t offset) {
  const auto fail = [&](int error) {
    int none = 0;
    placed_error_.compare_exchange_strong(none, error);
    std::uint64_t lowest = placed_failed_at_.load();
    // Lowers the mark only if this offset is smaller; a failed exchange reloads `lowest` and tries
    // again. Failures at 5000 and 3000 leave 3000 in either order.
    while (offset < lowest &&
           !placed_failed_at_.compare_exchange_weak(lowest, offset)) {
    }
    return false;
  };
  // Text skipped here leaves a gap too, so its offset also counts towards the lowest failed place.
  if (placed_error_.load(std::memory_order_relaxed) != 0) {
    return fail(placed_error_.load());
  }
  const std::uint64_t start = offset;
  while (!text.empty()) {
    const ssize_t written =
        pwrite(fd(), text.data(), text.size(), static_cast<off_t>(offset));
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      // The whole text counts as failed, even if part was written: 300 bytes at 1000 that stop
      // after 100 record 1000, not 1100.
      offset = start;
      return fail(errno);
    }
    if (written == 0) {
      offset = start;
      return fail(EIO);
    }
    text.remove_prefix(static_cast<std::size_t>(written));
    offset += static_cast<std::uint64_t>(written);
  }
  return true;
}

bool FdOutputBuffer::EndPlacedWrites(std::uint64_t end) {
  const int error = placed_error_.load();
  if (error != 0) {
    Fail(error);
    // Rows written past a place that failed would stand after a gap.
    static_cast<void>(
        ftruncate(fd(), static_cast<off_t>(placed_failed_at_.load())));
    end = placed_failed_at_.load();
  }
  // The first error is kept; a failed seek is recorded only when the placed writes went well.
  if (lseek(fd(), static_cast<off_t>(end), SEEK_SET) < 0 && error == 0) {
    Fail(errno);
  }
  return system_error() == 0;
}

FdInputStream::FdInputStream(int fd, bool owned)
    : std::istream(nullptr), buffer_(fd, owned) {
  // The base is built before buffer_ exists, hence the null buffer at first; rdbuf then attaches
  // the real one and clears the bad state that null had set.
  buffer_.Serve(this);
  rdbuf(&buffer_);
}

FdOutputStream::FdOutputStream(int fd)
    : std::ostream(nullptr), buffer_(fd, false) {
  rdbuf(&buffer_);
}

int StreamSystemError(const std::ios& stream) {
  const auto* buffer = dynamic_cast<const FdBuffer*>(stream.rdbuf());
  return buffer != nullptr ? buffer->system_error() : 0;
}

std::string StreamErrorText(const std::ios& stream) {
  const int error = StreamSystemError(stream);
  return SystemErrorText(error != 0 ? error : EIO);
}

std::optional<FileIdentity> StreamFileIdentity(const std::ios& stream) {
  const auto* buffer = dynamic_cast<const FdBuffer*>(stream.rdbuf());
  return buffer != nullptr ? buffer->identity() : std::nullopt;
}

bool StreamIsTerminal(const std::ios& stream) {
  const auto* buffer = dynamic_cast<const FdBuffer*>(stream.rdbuf());
  return buffer != nullptr && buffer->terminal();
}

FdOutputBuffer* StreamOutputBuffer(std::ostream& stream) {
  return dynamic_cast<FdOutputBuffer*>(stream.rdbuf());
}

}  // namespace zorvelan
