// SPDX-License-Identifier: GPL-3.0-or-later
// Standard streams over the process's file descriptors that remember why a
// read or a write failed, so that a failed write to a full disk, a closed
// standard output or a pipe whose reader is gone reaches the caller as a
// failed stream and a system error number, and so does a failed read.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>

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
  [[nodiscard]] bool IsTerminal() const;
  // Empty unless the descriptor is open on a regular file.
  [[nodiscard]] const std::optional<FileIdentity>& identity() const {
    return identity_;
  }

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
};

// Reads a descriptor in blocks. A failed read ends the input and marks the
// stream it serves bad, whether it was read through the stream or through
// its buffer's sgetn.
class FdInputBuffer final : public FdBuffer {
 public:
  FdInputBuffer(int fd, bool owned) : FdBuffer(fd, owned) {}
  void Serve(std::istream* stream) { stream_ = stream; }

 protected:
  int_type underflow() override;
  std::streamsize xsgetn(char_type* s, std::streamsize count) override;

 private:
  // Bytes read into `to`, 0 at the end or after an error.
  std::size_t Read(char* to, std::size_t count);

  std::istream* stream_ = nullptr;
  std::array<char, kBufferBytes> buffer_{};
};

// Writes a descriptor in blocks; after the first failed write every write
// fails, so that the stream over it stays bad.
class FdOutputBuffer final : public FdBuffer {
 public:
  FdOutputBuffer(int fd, bool owned);
  ~FdOutputBuffer() override;

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char_type* s, std::streamsize count) override;
  int sync() override;

 private:
  [[nodiscard]] bool WriteAll(const char* from, std::size_t count);
  [[nodiscard]] bool Drain();

  std::array<char, kBufferBytes> buffer_{};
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

// Whether a stream writes or reads a terminal (a descriptor's stream only).
[[nodiscard]] bool StreamIsTerminal(const std::ios& stream);

// The process's standard input and output as such streams.
inline constexpr int kStandardInput = 0;
inline constexpr int kStandardOutput = 1;

}  // namespace zorvelan
