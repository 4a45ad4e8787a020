// SPDX-License-Identifier: GPL-3.0-or-later
// The streams over descriptors: a write that fails on a full disk, a closed
// descriptor or a pipe without a reader leaves the stream bad and names the
// system's error; a read that fails marks the stream bad however it was
// read; what is written and read arrives whole, past the buffer's size;
// readsome takes what a pipe holds without waiting, and the end once seen
// stays; a regular file takes writes at chosen places from several
// threads, and the stream goes on after them.
#include "platform/fd_streams.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include "platform/input_file.hpp"
#include "tests/support/scratch_folder.hpp"

namespace zorvelan {
namespace {

// SIGPIPE ignored while it lives, as a caller may have left it; restored
// after.
class SigpipeIgnored {
 public:
  SigpipeIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &saved_);
  }
  SigpipeIgnored(const SigpipeIgnored&) = delete;
  SigpipeIgnored& operator=(const SigpipeIgnored&) = delete;
  ~SigpipeIgnored() { sigaction(SIGPIPE, &saved_, nullptr); }

 private:
  struct sigaction saved_ {};
};

// A descriptor that is closed: one opened and closed again.
int ClosedDescriptor() {
  const int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
  close(fd);
  return fd;
}

TEST(FdOutputStreamTest, AFailedWriteNamesTheSystemError) {
#if defined(__EMSCRIPTEN__)
  GTEST_SKIP() << "node has no full disk, no kernel pipe and no signals";
#endif
  const SigpipeIgnored sigpipe;
  std::array<int, 2> pipe_ends{};
  ASSERT_EQ(pipe(pipe_ends.data()), 0);
  close(pipe_ends[0]);  // the reader is gone
  const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  struct Row {
    const char* name;
    int fd;
    int error;
    const char* text;
  };
  const Row rows[] = {
      {"a full disk", full, ENOSPC, "no queda espacio en el dispositivo"},
      {"a pipe whose reader is gone", pipe_ends[1], EPIPE, "tubería rota"},
      {"a closed descriptor", ClosedDescriptor(), EBADF,
       "descriptor de fichero no válido"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FdOutputStream out(row.fd);
    out << "12\n";
    EXPECT_TRUE(out.good()) << "a short write waits in the buffer";
    out.flush();
    EXPECT_TRUE(out.bad());
    EXPECT_EQ(StreamSystemError(out), row.error);
    EXPECT_EQ(StreamErrorText(out), row.text);
    // A block larger than the buffer fails too, and the stream stays bad.
    out.clear();
    out << std::string(std::size_t{1} << 17, 'x');
    EXPECT_TRUE(out.bad());
  }
  close(full);
  close(pipe_ends[1]);
}

TEST(FdOutputStreamTest, WritesArriveWholeAndInOrder) {
  const testing::ScratchFolder scratch;
  const std::string path = scratch.File("out.txt", "");
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  std::string expected;
  {
    FdOutputStream out(fd);
    // Small pieces, then one past the buffer's size, then small again.
    for (int i = 0; i < 1000; ++i) {
      out << i << '\n';
      expected += std::to_string(i) + "\n";
    }
    const std::string block(std::size_t{3} << 16, 'b');
    out << block;
    expected += block;
    out << "fin\n";
    expected += "fin\n";
    EXPECT_TRUE(out.flush());
    EXPECT_EQ(StreamSystemError(out), 0);
  }
  close(fd);
  std::ifstream in(path, std::ios::binary);
  std::ostringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(), expected);
}

TEST(FdInputStreamTest, AFailedReadMarksTheStreamBad) {
#if defined(__EMSCRIPTEN__)
  GTEST_SKIP() << "node has no full disk, no kernel pipe and no signals";
#endif
  const testing::ScratchFolder scratch;
  struct Row {
    const char* name;
    int error;
    const char* text;
  };
  const Row rows[] = {
      {"a directory", EISDIR, "es un directorio"},
      {"a closed descriptor", EBADF, "descriptor de fichero no válido"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Read through the buffer's sgetn, then through the stream.
    for (const bool through_buffer : {true, false}) {
      const int fd = row.error == EISDIR
                         ? open(scratch.path().c_str(), O_RDONLY | O_CLOEXEC)
                         : ClosedDescriptor();
      FdInputStream in(fd, row.error == EISDIR);
      std::array<char, 16> bytes{};
      if (through_buffer) {
        EXPECT_EQ(in.rdbuf()->sgetn(bytes.data(), bytes.size()), 0);
      } else {
        in.read(bytes.data(), bytes.size());
        EXPECT_EQ(in.gcount(), 0);
      }
      EXPECT_TRUE(in.bad());
      EXPECT_EQ(StreamSystemError(in), row.error);
      EXPECT_EQ(StreamErrorText(in), row.text);
    }
  }
}

TEST(FdInputStreamTest, ReadsAFileWholeInBlocksAndByLines) {
  const testing::ScratchFolder scratch;
  std::string text;
  for (int i = 0; text.size() < (std::size_t{5} << 16); ++i) {
    text += std::to_string(i) + "\n";
  }
  const std::string path = scratch.File("in.txt", text);
  {
    InputFile file = OpenInputFile(path);
    ASSERT_TRUE(file.stream);
    std::string got;
    std::array<char, 1000> block{};
    for (std::streamsize n = 0;
         (n = file.stream->rdbuf()->sgetn(block.data(), block.size())) > 0;) {
      got.append(block.data(), static_cast<std::size_t>(n));
    }
    EXPECT_EQ(got, text);
    EXPECT_FALSE(file.stream->bad());
  }
  InputFile file = OpenInputFile(path);
  ASSERT_TRUE(file.stream);
  std::string got;
  for (std::string line; std::getline(*file.stream, line);) {
    got += line + "\n";
  }
  EXPECT_EQ(got, text);
  EXPECT_FALSE(file.stream->bad());
}

TEST(FdStreamsTest, TheSameFileHasTheSameIdentity) {
  const testing::ScratchFolder scratch;
  const std::string path = scratch.File("f.txt", "1\n");
  const std::string other = scratch.File("g.txt", "1\n");
  InputFile read = OpenInputFile(path);
  InputFile read_other = OpenInputFile(other);
  const int append = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  ASSERT_TRUE(read.stream && read_other.stream);
  FdOutputStream out(append);
  ASSERT_TRUE(StreamFileIdentity(out).has_value());
  EXPECT_EQ(StreamFileIdentity(*read.stream), StreamFileIdentity(out));
  EXPECT_NE(StreamFileIdentity(*read_other.stream), StreamFileIdentity(out));
  // A pipe and a string stream are no regular file.
  std::array<int, 2> pipe_ends{};
  ASSERT_EQ(pipe(pipe_ends.data()), 0);
  FdOutputStream to_pipe(pipe_ends[1]);
  EXPECT_FALSE(StreamFileIdentity(to_pipe).has_value());
  std::ostringstream text;
  EXPECT_FALSE(StreamFileIdentity(text).has_value());
  EXPECT_EQ(StreamSystemError(text), 0);
  close(pipe_ends[0]);
  close(pipe_ends[1]);
  close(append);
}

// A pipe that never waits (O_NONBLOCK): a read made when it holds nothing
// would fail, and mark the stream bad, instead of waiting for ever.
TEST(FdInputStreamTest, ReadsomeTakesWhatAPipeHoldsWithoutWaiting) {
#if defined(__EMSCRIPTEN__)
  GTEST_SKIP() << "node has no kernel pipe";
#endif
  std::array<int, 2> pipe_ends{};
  ASSERT_EQ(pipe2(pipe_ends.data(), O_CLOEXEC | O_NONBLOCK), 0);
  FdInputStream in(pipe_ends[0], true);
  std::array<char, 100> bytes{};
  EXPECT_EQ(in.readsome(bytes.data(), bytes.size()), 0);
  ASSERT_EQ(write(pipe_ends[1], "12\n3", 4), 4);
  EXPECT_EQ(in.readsome(bytes.data(), bytes.size()), 4);
  EXPECT_EQ(std::string(bytes.data(), 4), "12\n3");
  EXPECT_EQ(in.readsome(bytes.data(), bytes.size()), 0);
  EXPECT_TRUE(in.good());
  close(pipe_ends[1]);
  // Once the writer has gone, the end.
  EXPECT_EQ(in.readsome(bytes.data(), bytes.size()), 0);
  EXPECT_TRUE(in.eof());
  EXPECT_FALSE(in.bad());
  EXPECT_FALSE(StreamIsTerminal(in));
}

TEST(FdOutputStreamTest, PlacedWritesFillTheFileAndTheStreamGoesOnAfter) {
#if defined(__EMSCRIPTEN__)
  GTEST_SKIP() << "node has no kernel pipe";
#endif
  const testing::ScratchFolder scratch;
  const std::string path = scratch.File("placed.txt", "");
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  const std::string appended = scratch.File("appended.txt", "");
  const int append = open(appended.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  std::array<int, 2> pipe_ends{};
  ASSERT_EQ(pipe(pipe_ends.data()), 0);
  ASSERT_GE(fd, 0);
  ASSERT_GE(append, 0);
  {
    // An appending descriptor writes at the end whatever the place, and a
    // pipe has no places.
    FdOutputStream appending(append);
    EXPECT_FALSE(StreamOutputBuffer(appending)->BeginPlacedWrites());
    FdOutputStream to_pipe(pipe_ends[1]);
    EXPECT_FALSE(StreamOutputBuffer(to_pipe)->BeginPlacedWrites());
    std::ostringstream text;
    EXPECT_EQ(StreamOutputBuffer(text), nullptr);

    FdOutputStream out(fd);
    out << "ab";
    FdOutputBuffer* const buffer = StreamOutputBuffer(out);
    ASSERT_NE(buffer, nullptr);
    const std::optional<std::uint64_t> start = buffer->BeginPlacedWrites();
    ASSERT_EQ(start, std::uint64_t{2});
    // The later place first, from another thread.
    bool later = false;
    std::thread other([&] { later = buffer->WriteAt("cd", 4); });
    other.join();
    EXPECT_TRUE(later);
    EXPECT_TRUE(buffer->WriteAt("xy", 2));
    EXPECT_TRUE(buffer->EndPlacedWrites(6));
    out << "!";
    EXPECT_TRUE(out.flush());
  }
  close(fd);
  close(append);
  close(pipe_ends[0]);
  close(pipe_ends[1]);
  std::ifstream written(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written),
                        std::istreambuf_iterator<char>()),
            "abxycd!");
}

}  // namespace
}  // namespace zorvelan
