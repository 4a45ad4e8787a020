// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of --lote on several threads and of its failures: the rows are the
// one-thread run's byte for byte on any number of threads, also written
// into a regular file at their places; a failed write stops the reading
// and leaves a file with the rows before it; a failed read names its input.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "app/printing/batch_table.hpp"
#include "platform/fd_streams.hpp"
#include "tests/support/scratch_folder.hpp"

namespace zorvelan {
namespace {

// Lines of every kind, of lengths that put the blocks' ends at every place
// in a line: CRLF endings, long lines (past a block too), bytes that are
// not UTF-8, a byte order mark first, and a last line with no ending.
std::string MakeInput(unsigned seed, std::size_t bytes) {
  std::mt19937 generator(seed);
  const auto below = [&generator](unsigned n) { return generator() % n; };
  std::string text = "\xEF\xBB\xBF";
  while (text.size() < bytes) {
    const unsigned kind = below(400);
    if (kind == 0) {
      text += std::string(below(3 * kBatchBlockBytes), '7');
    } else if (kind <= 8) {
      text += std::string(below(6000), below(2) == 0 ? ' ' : 'x');
    } else if (kind <= 30) {
      text += "\xC3\xB1\xE2\x82\xAC\xFF;\r\t\xC2\x9B";
    } else {
      text += std::to_string(static_cast<int>(below(80'001)) - 40'000);
    }
    text += below(4) == 0 ? "\r\n" : "\n";
  }
  text += "-12";
  return text;
}

struct Outcome {
  BatchResult result;
  std::string out;
};

Outcome RunOn(const std::vector<std::string>& texts,
              const BatchOptions& options) {
  std::vector<std::istringstream> streams;
  streams.reserve(texts.size());
  std::vector<BatchInput> inputs;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    streams.emplace_back(texts[i]);
    inputs.push_back({"f" + std::to_string(i), &streams.back()});
  }
  std::ostringstream out;
  Outcome run;
  run.result = WriteBatchTable(inputs, out, options);
  run.out = out.str();
  return run;
}

TEST(BatchTableThreadsTest, EveryThreadCountWritesTheOneThreadRows) {
  const std::vector<std::vector<std::string>> cases = {
      {MakeInput(1, 16 * kBatchBlockBytes)},
      {MakeInput(2, 8 * kBatchBlockBytes), "", MakeInput(3, 50'000)},
  };
  for (const BatchFormat format : {BatchFormat::kText, BatchFormat::kCsv}) {
    for (const auto& texts : cases) {
      const Outcome one = RunOn(texts, {.format = format, .threads = 1});
      ASSERT_EQ(one.result.status, BatchStatus::kOk);
      ASSERT_GT(one.result.counts.lines, 1000u);
      for (const unsigned threads : {2u, 3u, 7u}) {
        SCOPED_TRACE(std::to_string(texts.size()) + " inputs, " +
                     std::to_string(threads) + " threads, " +
                     (format == BatchFormat::kCsv ? "CSV" : "text"));
        const Outcome many =
            RunOn(texts, {.format = format, .threads = threads});
        EXPECT_EQ(many.result.status, BatchStatus::kOk);
        EXPECT_EQ(many.result.counts.lines, one.result.counts.lines);
        EXPECT_EQ(many.result.counts.accepted, one.result.counts.accepted);
        EXPECT_EQ(many.result.counts.not_valid, one.result.counts.not_valid);
        // Compared as a whole, without printing megabytes on a failure.
        EXPECT_TRUE(many.out == one.out)
            << "first difference at byte "
            << std::mismatch(many.out.begin(), many.out.end(), one.out.begin(),
                             one.out.end())
                       .first -
                   many.out.begin();
      }
    }
  }
}

std::string PlacedFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The table of `texts` written into a file opened with `flags` after
// `before`, on `threads` threads; the file's text after it and the
// stream's error.
struct FileOutcome {
  BatchResult result;
  std::string text;
  int error = 0;
};

FileOutcome RunIntoFile(const std::string& path, int flags,
                        const std::vector<std::string>& texts,
                        const BatchOptions& options) {
  std::vector<std::istringstream> streams;
  streams.reserve(texts.size());
  std::vector<BatchInput> inputs;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    streams.emplace_back(texts[i]);
    inputs.push_back({"f" + std::to_string(i), &streams.back()});
  }
  FileOutcome run;
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC | flags, 0600);
  EXPECT_GE(fd, 0);
  {
    FdOutputStream out(fd);
    out << "before\n";
    run.result = WriteBatchTable(inputs, out, options);
    out << "after\n";
    out.flush();
    run.error = StreamSystemError(out);
  }
  close(fd);
  run.text = PlacedFileText(path);
  return run;
}

// Into a regular file the chunks are written at their places by several
// threads; the file holds the one-thread rows, after what the stream wrote
// before them and before what it writes next, whether the file was new,
// had older text past the end or is appended to.
TEST(BatchTableThreadsTest, AFileWrittenAtItsPlacesHoldsTheOneThreadRows) {
#if defined(__EMSCRIPTEN__)
  GTEST_SKIP() << "one thread only in the browser";
#endif
  const testing::ScratchFolder scratch;
  const std::vector<std::string> texts = {MakeInput(4, 12 * kBatchBlockBytes),
                                          "", MakeInput(5, 30'000)};
  const Outcome one = RunOn(texts, {.threads = 1});
  const std::string expected = "before\n" + one.out + "after\n";
  struct Row {
    const char* name;
    int flags;
    std::string already;  // in the file before it is opened
    std::string kept;     // of it, before what is written
  };
  const Row rows[] = {
      {"a new file", O_CREAT | O_TRUNC, "", ""},
      {"a longer file's start", O_CREAT, std::string(2 * expected.size(), 'z'),
       ""},
      {"appended to", O_CREAT | O_APPEND, "old\n", "old\n"},
  };
  for (const Row& row : rows) {
    for (const unsigned threads : {2u, 3u, 7u}) {
      SCOPED_TRACE(std::string(row.name) + ", " + std::to_string(threads) +
                   " threads");
      const std::string path = scratch.File("out.txt", row.already);
      const FileOutcome run =
          RunIntoFile(path, row.flags, texts, {.threads = threads});
      EXPECT_EQ(run.result.status, BatchStatus::kOk);
      EXPECT_EQ(run.error, 0);
      EXPECT_EQ(run.result.counts.lines, one.result.counts.lines);
      std::string wanted = row.kept + expected;
      if (row.already.size() > wanted.size()) {
        wanted += row.already.substr(wanted.size());
      }
      EXPECT_TRUE(run.text == wanted)
          << "first difference at byte "
          << std::mismatch(run.text.begin(), run.text.end(), wanted.begin(),
                           wanted.end())
                     .first -
                 run.text.begin();
    }
  }
}

// A file size limit for the process while it lives, with the signal past
// it ignored so that the write fails with EFBIG, as on a full file system.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_limit_);
    rlimit limit = saved_limit_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &saved_action_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_limit_);
    sigaction(SIGXFSZ, &saved_action_, nullptr);
  }

 private:
  rlimit saved_limit_{};
  struct sigaction saved_action_ {};
};

// A write past the limit fails on any number of threads: the stream says
// why, and the file holds the start of the table, with no gap and nothing
// from past the failure.
TEST(BatchTableThreadsTest, AFailedPlacedWriteLeavesTheRowsBeforeIt) {
#if defined(__EMSCRIPTEN__)
  GTEST_SKIP() << "node has no file size limit";
#endif
  const testing::ScratchFolder scratch;
  std::string numbers;
  for (int i = 0; i < 40'000; ++i) {
    numbers += std::to_string(i - 20'000) + "\n";
  }
  const std::vector<std::string> texts = {numbers};
  const std::string whole =
      "before\n" + RunOn(texts, {.threads = 1}).out + "after\n";
  constexpr rlim_t kLimit = 300'000;
  ASSERT_GT(whole.size(), 2 * kLimit) << "a table too small for the test";
  for (const unsigned threads : {1u, 3u, 7u}) {
    SCOPED_TRACE(std::to_string(threads) + " threads");
    const std::string path = scratch.File("out.txt", "");
    FileOutcome run;
    {
      const FileSizeLimit limit(kLimit);
      run = RunIntoFile(path, O_TRUNC, texts, {.threads = threads});
    }
    EXPECT_EQ(run.result.status, BatchStatus::kWriteFailed);
    EXPECT_EQ(run.error, EFBIG);
    EXPECT_LE(run.text.size(), kLimit);
    EXPECT_GT(run.text.size(), kLimit / 2);
    EXPECT_TRUE(whole.starts_with(run.text));
  }
}

// Takes `room` bytes, then fails every write, as a full disk does.
class FullDisk : public std::streambuf {
 public:
  explicit FullDisk(std::size_t room) : room_(room) {}
  std::size_t taken = 0;

 protected:
  std::streamsize xsputn(const char*, std::streamsize count) override {
    const auto n = static_cast<std::size_t>(count);
    if (taken + n > room_) {
      return 0;
    }
    taken += n;
    return count;
  }
  int_type overflow(int_type c) override {
    return xsputn(nullptr, 1) == 1 ? traits_type::not_eof(c)
                                   : traits_type::eof();
  }

 private:
  std::size_t room_;
};

// Hands out "1\n" lines, far more than a few blocks of them, and counts
// the bytes read.
class EndlessLines : public std::streambuf {
 public:
  std::size_t given = 0;

 protected:
  int_type underflow() override {
    if (given >= 256 * kBatchBlockBytes) {
      return traits_type::eof();
    }
    given += block_.size();
    setg(block_.data(), block_.data(), block_.data() + block_.size());
    return traits_type::to_int_type('1');
  }

 private:
  std::string block_ = [] {
    std::string lines;
    while (lines.size() < 4096) {
      lines += "1\n";
    }
    return lines;
  }();
};

// The first write that fails stops the reading: an endless input ends in
// a few blocks (a few per thread, in flight when the write failed).
TEST(BatchTableThreadsTest, AFailedWriteStopsTheReading) {
  for (const unsigned threads : {1u, 3u}) {
    for (const std::size_t room : {std::size_t{0}, std::size_t{100'000}}) {
      SCOPED_TRACE(std::to_string(threads) + " threads, room for " +
                   std::to_string(room));
      EndlessLines lines;
      std::istream in(&lines);
      FullDisk disk(room);
      std::ostream out(&disk);
      const BatchInput input{"-", &in};
      const BatchResult result =
          WriteBatchTable({&input, 1}, out, {.threads = threads});
      EXPECT_EQ(result.status, BatchStatus::kWriteFailed);
      EXPECT_LE(disk.taken, room);
      EXPECT_LE(lines.given, (4 * threads + 4) * kBatchBlockBytes);
    }
  }
}

// Hands out `text`, then fails as a disk that cannot be read does.
class UnreadableBuffer : public std::streambuf {
 public:
  explicit UnreadableBuffer(std::string text) : text_(std::move(text)) {
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 protected:
  int_type underflow() override { throw std::ios_base::failure("EIO"); }

 private:
  std::string text_;
};

// A failed read names its input; the inputs before it have their rows, and
// so have its lines read before the failure, and there is no summary.
TEST(BatchTableThreadsTest, AFailedReadNamesItsInput) {
  for (const unsigned threads : {1u, 3u}) {
    SCOPED_TRACE(std::to_string(threads) + " threads");
    std::istringstream first("1\n2\n");
    UnreadableBuffer failing("3\n4");
    std::istream second(&failing);
    std::istringstream third("4\n");
    const BatchInput inputs[] = {{"a", &first}, {"b", &second}, {"c", &third}};
    std::ostringstream out;
    const BatchResult result =
        WriteBatchTable(inputs, out, {.threads = threads});
    EXPECT_EQ(result.status, BatchStatus::kReadFailed);
    EXPECT_EQ(result.failed_input, 1u);
    EXPECT_EQ(result.counts.lines, 3u);
    EXPECT_EQ(out.str().find("Líneas"), std::string::npos) << out.str();
    EXPECT_TRUE(
        out.str().ends_with("b            1  \"3\"           ACEPTA     3\n"))
        << out.str();
  }
}

}  // namespace
}  // namespace zorvelan
