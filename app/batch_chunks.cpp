// Each block is read into the chunk's own string, after the start of the
// line the block before cut; the chunk ends at the block's last line end,
// and what follows is kept for the next (or judged, when it is too long).
#include "app/batch_chunks.hpp"

#include <algorithm>
#include <string_view>

namespace zorvelan {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

ChunkReader::ChunkReader(std::istream& in, std::size_t block_bytes,
                         std::size_t long_line_bytes)
    : in_(in), block_bytes_(block_bytes), long_line_bytes_(long_line_bytes) {}

bool ChunkReader::Next(BatchChunk& chunk) {
  chunk.long_line.reset();
  chunk.bytes.clear();
  std::string& bytes = chunk.bytes;
  while (true) {
    if (at_end_ || failed_) {
      // The last line, with no ending.
      if (judge_ && !failed_) {
        chunk.long_line = judge_->Finish();
        judge_.reset();
      } else if (!failed_) {
        bytes.swap(carry_);
        carry_.clear();
      }
      return !failed_ && Emit(chunk);
    }
    bytes.assign(carry_);
    carry_.clear();
    const std::size_t kept = bytes.size();
    bytes.resize(kept + block_bytes_);
    in_.read(bytes.data() + kept, static_cast<std::streamsize>(block_bytes_));
    if (in_.bad()) {
      failed_ = true;
      bytes.clear();
      return false;
    }
    const auto got = static_cast<std::size_t>(in_.gcount());
    bytes.resize(kept + got);
    at_end_ = got < block_bytes_;
    if (at_start_ && got > 0) {
      at_start_ = false;
      if (std::string_view(bytes).starts_with(kByteOrderMark)) {
        bytes.erase(0, kByteOrderMark.size());
      }
    }
    if (judge_) {
      // The block goes on with the long line: until its end, if it has one.
      const std::size_t end = bytes.find('\n');
      if (end == std::string::npos) {
        judge_->Feed(bytes);
        bytes.clear();
        continue;
      }
      judge_->Feed(std::string_view(bytes).substr(0, end));
      chunk.long_line = judge_->Finish();
      judge_.reset();
      bytes.erase(0, end + 1);
    }
    const std::size_t last = std::string_view(bytes).rfind('\n');
    const std::size_t tail = last == std::string::npos ? 0 : last + 1;
    if (bytes.size() - tail > long_line_bytes_) {
      judge_.emplace();
      judge_->Feed(std::string_view(bytes).substr(tail));
    } else {
      carry_.assign(bytes, tail);
    }
    bytes.resize(tail);
    if (at_end_ && !judge_) {
      bytes += carry_;
      carry_.clear();
    }
    if (Emit(chunk)) {
      return true;
    }
  }
}

bool ChunkReader::Emit(BatchChunk& chunk) {
  const std::string& bytes = chunk.bytes;
  chunk.line_count =
      (chunk.long_line ? 1 : 0) +
      static_cast<std::uint64_t>(std::count(bytes.begin(), bytes.end(), '\n')) +
      (!bytes.empty() && bytes.back() != '\n' ? 1 : 0);
  chunk.first_line = next_line_;
  next_line_ += chunk.line_count;
  return chunk.line_count > 0;
}

}  // namespace zorvelan
