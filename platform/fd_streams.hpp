// SPDX-License-Identifier: GPL-3.0-or-later
// Standard streams over the process's file descriptors that remember why a
// read or a write failed, so that a failed write to a full disk, a closed
// standard output or a pipe whose reader is gone reaches the caller as a
// failed stream and a system error number, and so does a failed read.
// An input stream also says what can be read without waiting (readsome),
// and an output stream on a regular file can be written at chosen places
// from several threads at once.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <istream>
#include <limits>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace zorvelan {

// Which file a descriptor reads or writes, when it is a regular file.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// What the buffers of both directions share: the descriptor, the error
// number of the first read or write that failed, and the file's identity
// taken when the buffer was made.
class FdBuffer : public std::streambuf {
 public:
  FdBuffer(const FdBuffer&) = delete;
  FdBuffer& operator=(const FdBuffer&) = delete;
  ~FdBuffer() override;

  // 0 while every read or write has gone well.
  [[nodiscard]] int system_error() const { return error_; }
  // Empty unless the descriptor is open on a regular file.
  [[nodiscard]] const std::optional<FileIdentity>& identity() const {
    return identity_;
  }
  [[nodiscard]] bool terminal() const { return terminal_; }

 protected:
  static constexpr std::size_t kBufferBytes = std::size_t{1} << 16;

  FdBuffer(int fd, bool owned);
  [[nodiscard]] int fd() const { return fd_; }
  void Fail(int error_number) { error_ = error_number; }

 private:
  int fd_;
  bool owned_;
  int error_ = 0;
  std::optional<FileIdentity> identity_;
  bool terminal_ = false;
};

// Reads a descriptor in blocks. A failed read ends the input and marks the
// stream it serves bad, whether it was read through the stream or through
// its buffer's sgetn. The end, once read, stays: a terminal's Ctrl-D is not
// asked again. readsome takes what the input has for now without waiting:
// a regular file always has more until its end; a pipe or a terminal has
// what has been written or typed so far.
class FdInputBuffer final : public FdBuffer {
 public:
  FdInputBuffer(int fd, bool owned) : FdBuffer(fd, owned) {}
  void Serve(std::istream* stream) { stream_ = stream; }

 protected:
  int_type underflow() override;
  std::streamsize xsgetn(char_type* s, std::streamsize count) override;
  std::streamsize showmanyc() override;

 private:
  // Bytes read into `to`, 0 at the end or after an error.
  std::size_t Read(char* to, std::size_t count);

  std::istream* stream_ = nullptr;
  bool at_end_ = false;
  std::array<char, kBufferBytes> buffer_{};
};

// Writes a descriptor in blocks; after the first failed write every write
// fails, so that the stream over it stays bad.
class FdOutputBuffer final : public FdBuffer {
 public:
  FdOutputBuffer(int fd, bool owned);
  ~FdOutputBuffer() override;

  // Placed writes: text written at its own offset, on any thread, so that
  // several threads write one file at once. Only a regular file not opened
  // to append takes them (an appending descriptor writes at the end
  // whatever the offset). Begin writes what is buffered and gives the
  // offset the next byte goes to, or nothing when the descriptor takes no
  // placed writes or a write has failed.
  [[nodiscard]] std::optional<std::uint64_t> BeginPlacedWrites();
  // Writes all of `text` at `offset`; false when it fails, or once any
  // placed write has failed.
  [[nodiscard]] bool WriteAt(std::string_view text, std::uint64_t offset);
  // After the last placed write, on one thread: the descriptor's offset
  // moves to `end`, past what was written, where the stream goes on. When a
  // placed write failed, its error is the buffer's, the stream's writes
  // fail from then on, and the file keeps only what came before the first
  // failed place, as one writer's would. False then.
  [[nodiscard]] bool EndPlacedWrites(std::uint64_t end);

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char_type* s, std::streamsize count) override;
  int sync() override;

 private:
  [[nodiscard]] bool WriteAll(const char* from, std::size_t count);
  [[nodiscard]] bool Drain();

  std::array<char, kBufferBytes> buffer_{};
  // The placed writes' first failure: its errno, and the lowest offset
  // that failed (written by any thread).
  std::atomic<int> placed_error_ = 0;
  std::atomic<std::uint64_t> placed_failed_at_ =
      std::numeric_limits<std::uint64_t>::max();
};

// An input stream over a descriptor: standard input, or a file it owns.
class FdInputStream final : public std::istream {
 public:
  FdInputStream(int fd, bool owned);
  [[nodiscard]] const FdInputBuffer& buffer() const { return buffer_; }

 private:
  FdInputBuffer buffer_;
};

// An output stream over a descriptor it does not own, such as standard
// output.
class FdOutputStream final : public std::ostream {
 public:
  explicit FdOutputStream(int fd);
  [[nodiscard]] const FdOutputBuffer& buffer() const { return buffer_; }

 private:
  FdOutputBuffer buffer_;
};

// The system error a stream's buffer recorded; 0 when it has none or is no
// descriptor's buffer (a string stream in a test).
[[nodiscard]] int StreamSystemError(const std::ios& stream);

// Why a stream's read or write failed, in Spanish: its buffer's system
// error, or an input/output error when it recorded none.
[[nodiscard]] std::string StreamErrorText(const std::ios& stream);

// The regular file a stream reads or writes; empty for anything else.
[[nodiscard]] std::optional<FileIdentity> StreamFileIdentity(
    const std::ios& stream);

// Whether a stream writes or reads a terminal.
[[nodiscard]] bool StreamIsTerminal(const std::ios& stream);

// The buffer of an output stream over a descriptor, for placed writes;
// null for any other stream.
[[nodiscard]] FdOutputBuffer* StreamOutputBuffer(std::ostream& stream);

// The process's standard input and output as such streams.
inline constexpr int kStandardInput = 0;
inline constexpr int kStandardOutput = 1;

}  // namespace zorvelan
