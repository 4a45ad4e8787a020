// SPDX-License-Identifier: GPL-3.0-or-later
// Each block is read after the start of the line the block before cut;
// the whole lines read are handed out a chunk's worth at a time before the
// next block is read, and what follows the last line end is kept for the
// next block (or judged, when it is too long). A block is read with
// readsome, which takes what the input has without waiting for more; only
// when that is nothing does the reader wait, once it has said so.
#include "app/printing/batch_chunks.hpp"

#include <algorithm>
#include <string_view>

namespace zorvelan {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Counted a stretch at a time, so that the count runs over whole vectors.
constexpr std::size_t kCountStretch = 1024;

// The length of the first `lines` lines of `bytes`, or all of it when it
// has no more; and how many lines that is (a last one with no end counts).
std::pair<std::size_t, std::uint64_t> FirstLines(std::string_view bytes,
                                                 std::uint64_t lines) {
  std::size_t at = 0;
  std::uint64_t seen = 0;
  while (bytes.size() - at > kCountStretch) {
    const std::string_view stretch = bytes.substr(at, kCountStretch);
    const auto ends = static_cast<std::uint64_t>(
        std::count(stretch.begin(), stretch.end(), '\n'));
    if (seen + ends >= lines) {
      break;
    }
    seen += ends;
    at += kCountStretch;
  }
  while (at < bytes.size() && seen < lines) {
    const std::size_t end = bytes.find('\n', at);
    if (end == std::string_view::npos) {
      return {bytes.size(), seen + 1};
    }
    at = end + 1;
    ++seen;
  }
  return {at, seen};
}

}  // namespace

ChunkReader::ChunkReader(std::istream& in, const ChunkLimits& limits)
    : in_(in), limits_(limits) {}

ChunkReader::Read ChunkReader::ReadBlock(bool wait) {
  const std::size_t kept = pending_.size();
  pending_.resize(kept + limits_.block_bytes);
  const auto block = static_cast<std::streamsize>(limits_.block_bytes);
  std::streamsize got = in_.readsome(pending_.data() + kept, block);
  if (got == 0 && wait && in_.good() &&
      !std::istream::traits_type::eq_int_type(
          in_.peek(), std::istream::traits_type::eof())) {
    // The byte peek waited for came with what the input had then.
    got = in_.readsome(pending_.data() + kept, block);
  }
  pending_.resize(kept + static_cast<std::size_t>(got));
  if (in_.bad()) {
    return Read::kFailed;
  }
  if (got > 0) {
    return Read::kSome;
  }
  return in_.eof() ? Read::kEnd : Read::kNothingYet;
}

bool ChunkReader::Next(BatchChunk& chunk) {
  chunk.long_line.reset();
  chunk.bytes.clear();
  chunk.line_count = 0;
  chunk.input_waits = false;
  while (true) {
    if (ready_ > 0 || (chunk.long_line && !judge_)) {
      // Whole lines first, a chunk's worth: after a long line, one fewer.
      const std::uint64_t room =
          limits_.chunk_lines - (chunk.long_line ? 1 : 0);
      const auto [length, lines] =
          FirstLines(std::string_view(pending_).substr(0, ready_), room);
      chunk.bytes.assign(pending_, 0, length);
      pending_.erase(0, length);
      ready_ -= length;
      chunk.line_count = lines + (chunk.long_line ? 1 : 0);
      chunk.first_line = next_line_;
      next_line_ += chunk.line_count;
      unwritten_ = true;
      return true;
    }
    if (chunk.long_line) {
      // It ended in the last block, and a new long line began after it.
      chunk.line_count = 1;
      chunk.first_line = next_line_++;
      unwritten_ = true;
      return true;
    }
    if (failed_) {
      return false;
    }
    if (at_end_) {
      if (!judge_) {
        return false;
      }
      // The last line, with no end.
      chunk.long_line = judge_->Finish();
      judge_.reset();
      continue;
    }
    // pending_ holds no more than the start of a line: read the next block
    // after it.
    const Read read = ReadBlock(!unwritten_);
    if (read == Read::kFailed) {
      // The block is lost, and the start of the line before it.
      failed_ = true;
      pending_.clear();
      return false;
    }
    if (read == Read::kNothingYet) {
      // Every whole line so far has been handed out: their rows go out
      // before the reader waits.
      unwritten_ = false;
      chunk.input_waits = true;
      chunk.first_line = next_line_;
      return true;
    }
    at_end_ = read == Read::kEnd;
    if (at_start_ && (at_end_ || pending_.size() >= kByteOrderMark.size() ||
                      !kByteOrderMark.starts_with(pending_))) {
      // A pipe may give the mark a byte at a time: it is looked for once
      // there are bytes enough.
      at_start_ = false;
      if (std::string_view(pending_).starts_with(kByteOrderMark)) {
        pending_.erase(0, kByteOrderMark.size());
      }
    } else if (at_start_) {
      continue;
    }
    if (at_end_) {
      if (!judge_) {
        ready_ = pending_.size();  // the last line may have no end
      }
      continue;
    }
    if (judge_) {
      // The block goes on with the long line: until its end, if it has one.
      const std::size_t end = pending_.find('\n');
      if (end == std::string::npos) {
        judge_->Feed(pending_);
        pending_.clear();
        continue;
      }
      judge_->Feed(std::string_view(pending_).substr(0, end));
      chunk.long_line = judge_->Finish();
      judge_.reset();
      pending_.erase(0, end + 1);
    }
    const std::size_t last = std::string_view(pending_).rfind('\n');
    ready_ = last == std::string::npos ? 0 : last + 1;
    if (pending_.size() - ready_ > limits_.long_line_bytes) {
      judge_.emplace();
      judge_->Feed(std::string_view(pending_).substr(ready_));
      pending_.resize(ready_);
    }
  }
}

}  // namespace zorvelan
