// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of --lote's chunks: every line of the input in exactly one chunk,
// numbered in order, however the blocks cut it (also when the input gives
// a byte at a time); a byte order mark skipped at the start only, even
// when it comes a byte at a time; a long line judged instead of kept, so that a
// chunk stays within a block and a line's start, and within its count of lines.
#include "app/printing/batch_chunks.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace zorvelan {
namespace {

constexpr std::size_t kBlock = 16;
constexpr std::size_t kLongLine = 8;
constexpr std::uint64_t kChunkLines = 3;
constexpr ChunkLimits kLimits = {.block_bytes = kBlock,
                                 .long_line_bytes = kLongLine,
                                 .chunk_lines = kChunkLines};

// The lines of every chunk, each long line as "[judged: N characters]".
std::vector<std::string> LinesOf(std::istream& in) {
  ChunkReader reader(in, kLimits);
  std::vector<std::string> lines;
  BatchChunk chunk;
  while (reader.Next(chunk)) {
    EXPECT_EQ(chunk.first_line, lines.size() + 1);
    const std::size_t before = lines.size();
    if (chunk.long_line) {
      lines.push_back(
          "[judged: " + std::to_string(chunk.long_line->shape.characters) +
          " characters]");
    }
    std::string_view rest = chunk.bytes;
    while (!rest.empty()) {
      const std::size_t end = rest.find('\n');
      lines.emplace_back(rest.substr(0, end));
      rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    EXPECT_EQ(chunk.line_count, lines.size() - before);
    // Only the word that the input waits comes with no lines.
    EXPECT_TRUE(chunk.line_count > 0 || chunk.input_waits);
    EXPECT_LE(chunk.line_count, kChunkLines);
    EXPECT_LE(chunk.bytes.size(), kBlock + kLongLine);
  }
  EXPECT_FALSE(reader.failed());
  return lines;
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::istringstream in(text);
  return LinesOf(in);
}

// Gives its text a byte at a time and says nothing of what is left, as a
// pipe written a byte at a time does: each read takes one byte, and the
// reader is told it has nothing more for now after each.
class Trickle : public std::streambuf {
 public:
  explicit Trickle(std::string text) : text_(std::move(text)) {}

 protected:
  int_type underflow() override {
    if (next_ == text_.size()) {
      return traits_type::eof();
    }
    char* const at = text_.data() + next_++;
    setg(at, at, at + 1);
    return traits_type::to_int_type(*at);
  }

 private:
  std::string text_;
  std::size_t next_ = 0;
};

std::vector<std::string> LinesTrickled(const std::string& text) {
  Trickle trickle(text);
  std::istream in(&trickle);
  return LinesOf(in);
}

TEST(ChunkReaderTest, EveryLineOnceAndInOrder) {
  using Lines = std::vector<std::string>;
  struct Row {
    const char* name;
    std::string input;
    Lines lines;
  };
  const Row rows[] = {
      {"nothing", "", {}},
      {"one line with no end", "12", {"12"}},
      {"an empty last line is no line", "1\n2\n", {"1", "2"}},
      {"empty lines", "\n\n", {"", ""}},
      {"more lines than a chunk holds",
       "1\n2\n3\n4\n5\n6\n7\n8\n9",
       {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
      {"many empty lines", std::string(40, '\n'),
       std::vector<std::string>(40, "")},
      {"CRLF kept for the rows", "1\r\n2\r\n", {"1\r", "2\r"}},
      {"across a block",
       "1234567\n1234567\n12\n",
       {"1234567", "1234567", "12"}},
      {"a block's last byte ends a line",
       "123456789012345\n6\n",
       {"123456789012345", "6"}},
      {"a long line",
       "1\n" + std::string(40, '7') + "\n2\n",
       {"1", "[judged: 40 characters]", "2"}},
      {"a long line last, with no end",
       "1\n" + std::string(20, '7'),
       {"1", "[judged: 20 characters]"}},
      {"a short line within a block is kept",
       std::string(9, 'a') + "\n",
       {std::string(9, 'a')}},
      {"two long lines running",
       std::string(20, 'a') + "\n" + std::string(30, 'b') + "\n",
       {"[judged: 20 characters]", "[judged: 30 characters]"}},
      {"a byte order mark",
       "\xEF\xBB\xBF"
       "12\n",
       {"12"}},
      {"a byte order mark alone", "\xEF\xBB\xBF", {}},
      {"only the first one",
       "\xEF\xBB\xBF"
       "1\n\xEF\xBB\xBF"
       "2\n",
       {"1",
        "\xEF\xBB\xBF"
        "2"}},
      {"half a mark",
       "\xEF\xBB"
       "1\n",
       {"\xEF\xBB"
        "1"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(LinesOf(row.input), row.lines);
    // A byte at a time, a line's start grows past the limit before its end
    // is seen: every line longer than that is judged, whatever the blocks.
    std::vector<std::string> trickled = row.lines;
    for (std::string& line : trickled) {
      if (line.size() > kLongLine && !line.starts_with("[judged")) {
        line = "[judged: " + std::to_string(line.size()) + " characters]";
      }
    }
    EXPECT_EQ(LinesTrickled(row.input), trickled) << "a byte at a time";
  }
}

// Hands out NUL bytes and counts them, as /dev/zero would.
class Zeros : public std::streambuf {
 public:
  explicit Zeros(std::size_t total) : left_(total) {}
  std::size_t given = 0;

 protected:
  int_type underflow() override {
    if (left_ == 0) {
      return traits_type::eof();
    }
    const std::size_t n = std::min(left_, block_.size());
    left_ -= n;
    given += n;
    setg(block_.data(), block_.data(), block_.data() + n);
    return 0;
  }

 private:
  std::size_t left_;
  std::string block_ = std::string(4096, '\0');
};

// A line with no end, as /dev/zero gives, is read to its end without being
// held: the chunk keeps no more than a block.
TEST(ChunkReaderTest, ALineWithNoEndIsNotHeld) {
  Zeros zeros(std::size_t{1} << 24);
  std::istream in(&zeros);
  ChunkReader reader(in, kLimits);
  BatchChunk chunk;
  do {
    ASSERT_TRUE(reader.Next(chunk));
  } while (chunk.line_count == 0);
  ASSERT_TRUE(chunk.long_line);
  EXPECT_EQ(chunk.long_line->shape.characters, std::size_t{1} << 24);
  EXPECT_EQ(chunk.long_line->verdict.kind, BatchVerdictKind::kNotTyped);
  EXPECT_EQ(chunk.long_line->verdict.char_position, 1u);
  EXPECT_LE(chunk.bytes.capacity(), 4 * (kBlock + kLongLine));
  EXPECT_FALSE(reader.Next(chunk));
  EXPECT_EQ(zeros.given, std::size_t{1} << 24);
}

}  // namespace
}  // namespace zorvelan
