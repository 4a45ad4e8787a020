// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of --lote fed a little at a time, through real pipes: the rows of
// what a pipe has given arrive before the rest of the input is written, on
// any number of threads; to a terminal each row goes out as soon as it is
// made, even while the input still has more; and the table is the same as
// the one for the whole input read at once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <thread>

#include "app/printing/batch_table.hpp"
#include "platform/fd_streams.hpp"

namespace zorvelan {
namespace {

// Long enough for a loaded machine; a fault makes the test wait this long
// and fail, it never makes it pass.
constexpr std::chrono::milliseconds kRowTimeout{20'000};

// The table of `input` read whole, as a file would be.
std::string WholeTable(const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  const BatchInput batch_input{"-", &in};
  static_cast<void>(WriteBatchTable({&batch_input, 1}, out, {.threads = 1}));
  return out.str();
}

// Everything a descriptor gives until its end, read on a thread of its own
// (so that a writer into a full pipe never waits for the test), and waited
// on a piece at a time.
class Collector {
 public:
  explicit Collector(int fd)
      : thread_([this, fd] {
          std::array<char, 4096> bytes{};
          for (ssize_t got = 0;
               (got = read(fd, bytes.data(), bytes.size())) > 0;) {
            const std::lock_guard lock(mutex_);
            text_.append(bytes.data(), static_cast<std::size_t>(got));
            changed_.notify_all();
          }
          const std::lock_guard lock(mutex_);
          ended_ = true;
          changed_.notify_all();
        }) {}
  Collector(const Collector&) = delete;
  Collector& operator=(const Collector&) = delete;
  ~Collector() {
    if (thread_.joinable()) {
      thread_.join();
    }
  }

  // Whether `wanted` has come; waits for it, or the end, kRowTimeout at
  // most.
  bool WaitFor(std::string_view wanted) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kRowTimeout, [&] {
      return text_.find(wanted) != std::string::npos || ended_;
    }) && text_.find(wanted) != std::string::npos;
  }
  // Everything, once the descriptor has ended.
  std::string All() {
    thread_.join();
    return text_;
  }
  std::string SoFar() {
    const std::lock_guard lock(mutex_);
    return text_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string text_;
  bool ended_ = false;
  std::thread thread_;
};

struct Pipe {
  Pipe() {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) == 0) {
      read_end = ends[0];
      write_end = ends[1];
    }
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  ~Pipe() {
    CloseRead();
    CloseWrite();
  }
  void CloseRead() {
    if (read_end >= 0) {
      close(read_end);
      read_end = -1;
    }
  }
  void CloseWrite() {
    if (write_end >= 0) {
      close(write_end);
      write_end = -1;
    }
  }
  void Write(std::string_view text) const {
    while (!text.empty()) {
      const ssize_t written = write(write_end, text.data(), text.size());
      ASSERT_GT(written, 0);
      text.remove_prefix(static_cast<std::size_t>(written));
    }
  }
  int read_end = -1;
  int write_end = -1;
};

// The first part's rows, the header before them, are written while the
// pipe waits for the second part; the whole is the table of both parts.
TEST(BatchStreamingTest, WhatAPipeGaveIsWrittenBeforeItsNextPart) {
#if defined(__EMSCRIPTEN__)
  GTEST_SKIP() << "node has no kernel pipes to wait on";
#endif
  struct Row {
    const char* name;
    std::string first;   // written, then its last row awaited
    std::string wanted;  // that row
    std::string second;  // written once it has come
  };
  std::string many;
  for (int i = 0; i < 20'000; ++i) {
    many += std::to_string(i - 10'000) + "\n";
  }
  const Row rows[] = {
      {"one line", "12\n", "  ACEPTA     12\n", "5\n"},
      {"a line cut by the pause waits for its end", "12\n3", "ACEPTA     12\n",
       "4\nx\n"},
      {"more lines than a chunk", many, "  ACEPTA     9999\n", "7"},
      // Its start is judged as it comes, its whole read at once is kept:
      // the same row either way.
      {"a long line cut by the pause", "1\n" + std::string(4500, '7'),
       "  ACEPTA     1\n", std::string(600, '7') + "\n2\n"},
      {"a byte order mark first, then the rest of a line",
       "\xEF\xBB\xBF"
       "1\n",
       "  ACEPTA     1\n", "2\n"},
  };
  for (const Row& row : rows) {
    for (const unsigned threads : {1u, 2u, 7u}) {
      SCOPED_TRACE(std::string(row.name) + ", " + std::to_string(threads) +
                   " threads");
      Pipe input;
      Pipe output;
      ASSERT_GE(input.read_end, 0);
      ASSERT_GE(output.read_end, 0);
      BatchResult result;
      std::thread batch([&] {
        FdInputStream in(input.read_end, false);
        FdOutputStream out(output.write_end);
        const BatchInput batch_input{"-", &in};
        result = WriteBatchTable({&batch_input, 1}, out, {.threads = threads});
        out.flush();
        output.CloseWrite();
      });
      Collector rows_read(output.read_end);
      input.Write(row.first);
      EXPECT_TRUE(rows_read.WaitFor(row.wanted))
          << "rows before the second part:\n"
          << rows_read.SoFar();
      input.Write(row.second);
      input.CloseWrite();
      batch.join();
      EXPECT_EQ(result.status, BatchStatus::kOk);
      EXPECT_TRUE(rows_read.All() == WholeTable(row.first + row.second));
    }
  }
}

// Gives `first`, then says it has more (so the reader does not know it
// would wait) and holds the read until `Release`.
class HeldInput : public std::streambuf {
 public:
  explicit HeldInput(std::string first) : first_(std::move(first)) {
    setg(first_.data(), first_.data(), first_.data() + first_.size());
  }
  void Release() {
    const std::lock_guard lock(mutex_);
    released_ = true;
    released_signal_.notify_all();
  }

 protected:
  std::streamsize showmanyc() override { return 1; }
  int_type underflow() override {
    std::unique_lock lock(mutex_);
    released_signal_.wait(lock, [this] { return released_; });
    return traits_type::eof();
  }

 private:
  std::string first_;
  std::mutex mutex_;
  std::condition_variable released_signal_;
  bool released_ = false;
};

// To a terminal, a chunk's rows are written out as soon as they are made,
// while the reader is still busy with the input, and not a buffer at a time.
TEST(BatchStreamingTest, RowsAtOnceAreWrittenWhileTheInputIsStillRead) {
#if defined(__EMSCRIPTEN__)
  GTEST_SKIP() << "node has no kernel pipes to wait on";
#endif
  for (const unsigned threads : {1u, 3u}) {
    SCOPED_TRACE(std::to_string(threads) + " threads");
    HeldInput held("-7\n");
    std::istream in(&held);
    Pipe output;
    ASSERT_GE(output.read_end, 0);
    std::thread batch([&] {
      FdOutputStream out(output.write_end);
      const BatchInput batch_input{"-", &in};
      static_cast<void>(WriteBatchTable(
          {&batch_input, 1}, out, {.threads = threads, .rows_at_once = true}));
      out.flush();
      output.CloseWrite();
    });
    Collector rows_read(output.read_end);
    EXPECT_TRUE(rows_read.WaitFor("  ACEPTA     -7\n")) << rows_read.SoFar();
    held.Release();
    batch.join();
    EXPECT_EQ(rows_read.All(), WholeTable("-7\n"));
  }
}

}  // namespace
}  // namespace zorvelan
